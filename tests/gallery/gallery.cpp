// Renders every window of the program to a PNG file, for a person to look at.
// Usage: ortavi_gallery <output folder>
#include "app/Version.h"
#include "app/main.h"
#include "calc/Analyz.h"
#include "calc/PersonInput.h"
#include "calc/Unit2.h"
#include "chart/aboutbio.h"
#include "chart/ChartSheet.h"
#include "data/Horo.h"
#include "extras/Loading.h"
#include "extras/MyFoto.h"
#include "extras/PhraseFile.h"
#include "extras/SysUnit.h"
#include "extras/Thanks.h"
#include "extras/ThanksBox.h"
#include "extras/Timer.h"
#include "extras/TipOfTheDay.h"
#include "extras/Uarclock.h"
#include "extras/aboutmenu.h"
#include "nameday/NameDayForm.h"
#include "platform/qt/QtPlatform.h"
#include "platform/qt/QtServices.h"
#include "platform/services/Memory.h"
#include "platform/services/OsVersion.h"
#include "platform/widgets/DrumTimer.h"
#include "platform/widgets/FlatButton.h"
#include "platform/widgets/GradientProgressBar.h"
#include "platform/widgets/Label3D.h"
#include "platform/widgets/MultiRowTabWidget.h"
#include "platform/widgets/ScrollingCredits.h"
#include "profiles/OpenForm.h"
#include "profiles/Options.h"
#include "profiles/ProfileStore.h"
#include "support/NameDaysFixture.h"
#include "support/QtTestSupport.h"
#include "tools/DataFileBuilder.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <chrono>
#include <cstdio>
#include <filesystem>

namespace {

// Absolute folder that every picture is written into. main sets it before the first Save, and
// Save, SaveWithMenu and the chart's save-name lambda all read it.
QString g_folder;
// Number of pictures or chart pages that could not be written. main turns any nonzero count into
// exit code 1, while the remaining windows are still saved.
int g_failures = 0;

// Shows the window and processes pending events so it is laid out and painted before the grab,
// then writes it to g_folder/<name>.png; for example, the name "splash" gives g_folder +
// "/splash.png". A write that fails is reported on stderr and counted in g_failures rather than
// stopping the gallery.
void Save(QWidget& window, const char* name)
{
    window.show();
    QApplication::processEvents();
    const QString path = g_folder + QLatin1Char('/') + QLatin1String(name) + QStringLiteral(".png");
    // grab renders the widget itself into a pixmap rather than reading the screen, so it works on
    // the offscreen platform main selects.
    QPixmap picture = window.grab();
    // An empty mask means an ordinary rectangular window, and the grabbed picture is kept as it
    // is.
    if (!window.mask().isEmpty()) {
        // A shaped window: what lies outside its region is not part of it.
        QPixmap shaped(picture.size());
        shaped.fill(Qt::transparent);
        QPainter painter(&shaped);
        // With the clip set to the mask, only pixels inside the window's region are copied;
        // everything outside it stays transparent in the shaped copy.
        painter.setClipRegion(window.mask());
        painter.drawPixmap(0, 0, picture);
        // The painter is ended before the shaped pixmap replaces the picture, so nothing is still
        // painting on it when it is used.
        painter.end();
        picture = shaped;
    }
    if (!picture.save(path)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        ++g_failures;
    }
}

// The main window with one of its menus open and an item highlighted: a menu is a window of
// its own, so the two pictures are put together where they stand on screen.
void SaveWithMenu(TForm1& form, QMenu& menu, QAction* highlighted, const char* name)
{
    // The form is shown first so that its menu bar has real geometry for actionGeometry and
    // mapToGlobal below.
    form.show();
    QApplication::processEvents();
    // A menu that belongs to the menu bar is opened by clicking its bar item, so it drops down
    // under that item as it would for a user. Any other menu, such as the popup, is popped up at
    // the fixed point (120, 90) inside the form.
    if (QAction* barItem = menu.menuAction(); form.menuBar()->actions().contains(barItem))
        QTest::mouseClick(form.menuBar(), Qt::LeftButton, {},
                          form.menuBar()->actionGeometry(barItem).center());
    else
        menu.popup(form.mapToGlobal(QPoint(120, 90)));
    QApplication::processEvents();
    // The item is highlighted only once the menu is open, and events are processed again so the
    // highlight is painted before the grab.
    menu.setActiveAction(highlighted);
    QApplication::processEvents();

    // frameGeometry includes the window frame, and the menu's geometry is in screen coordinates,
    // so the union is the smallest rectangle holding both. For example, a frame at (100,100) of
    // size 400x300 and a menu at (150,130) of size 200x500 give a union at (100,100) of size
    // 400x530, with the menu drawn at offset (50,30).
    const QRect windowRect = form.frameGeometry();
    const QRect menuRect = menu.geometry();
    const QRect all = windowRect.united(menuRect);
    QImage picture(all.size(), QImage::Format_RGB32);
    // Any part of the union covered by neither picture keeps this grey.
    picture.fill(QColor(90, 90, 100));
    {
        QPainter painter(&picture);
        // grab covers only the client area, so it is placed at geometry().topLeft() and not at the
        // frame's corner; the frame strip stays grey.
        painter.drawPixmap(form.geometry().topLeft() - all.topLeft(), form.grab());
        painter.drawPixmap(menuRect.topLeft() - all.topLeft(), menu.grab());
    }
    // The menu is hidden so that the next picture starts with no menu open.
    menu.hide();
    const QString path = g_folder + QLatin1Char('/') + QLatin1String(name) + QStringLiteral(".png");
    if (!picture.save(path)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        ++g_failures;
    }
}

// A sign file of the gallery's own for Ivan's sign, the Lion: enough text to fill every page.
const char* const kLionSource =
    "Знак\tЛев\n"
    "Дата\t23 июля - 23 августа\n"
    "Планета\tСолнце\n"
    "Числа\t1, 5, 9, 10, 11\n"
    "Символы\tЛев, орёл, солнце\n"
    "Цвета\tзолотой, оранжевый, пурпурный, алый\n"
    "Камни\tрубин, янтарь, хризолит, оникс\n"
    "Цветы\tподсолнух, пион, гладиолус\n"
    "Металл\tзолото\n"
    "Талисман\tорёл, божья коровка\n"
    "Дни\tвоскресенье\n"
    "Неудачи\tсуббота\n"
    "Страны\tИталия, Франция, Румыния, Чехия, Ливан\n"
    "Знак\tОгненный знак, которым управляет Солнце. Львы щедры, горды и любят быть на виду; им нужно, чтобы "
    "их "
    "ценили, и они умеют платить за это теплом и верностью.\n"
    "Личность\tЛев - прирождённый руководитель. Он открыт, великодушен и прям, не терпит мелочности и скуки. "
    "В любом деле ему важно признание: похвала вдохновляет Льва больше, чем деньги. Он легко берёт на себя "
    "ответственность за других и редко отступает от задуманного.\n"
    "Психосексуальная\tДля Льва любовь - это праздник и сцена. Он ухаживает красиво и с размахом и ждёт того "
    "же "
    "в ответ.\n"
    "Маневры\tЛев любит широкие жесты: подарки, сюрпризы, поездки. Внимание к мелочам ему даётся труднее.\n"
    "Здоровье\tСердце и спина - главные заботы Льва. Ему полезны движение на свежем воздухе и умеренность во "
    "всём.\n"
    "Удовлетворить\tВосхищайтесь им открыто и искренне, и Лев ответит вам тем же.\n"
    "Плюсы\tщедрость, благородство, смелость, верность, энергия, оптимизм, умение вести за собой\n"
    "Минусы\tтщеславие, властность, упрямство, нетерпимость к критике, любовь к роскоши\n"
    "Экономика\tЛев тратит легко и охотно, особенно на тех, кого любит.\n"
    "Партнеры\tОвен, Стрелец, Близнецы, Весы\n"
    "Соблазнить\tБудьте заметны: одевайтесь ярко; говорите комплименты. Слушайте его истории: Лев это ценит. "
    "Не спорьте при людях; спорьте наедине.\n"
    "Верность\tВысокая, пока Льва ценят и уважают.\n"
    "Шутка\tЛев не опаздывает - это все остальные приходят слишком рано.\n"
    "Подарки\tвсё золотое и блестящее, билеты в театр, красивые часы\n"
    "Родились\tНаполеон Бонапарт, Александр Дюма, Клод Дебюсси, Мата Хари\n"
    "Вопросы\tКак Лев относится к критике? Болезненно, но выслушивает её от тех, кого уважает.\n"
    "Конец\t-\n";
// A few days of the name-day calendar, the longest of them (17 January) among them.
const char* const kNameDays =
    "1 января\tАглаида, Арис, Григорий, Евтихий, Илья, Полиевкт, Пров, Тимофей, Трифон, Фессалоникия\n"
    "17 января\tАгав, Акила, Александр, Алфей, Амплий, Ананий, Андроник, Анисим, Апеллий, Аполлос, Аристарх, "
    "Аристовул, Артем, Артемий, Архип, Архипп, Асинкрит, Афанасий, Ахаик, Варнава, Гай, Денис, Евод, "
    "Евстафий, "
    "Епафродит, Епенет, Ераст, Ерм, Ермий, Ефим, Ефимия, Зина, Зосима, Иосиф, Иродион, Карп, Кварт, Кесарь, "
    "Кифа, "
    "Климент, Кондратий, Крискент, Лин, Лука, Лукий, Марк, Наркисс, Никанор, Николай, Олимп, Онисифор, "
    "Онуфрий, "
    "Пармен, Патров, Прохор, Пуд, Родион, Руф, Семен, Сила, Сильван, Сосипатр, Сосфен, Стахий, Степан, "
    "Терентий, "
    "Тертий, Тимон, Тимофей, Тит, Тихик, Трофим, Увеликий, Урван, Фаддей, Феоктист, Филимон, Филипп, "
    "Филолог, "
    "Флегонт, Фортунат, Хрисанф, Юст, Ясон\n"
    "7 мая\tАлексей, Валентин, Евсевий, Елизавета, Иннокентий, Леонтий, Лонгин, Лука, Неон, Николай, "
    "Пасикрат, "
    "Савва, Станислав, Фома, Хрониктий\n"
    "11 декабря\tАндрей, Анна, Даниил, Евсевий, Ерофей, Иринарх, Константин, Никифор, Рафаил, Сергей, "
    "Сократ, "
    "Тимофей, Фома, Харитон\n"
    "12 декабря\tАвив, Акакий, Даниил, Денис, Констанция, Нектарий, Николай, Парамон, Питирун, Урван, Федр, "
    "Филумен\n";

// Writes the name-day fixture before any TNameDay is built, then saves three tabs of one window. A
// second window is built with the clock moved to 17 January, the longest day in kNameDays, and the
// clock is put back afterwards.
void SaveNameDayWindow(WindowTestEnvironment& env)
{
    WriteNameDays(env.folder / "names.dat", kNameDays);
    {
        TNameDay window;
        Save(window, "nameday-date");
        window.PageControl1->setCurrentWidget(window.TabSheet2);
        // The row of the first exact match for the name is selected, so the name tab is shown with
        // that name chosen.
        window.ListBox1->setCurrentRow(window.ListBox1->row(
            window.ListBox1->findItems(QStringLiteral("Николай"), Qt::MatchExactly).value(0)));
        Save(window, "nameday-name");
        window.PageControl1->setCurrentWidget(window.TabSheet3);
        // Two names are typed and BitBtn1 is clicked before the save, so the picture holds the
        // result and not an empty page.
        window.dxfComboBox1->setEditText(QStringLiteral("Николай"));
        window.dxfComboBox2->setEditText(QStringLiteral("Лука"));
        QTest::mouseClick(window.BitBtn1, Qt::LeftButton);
        Save(window, "nameday-common");
    }
    // The environment's time is kept so it can be restored; later windows then see the same clock
    // as before this function.
    const LocalTime today = env.clock.Now();
    env.clock.Set(At(2027, 1, 17, 10));
    {
        // A fresh window is built after the clock change, so it reads the new date when it is
        // made.
        TNameDay window;
        Save(window, "nameday-long-greeting");
    }
    env.clock.Set(today);
}

// The extras, each as it looks in use.
void SaveExtras(WindowTestEnvironment& env)
{
    // Whichever number the clock picks, it finds this phrase.
    std::string phrases;
    // Builds 1000 entries, each a number line followed by a phrase that starts with the same
    // number. For example, k = 7 gives "7\n7 Утро…". Any number from 1 to 1000 therefore has an
    // entry.
    for (int k = 1; k <= 1000; ++k)
        phrases += std::to_string(k) + "\n" + std::to_string(k) +
                   " Утро вечера мудренее, особенно если вечер затянулся до самого утра.\n";
    // The text is scrambled with ScrambleSource before it is written, the form in which the
    // windows read Prikol.dat.
    WriteBytes(env.folder / "Prikol.dat", ScrambleSource(phrases, "Wimbervex", "phrases.txt"));
    {
        TTip tip;
        Save(tip, "phrase");
    }
    {
        TClock1 clock;
        clock.show();
        // The timer handler is called once by hand so the clock shows the environment's time
        // without waiting for a real tick.
        clock.Timer1Timer();
        Save(clock, "clock");
    }
    {
        TkTime timer;
        timer.MaskEdit1->setText(QStringLiteral("00:05:00"));
        timer.Edit1->setText(QStringLiteral("Чай готов!"));
        timer.dxfColorButton1Click();
        // 83 ticks are driven by hand, then the timer is stopped so no further ticks change the
        // drums while the final wait and the save happen.
        for (int i = 0; i < 83; ++i)
            timer.dxfTimer->tick();
        timer.dxfTimer->stop();
        QTest::qWait(300); // the drums finish turning
        Save(timer, "timer");
    }
    {
        // All MemoryStatus fields are in bytes. For example, 8192 * MB is 8 GiB of physical
        // memory, and 134217728 * MB is 128 TiB, which still fits in 64 bits.
        constexpr std::uint64_t MB = 1024 * 1024;
        MemoryStatus status;
        status.TotalPhys = 8192 * MB;
        status.AvailPhys = 5000 * MB;
        status.TotalPageFile = 10240 * MB;
        status.AvailPageFile = 6500 * MB;
        status.TotalVirtual = 134217728 * MB;
        status.AvailVirtual = 134217728 * MB - 700 * MB;
        FixedMemory memory(status);
        FixedOsVersion version({2, 5, 1, 2600, "Service Pack 2", ""});
        // Each setter returns the service it replaces. Both are restored after the save, in
        // reverse order, so later windows go back to the environment's own services.
        Memory* previousMemory = SetMemory(&memory);
        OsVersion* previousVersion = SetOsVersion(&version);
        TSyst syst;
        syst.show();
        // The timer handler is run once so the window fills its fields from the fixed memory and
        // version before it is saved.
        syst.SystTimerTimer();
        Save(syst, "system");
        SetOsVersion(previousVersion);
        SetMemory(previousMemory);
    }
    {
        // The ini file is written before TAboutBox is constructed, so the window finds it when it
        // is made.
        WriteBytes(env.folder / "ortavi.ini", "[Ortavi]\r\nMach=42\r\n");
        TAboutBox about;
        about.abfCredits1->setOffset(330); // the credits half-way up
        Save(about, "about");
    }
    {
        TOKBottomDlg thanks;
        Save(thanks, "thanks");
        // The same dialog is saved a second time after SpeedButton3Click has run.
        thanks.SpeedButton3Click();
        Save(thanks, "thanks-corner");
    }
    {
        TAssistance advisers;
        Save(advisers, "advisers");
    }
    {
        TMe me;
        Save(me, "picture");
    }
}

} // namespace

#ifdef ORTAVI_PROGRAM_FOLDER
// Removes the target first (remove does nothing when the file is absent), then copies. copy_file
// throws std::filesystem::filesystem_error if the source is missing.
void CopyOver(const std::filesystem::path& from, const std::filesystem::path& to)
{
    std::filesystem::remove(to);
    std::filesystem::copy_file(from, to);
}

// The windows that read the shipped data files, over those files as the build made them.
void SaveShippedContent(WindowTestEnvironment& env)
{
    // The function is compiled only when ORTAVI_PROGRAM_FOLDER is defined, and it reads from the
    // folder that macro names.
    const std::filesystem::path built = ORTAVI_PROGRAM_FOLDER;
    // File by file, each one removed first: mingw's library refuses a recursive copy into a
    // folder that exists, and a copy over a file that exists.
    std::filesystem::create_directories(env.folder / "Data");
    for (const auto& entry : std::filesystem::directory_iterator(built / "Data"))
        CopyOver(entry.path(), env.folder / "Data" / entry.path().filename());
    // These copies overwrite the Prikol.dat and names.dat written earlier by SaveExtras and
    // SaveNameDayWindow. main calls this function last, so the earlier pictures still use the
    // generated files.
    for (const char* file : {"Prikol.dat", "names.dat"})
        CopyOver(built / file, env.folder / file);
    {
        THoroscop horoscope;
        horoscope.PageControl1->setCurrentIndex(2);
        Save(horoscope, "shipped-horoscope-personality");
    }
    {
        // The window picks at random; show the longest phrase, as the window would for its number.
        int longest = 1;
        std::string text;
        // Only numbers 1 to 999 are scanned. Lengths are compared as QString sizes rather than
        // std::string byte counts, because UTF-8 Cyrillic takes two bytes per letter. The strict >
        // keeps the lowest number when two phrases tie.
        for (int k = 1; k < 1000; ++k) {
            const std::string phrase = ReadPhraseOfTheDay(k);
            if (QString::fromStdString(phrase).size() > QString::fromStdString(text).size()) {
                longest = k;
                text = phrase;
            }
        }
        TTip tip;
        // Shown first: showing picks a phrase of its own.
        tip.show();
        QApplication::processEvents();
        tip.Label3->setText(QStringLiteral("Номер прикола: %1").arg(longest));
        tip.Label2->setText(QString::fromStdString(text));
        Save(tip, "shipped-phrase-longest");
    }
    {
        TNameDay window;
        Save(window, "shipped-nameday-today");
    }
}
#endif

int main(int argc, char** argv)
{
    // The offscreen platform is used unless the caller has already chosen one, so the gallery runs
    // without a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    InstallQtTranslation();
    InstallFonts();
    // Without an argument, pictures go to "gallery", relative to the starting folder.
    g_folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("gallery");
    QDir().mkpath(g_folder);
    // The test environment moves the current folder into its own program folder.
    g_folder = QDir(g_folder).absolutePath();

    // A fixed clock time makes every dated window draw the same day and time on every run.
    WindowTestEnvironment env(At(2026, 12, 11, 14, 25, 54));

    {
        TLOADD splash;
        splash.dxfLabel1->setText(QLatin1String(VersionText));
        splash.dxfProgressBar1->setValue(58);
        Save(splash, "splash");
    }

    // The global result pointer refers to this window only while the buttons below run, and it is
    // set back to nullptr before resultWindow goes out of scope.
    Tresult resultWindow;
    result = &resultWindow;
    // Two fake drives are set up before TForm1 is constructed, so the form sees them when it is
    // made.
    env.cdDrives.drives = {{"d:", 'd'}, {"e:", 'e'}};
    TForm1 form;
    Save(form, "main-empty");
    FillIvan(form, env.clock);
    Save(form, "main-filled");

    // Called for each modal dialog while it is open. A dialog whose objectName is "result" is
    // saved as "result"; any other is saved as "diagnosis".
    env.onModal = [](QDialog& dialog) {
        Save(dialog, dialog.objectName() == QLatin1String("result") ? "result" : "diagnosis");
    };
    // SpeedButton1 opens the result window modally, and SpeedButton2 on that window opens the next
    // dialog; each is captured by onModal.
    QTest::mouseClick(form.SpeedButton1, Qt::LeftButton);
    QTest::mouseClick(resultWindow.SpeedButton2, Qt::LeftButton);
    result = nullptr;

    {
        TBio chart;
        chart.show();
        chart.FormActivate();
        Save(chart, "chart");
        // The page the chart prints, as its Ctrl+S saves it.
        for (const char* name : {"chart-page.pdf", "chart-page.png"}) {
            // The save-name asker is swapped out so that SaveChartAs gets the path without a file
            // dialog, and the previous asker is restored after each file. Success is judged only
            // by whether the file exists afterwards.
            const SaveNameAsker previous =
                SetSaveNameAsker([name](QWidget*) { return g_folder + QLatin1Char('/') + QLatin1String(name); });
            chart.SaveChartAs();
            SetSaveNameAsker(previous);
            if (!QFileInfo::exists(g_folder + QLatin1Char('/') + QLatin1String(name))) {
                std::fprintf(stderr, "cannot write %s/%s\n", qPrintable(g_folder), name);
                ++g_failures;
            }
        }
    }
    {
        std::filesystem::create_directories(env.folder / "Data");
        // The sign file is written into Data before THoroscop is constructed, so the window reads
        // it when it is made.
        WriteBytes(env.folder / "Data" / "Lev.dat", ScrambleSource(kLionSource, "Wimbervex", "Lev.txt"));
        THoroscop horoscope;
        Save(horoscope, "horoscope-general");
        horoscope.PageControl1->setCurrentIndex(7);
        Save(horoscope, "horoscope-traits");
        horoscope.PageControl1->setCurrentIndex(10);
        Save(horoscope, "horoscope-seduce");
    }

    Save(*MakeInformationBox(ValidationText::kTooOld), "info-box");
    SaveNameDayWindow(env);

    // Profiles and options, with a few saved people.
    for (const char* name : {"Иван", "Анна", "Ёжик", "Борис", "Ева"}) {
        form.Edit2->setText(QString::fromUtf8(name));
        form.SaveExecute();
    }
    {
        TOpen open(&form);
        Save(open, "open-dialog");
    }
    // The settings file is written before TOpt is constructed. Its lines end in CRLF, and the
    // Profile value is written as the raw bytes shown, not as UTF-8.
    WriteBytes(env.ProgramFile("settings.ini"),
               "[Options]\r\nOpenAnimation=True\r\nCloseAnimation=True\r\nAnimationEffectType=etRandom\r\n"
               "AnimationDelay=100\r\nRollingSpeed=8\r\nMagnetForm=True\r\nIcon=True\r\n"
               "AutoProfile=True\r\nProfile=\xC0\xED\xED\xE0\r\n");
    {
        TOpt options(&form);
        Save(options, "options-look");
        options.PageControl1->setCurrentWidget(options.TabSheet1);
        Save(options, "options-main");
    }

    // Each item to highlight is looked up by its objectName on the form.
    SaveWithMenu(form, *form.Extra1, form.findChild<QAction*>(QStringLiteral("N10")), "main-menu-extra");
    SaveWithMenu(form, *form.file1, form.findChild<QAction*>(QStringLiteral("N29")), "main-menu-file");
    SaveWithMenu(form, *form.PopupMenu1, form.findChild<QAction*>(QStringLiteral("N23")), "main-popup-menu");
    SaveExtras(env);
#ifdef ORTAVI_PROGRAM_FOLDER
    SaveShippedContent(env);
#endif

    // After all pictures are saved, the environment's log lines are printed to stdout.
    for (const std::string& line : env.log)
        std::printf("%s\n", line.c_str());
    // Exits with 0 only if every picture and chart page was written.
    return g_failures == 0 ? 0 : 1;
}

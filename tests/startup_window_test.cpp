/*
 * Tests for the start-up sequence. StartUp runs the rows of LongLivedWindows in order; each row
 * has a group letter and a Create function, and a splash window, LOADD, shows a progress bar
 * meanwhile. The tests wrap or replace a row's Create to watch the splash, the bar and the event
 * queue, or to make a creation throw. They then check the global window pointers, the main window
 * StartUp returns, and the message log. Each test starts from a calendar naming Анна on the fixed
 * test date, and its windows are destroyed when it ends.
 */
#include "app/Entry.h"
#include "app/StartupTable.h"
#include "app/main.h"
#include "calc/Analyz.h"
#include "calc/Unit2.h"
#include "chart/aboutbio.h"
#include "data/Horo.h"
#include "extras/Loading.h"
#include "nameday/NameDayForm.h"
#include "profiles/OpenForm.h"
#include "profiles/Options.h"
#include "extras/MyFoto.h"
#include "extras/SysUnit.h"
#include "extras/Thanks.h"
#include "extras/ThanksBox.h"
#include "extras/Timer.h"
#include "extras/TipOfTheDay.h"
#include "extras/Uarclock.h"
#include "platform/qt/Application.h"
#include "platform/widgets/DatePanel.h"
#include "platform/widgets/GradientProgressBar.h"
#include "platform/widgets/Hints.h"
#include "support/NameDaysFixture.h"
#include "support/QtTestSupport.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <stdexcept>

namespace {

class StartupWindowTest : public ::testing::Test {
protected:
    // Members are built before the constructor body runs, so env.folder exists when the calendar
    // is written there. Its one line names Анна on 11 December, the date the clock is set to, so
    // Анна is the answer for "today".
    WindowTestEnvironment env{At(2026, 12, 11, 9, 0, 0)};
    StartupWindowTest() { WriteNameDays(env.folder / "names.dat", "11 декабря\tАнна\n"); }
    // Destroying the windows resets the global pointers, so the next test's StartUp and its null
    // checks start from nothing.
    ~StartupWindowTest() override { DestroyLongLivedWindows(); }
};

TEST_F(StartupWindowTest, SplashCountsFromTenWhileTheMainWindowIsMadeToOneHundred)
{
    // Create is replaced on this copy of the rows, so the change lasts only for this run.
    std::vector<StartupWindow> windows = LongLivedWindows();
    int progressDuringMainWindow = -1;
    bool iniWrittenThen = false;
    std::vector<int> progress;
    ASSERT_EQ(windows.front().Group, 'A');
    // The original Create is captured by value before the member is reassigned, so the wrapper
    // calls the real creation and not itself.
    windows.front().Create = [&, create = windows.front().Create] {
        ASSERT_TRUE(LOADD);
        EXPECT_TRUE(LOADD->isVisible());
        progressDuringMainWindow = LOADD->dxfProgressBar1->value();
        // The connection is made before create() runs, so every value the bar takes afterwards is
        // recorded: from 28 up to 100.
        QObject::connect(LOADD->dxfProgressBar1, &GradientProgressBar::valueChanged,
                         [&](int value) { progress.push_back(value); });
        create();
        // The ini file is checked right after the main window's creation returns, while the splash
        // still shows 10.
        iniWrittenThen = std::filesystem::exists(env.ProgramFile("ortavi.ini"));
    };
    EXPECT_EQ(ApplicationTitle(), QStringLiteral("Ortavi"));

    QWidget* main = StartUp(windows);

    EXPECT_EQ(progressDuringMainWindow, 10);
    EXPECT_TRUE(iniWrittenThen) << "the main window's creation runs while the splash shows 10";
    ASSERT_FALSE(progress.empty());
    EXPECT_EQ(progress.front(), 28);
    EXPECT_EQ(progress.back(), 100);
    EXPECT_FALSE(LOADD) << "the splash is gone once start-up is over";
    EXPECT_EQ(main, Form1.data());
    EXPECT_TRUE(result);
    EXPECT_TRUE(Analys);
    EXPECT_TRUE(Horoscop);
    EXPECT_TRUE(Bio);
    ASSERT_TRUE(NameDay);
    EXPECT_FALSE(NameDay->isVisible());
    // The calendar is read at start-up: the window shows today's names from it when it is first
    // shown, even with the file gone by then.
    std::filesystem::remove(env.folder / "names.dat");
    // Polishing builds the window's controls. The calendar file was removed just before, so Анна
    // in Label2 can only come from what StartUp read.
    NameDay->ensurePolished();
    ASSERT_NE(NameDay->Label2, nullptr);
    EXPECT_EQ(NameDay->Label2->text(), QStringLiteral("Анна"));
    EXPECT_FALSE(Form1->isVisible()) << "the message loop shows the main window, not the start-up";
    EXPECT_TRUE(env.log.empty());
}

// Remembers the value the bar showed when it was last painted.
class PaintedValue : public QObject {
public:
    int value = -1;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            if (auto* bar = qobject_cast<GradientProgressBar*>(watched))
                value = bar->value();
        // Returning false lets every event through, so the filter only records and never changes
        // what is painted.
        return false;
    }
};

TEST_F(StartupWindowTest, SplashShowsEachStepAsItIsTakenWithoutRunningTheQueue)
{
    std::vector<StartupWindow> windows = LongLivedWindows();
    PaintedValue painted;
    // Installed on the application, the filter sees the paint events of every widget, the splash's
    // bar among them.
    qApp->installEventFilter(&painted);
    bool queueRan = false;
    std::vector<std::pair<int, int>> seen; // bar value, value painted, as each window is made
    for (StartupWindow& window : windows)
        window.Create = [&, first = &window == &windows.front(), create = window.Create] {
            if (first)
                QTimer::singleShot(0, &painted, [&] { queueRan = true; });
            // Each pair holds the value the bar is set to and the value last painted. Equal values
            // mean the bar was repainted before this window was made.
            seen.emplace_back(LOADD->dxfProgressBar1->value(), painted.value);
            create();
        };

    StartUp(windows);

    EXPECT_FALSE(queueRan) << "nothing else runs between the creations";
    ASSERT_EQ(seen.size(), windows.size());
    for (std::size_t i = 0; i < seen.size(); ++i)
        EXPECT_EQ(seen[i].second, seen[i].first) << "window " << i << " is made while the bar shows its step";
    EXPECT_EQ(seen.back().first, 94);
    // Draining the queue lets the pending single-shot, which writes queueRan, fire while that
    // variable still exists.
    QCoreApplication::processEvents();
    qApp->removeEventFilter(&painted);
}

TEST_F(StartupWindowTest, AWindowThatCannotBeMadeIsReportedAndTheRestStarts)
{
    std::vector<StartupWindow> windows = LongLivedWindows();
    // Group K's row makes the result window; its failure must leave result null and still let
    // Analys be made.
    for (StartupWindow& window : windows)
        if (window.Group == 'K')
            window.Create = [] { throw std::runtime_error("no memory for the result window"); };

    QWidget* main = StartUp(windows);

    EXPECT_EQ(env.log, EventLog{"message[Ошибочка вышла...]:Не могу создать форму Result!!!"});
    EXPECT_EQ(main, Form1.data());
    EXPECT_FALSE(result);
    EXPECT_TRUE(Analys);
}

TEST_F(StartupWindowTest, WithoutAMainWindowTheFirstWindowMadeStandsIn)
{
    std::vector<StartupWindow> windows = LongLivedWindows();
    // The front row is group A's main window. When it fails, the rest of group A is skipped, and
    // the result window, made later, is returned as the main window.
    windows.front().Create = [] { throw std::runtime_error("broken"); };

    QWidget* main = StartUp(windows);

    EXPECT_EQ(env.log, EventLog{"message[Ошибочка вышла...]:Не могу создать форму MainForm!!!"});
    EXPECT_FALSE(Form1);
    EXPECT_FALSE(NameDay) << "the rest of the main window's group is left out";
    EXPECT_EQ(main, result.data());
}

TEST_F(StartupWindowTest, ANameDayWindowThatCannotBeMadeIsReportedAsTheMainWindowsGroup)
{
    std::vector<StartupWindow> windows = LongLivedWindows();
    // The name-day window closes group A.
    const auto nameDay = std::find_if(windows.rbegin(), windows.rend(), [](const StartupWindow& w) {
        return w.Group == 'A';
    });
    ASSERT_NE(nameDay, windows.rend());
    nameDay->Create = [] { throw std::runtime_error("broken"); };

    QWidget* main = StartUp(windows);

    EXPECT_EQ(env.log, EventLog{"message[Ошибочка вышла...]:Не могу создать форму MainForm!!!"});
    EXPECT_EQ(main, Form1.data());
    EXPECT_FALSE(NameDay);
}

TEST_F(StartupWindowTest, TheUnshownWindowsRunTheirCreationAndBuildTheirControlsOnlyWhenShown)
{
    // The pause is set to a value other than 30000, so reading 30000 later proves the chart's
    // creation handler ran.
    HintService::Instance().setHintHidePause(2500);
    StartUp(LongLivedWindows());
    // The queue runs, as it does once the main window shows: the windows are not polished then.
    QCoreApplication::processEvents();

    ASSERT_TRUE(NameDay && Horoscop && Bio && Opt && Syst && Assistance && OKBottomDlg && Open && result);
    // Controls stay null until a window is shown, even though each window object exists.
    EXPECT_EQ(NameDay->ListBox3, nullptr);
    EXPECT_EQ(NameDay->Label2, nullptr);
    EXPECT_EQ(Open->ListBox1, nullptr);
    EXPECT_EQ(result->SpeedButton1, nullptr);
    EXPECT_EQ(Horoscop->PageControl1, nullptr);
    EXPECT_EQ(Bio->PaintBox1, nullptr);
    EXPECT_EQ(Opt->PageControl1, nullptr);
    EXPECT_EQ(Syst->Label3, nullptr);
    EXPECT_EQ(Assistance->SpeedButton1, nullptr);
    EXPECT_EQ(OKBottomDlg->BitBtn1, nullptr);
    ASSERT_TRUE(Tip && Me && kTime);
    EXPECT_EQ(Tip->Label2, nullptr);
    ASSERT_TRUE(Analys);
    EXPECT_EQ(Analys->Label1, nullptr);
    EXPECT_EQ(Me->dxfColorButton1, nullptr);
    EXPECT_EQ(kTime->dxfTimer, nullptr);
    EXPECT_FALSE(kTime->mask().isEmpty()) << "the timer's creation rounds its corners";
    EXPECT_FALSE(Me->mask().isEmpty()) << "the picture window's creation rounds its corners";
    // What their creation handlers do happened all the same.
    EXPECT_EQ(HintService::Instance().hintHidePause(), 30000) << "the chart's creation sets the hint pause";
    // The chart's bitmap is sized by its creation handler, before any control is built.
    EXPECT_EQ(Bio->BioBitmap.size(), QSize(476, 126));
    EXPECT_TRUE(Syst->SystTimer->isActive());
    EXPECT_TRUE(env.log.empty());

    // Shown after all, a window is whole, and the name-day pages show what the start read.
    NameDay->show();
    ASSERT_NE(NameDay->ListBox3, nullptr);
    ASSERT_EQ(NameDay->ListBox3->count(), 1);
    EXPECT_EQ(NameDay->ListBox3->item(0)->text(), QStringLiteral("Анна"));
    EXPECT_EQ(NameDay->ListBox1->count(), 1);
    EXPECT_EQ(NameDay->dxfComboBox1->count(), 1);
    EXPECT_EQ(NameDay->dxfComboBox1->currentText(), QStringLiteral("Имя1"));
    EXPECT_EQ(NameDay->abfDatePanel1->date(), std::chrono::year_month_day(std::chrono::year(2026) / 12 / 11));
    EXPECT_EQ(NameDay->Label2->text(), QStringLiteral("Анна"));
    EXPECT_TRUE(NameDay->Label2->isVisible());
    EXPECT_NEAR(NameDay->Label2->geometry().center().x(), NameDay->Label1->geometry().center().x(), 1);
    NameDay->hide();
    // Calculate fills the result window before it shows it: asked for a label, the window is whole.
    ASSERT_NE(result->ResultLabel("Label2"), nullptr);
    EXPECT_NE(result->SpeedButton1, nullptr);
    for (QWidget* window : std::initializer_list<QWidget*>{Horoscop.data(), Bio.data(), Opt.data(), Syst.data(), Assistance.data(),
                                                           OKBottomDlg.data(), Open.data(), Tip.data(), kTime.data(),
                                                           Analys.data()}) {
        SCOPED_TRACE(window->objectName().toStdString());
        window->show();
        // More than three child widgets after show() means the controls were built then.
        EXPECT_GT(window->findChildren<QWidget*>().size(), 3);
        window->hide();
    }
    EXPECT_NE(Horoscop->PageControl1, nullptr);
    EXPECT_NE(Bio->PaintBox1, nullptr);
    EXPECT_NE(Tip->Label2, nullptr);
    Me->show();
    EXPECT_NE(Me->Image1, nullptr);
    EXPECT_NE(Me->dxfColorButton1, nullptr);
    Me->hide();
    EXPECT_NE(kTime->dxfTimer, nullptr);
}

TEST_F(StartupWindowTest, TheExtrasAreMadeInTheirGroupsAndNeverShown)
{
    const std::vector<StartupWindow> windows = LongLivedWindows();
    // Each getter reads the global when called, so the same lambda returns null before its group's
    // rows run and the window after.
    const std::pair<char, std::function<QWidget*()>> extras[] = {
        {'B', [] { return Assistance.data(); }}, {'C', [] { return Tip.data(); }},
        {'D', [] { return Me.data(); }},         {'H', [] { return kTime.data(); }},
        {'I', [] { return Syst.data(); }},       {'J', [] { return OKBottomDlg.data(); }},
        {'M', [] { return Clock1.data(); }},
    };
    for (const auto& [group, window] : extras) {
        SCOPED_TRACE(group);
        // The window appears when its own group's row runs.
        ASSERT_EQ(window(), nullptr);
        // A group can span several rows, and every one of them is run.
        for (const StartupWindow& row : windows)
            if (row.Group == group)
                row.Create();
        ASSERT_NE(window(), nullptr);
        EXPECT_FALSE(window()->isVisible());
    }
    EXPECT_TRUE(Clock1->Timer1->isActive()) << "the start-up clock ticks all along";
    EXPECT_TRUE(env.log.empty());
    // Destroying here, inside the test, lets the loop below confirm that every extra's pointer is
    // reset.
    DestroyLongLivedWindows();
    for (const auto& [group, window] : extras)
        EXPECT_EQ(window(), nullptr) << group;
}

} // namespace

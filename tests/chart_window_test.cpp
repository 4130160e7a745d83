// The biorhythm chart window: what it shows, on the rendered image, and how its date moves.
#include "chart/aboutbio.h"

#include "app/main.h"
#include "chart/ChartSheet.h"
#include "platform/widgets/DatePanel.h"
#include "platform/widgets/FlatButton.h"
#include "platform/widgets/Hints.h"
#include "support/QtTestSupport.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFrame>
#include <QImage>
#include <QPrinter>
#include <QProcess>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTimer>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

using namespace std::chrono;

// Half the chart's width and height: the tests read the chosen day's dashed line in column w2 and
// the zero axis in row h2.
constexpr int w2 = kChartWidth / 2;
constexpr int h2 = kChartHeight / 2;

// The row of a marker, worked out here from the rhythm itself.
int MarkerRow(std::int32_t D, int period)
{
    // The sine is taken in long double, so that D·2π for day counts in the tens of thousands keeps
    // its phase before truncation picks a row.
    const long double pi = 3.141592653589793238462643383279502884L;
    // The value 1 maps to row 0, the value 0 to row h2 and the value −1 to row 2·h2. For example,
    // a day count that is a whole number of periods has sine 0 and lands on the axis row h2. trunc
    // rounds toward zero, so a row is never rounded up.
    return static_cast<int>(std::trunc((1 - std::sin(D * (2 * pi) / period)) * h2));
}

// The fixture gives every test a shown and activated chart window with a known birthday and a
// fixed "now". Each test then picks its own day through the date panel.
class ChartWindowTest : public ::testing::Test {
protected:
    // The profile and the calculation state are globals. They are reset and filled before the
    // window is made, because activating the window already counts days from this birthday.
    ChartWindowTest()
    {
        CurrentProfile = ProfileRecord{};
        CurrentProfile.Year = 1990;
        CurrentProfile.Month = 5;
        CurrentProfile.Day = 10;
        CurrentCalcState = CalcState{};
        chart = std::make_unique<TBio>();
        chart->show();
        // Becoming active sets the date to today; let that happen before a test sets its own.
        activated = QTest::qWaitForWindowActive(chart.get());
        // The window's button colour is the background the chart shows where nothing is drawn.
        // Every "nothing here" check compares pixels with it.
        face = chart->palette().color(QPalette::Button).rgb();
    }
    ~ChartWindowTest() override
    {
        // The window goes first, while the profile it was built on still holds. Only then is the
        // global profile cleared for the next test.
        chart.reset();
        CurrentProfile = ProfileRecord{};
    }

    // Dates go in and out through the date panel, the same way the user sets them, so the window
    // reacts as it would to the user.
    void Choose(year_month_day date) { chart->abfDatePanel1->setDate(date); }
    year_month_day Chosen() const { return chart->abfDatePanel1->date(); }

    // The window as the screen shows it, and a pixel of the chart within it.
    void Shoot() { shot = chart->grab().toImage(); }
    // The chart's own origin is mapped into the window, so (x, y) are chart coordinates within the
    // grabbed window image.
    QRgb Chart(int x, int y) const
    {
        const QPoint origin = chart->PaintBox1->mapTo(chart.get(), QPoint(0, 0));
        // OR-ing in 0xFF000000 forces the alpha byte to opaque, so the comparison with the opaque
        // colour constants looks at RGB only.
        return shot.pixel(origin.x() + x, origin.y() + y) | 0xFF000000;
    }

    // The environment fixes the clock the window reads as today; becoming active therefore picks a
    // known day. Its log records beeps and messages for the tests to check.
    WindowTestEnvironment env{At(2026, 12, 11, 9, 30, 0)};
    std::unique_ptr<TBio> chart;
    QImage shot;
    QRgb face = 0;
    // This is true once the window has been activated in the constructor. The timing test depends
    // on it, so that no late activation resets the date mid-test.
    bool activated = false;
};

TEST_F(ChartWindowTest, TheAxisRunsAcrossTheWholeImage)
{
    Choose(1990y / 5 / 10);
    Shoot();
    int black = 0;
    for (int x = 0; x < kChartWidth; ++x) {
        // Every column of the axis row must differ from the background, even where a curve crosses
        // the axis and paints over it.
        EXPECT_NE(Chart(x, h2), face) << "column " << x;
        black += Chart(x, h2) == kChartBlack;
    }
    // Curves crossing the axis may colour a few columns, so only more than three quarters of the
    // columns must stay black.
    EXPECT_GT(black, kChartWidth * 3 / 4);
    // The row five pixels above the axis is background at this column: the axis is a single row
    // thick.
    EXPECT_EQ(Chart(100, h2 - 5), face) << "one row only";
}

TEST_F(ChartWindowTest, TheChosenDayIsADashedLineThroughTheCentreColumn)
{
    // On the birthday all curves and markers cross the centre column near the axis, so the
    // dashes are clear elsewhere: six rows drawn, six left, from the top down.
    Choose(1990y / 5 / 10);
    Shoot();
    for (int y = 0; y < kChartHeight; ++y) {
        // This skips the seven rows around the axis, from h2 − 3 to h2 + 3, where the curves and
        // markers cross the centre column on the birthday.
        if (y >= h2 - 3 && y <= h2 + 3)
            continue;
        // Dashes are six rows long. For example, row 14 gives 14 / 6 = 2, which is even, so it is
        // drawn, while row 8 gives 1, which is odd, so it is a gap.
        const bool dash = (y / 6) % 2 == 0;
        EXPECT_EQ(Chart(w2, y), dash ? kChartBlack : face) << "row " << y;
    }
    // The neighbouring columns are background on a dash row (row 3 lies in the first dash): the
    // line is one pixel wide.
    EXPECT_EQ(Chart(w2 - 1, 3), face);
    EXPECT_EQ(Chart(w2 + 1, 3), face);
}

TEST_F(ChartWindowTest, MarkersStandOnTheCentreColumnAtTheirRhythmsValues)
{
    // The chosen day is D = 10000 days after the birthday, and the same count is fed to MarkerRow.
    // The expected rows therefore come from the rhythm formula, not from the chart.
    const auto birth = sys_days(1990y / 5 / 10);
    const std::int32_t D = 10000;
    Choose(year_month_day(birth + days(D)));
    Shoot();
    struct Row {
        const char* rhythm;
        int period;
        Rgb colour;
    };
    // Each rhythm has its own period in days and marker colour. Its marker must sit where its sine
    // puts it on the centre column.
    for (const Row& row : {Row{"intellectual", 33, kChartRed}, Row{"emotional", 28, kChartBlue},
                           Row{"physical", 23, kChartGreen}}) {
        const int y = MarkerRow(D, row.period);
        EXPECT_EQ(Chart(w2, y), row.colour) << row.rhythm << " at row " << y;
        // A pixel five columns to the left is background, so the marker is a small dot around the
        // column, not a full horizontal band.
        EXPECT_EQ(Chart(w2 - 5, y), face) << row.rhythm << ": a small dot, not a band";
    }
}

TEST_F(ChartWindowTest, WhereMarkersOverlapTheGreenOneIsOnTop)
{
    Choose(1990y / 5 / 10); // every rhythm is at zero on the birthday
    Shoot();
    // All three markers fall on the same pixels here. The green one is drawn last, which is
    // checked at the centre and one pixel up and to the right.
    EXPECT_EQ(Chart(w2, h2), kChartGreen);
    EXPECT_EQ(Chart(w2 + 1, h2 - 1), kChartGreen);
}

TEST_F(ChartWindowTest, TheLegendHasASolidSquareInEachCurvesColour)
{
    // The legend squares are read from the whole window image, so their corners are window
    // coordinates, not chart coordinates.
    Shoot();
    struct Row {
        int left, top;
        Rgb colour;
    };
    for (const Row& row : {Row{80, 210, kChartRed}, Row{80, 230, kChartGreen}, Row{280, 210, kChartBlue},
                           Row{280, 230, kChartBlack}}) {
        // Every pixel of the 10 × 10 square must be the colour. ASSERT stops at the first wrong
        // pixel instead of reporting a hundred.
        for (int y = row.top; y < row.top + 10; ++y)
            for (int x = row.left; x < row.left + 10; ++x)
                ASSERT_EQ(shot.pixel(x, y) | 0xFF000000, row.colour) << x << "," << y;
        // The pixels just right of and just below the square are not its colour, so the square is
        // exactly ten pixels on a side.
        EXPECT_NE(shot.pixel(row.left + 10, row.top) | 0xFF000000, row.colour);
        EXPECT_NE(shot.pixel(row.left, row.top + 10) | 0xFF000000, row.colour);
    }
}

TEST_F(ChartWindowTest, BecomingActiveShowsTodayAndWritesTheDayCount)
{
    // A date other than today is chosen first. Seeing today afterwards proves that the activation
    // event itself changed the date.
    Choose(2001y / 1 / 1);
    QEvent activate(QEvent::WindowActivate);
    // The activation event is sent directly, because the window is already active and would not
    // get another one from the window system.
    QApplication::sendEvent(chart.get(), &activate);
    EXPECT_EQ(Chosen(), 2026y / 12 / 11);
    // DaysLived is written on activation as the plain difference between today and the birthday.
    EXPECT_EQ(CurrentCalcState.DaysLived, (sys_days(2026y / 12 / 11) - sys_days(1990y / 5 / 10)).count());
}

TEST_F(ChartWindowTest, TheBirthYearIsTheEarliestYear)
{
    struct Row {
        const char* what;
        year_month_day from;
        std::function<void(TBio&)> act;
        year_month_day expected;
        std::int32_t daysLived;
    };
    const Row rows[] = {
        {"a step back from 1 January stays in the birth year", 1990y / 1 / 1,
         [](TBio& c) {
             // A press and release of the back button on the first day of the birth year. It must
             // wrap to the last day of that same year, never into the year before the birth year.
             QTest::mousePress(c.SpeedButton2, Qt::LeftButton);
             QTest::mouseRelease(c.SpeedButton2, Qt::LeftButton);
         },
         1990y / 12 / 31, 235},
        {"a year typed before the birth year snaps to it", 2000y / 3 / 15,
         [](TBio& c) {
             QSpinBox* year = c.abfDatePanel1->yearBox();
             year->setFocus();
             // Ctrl+A selects the whole spin box text, so the typed digits replace the year
             // instead of being added to it. Return then commits the year.
             QTest::keyClick(year, Qt::Key_A, Qt::ControlModifier);
             QTest::keyClicks(year, "1985");
             QTest::keyClick(year, Qt::Key_Return);
         },
         1990y / 3 / 15, -56},
        {"a date before the birthday counts back", 1990y / 6 / 1,
         [](TBio& c) { c.abfDatePanel1->setDate(1990y / 3 / 15); }, 1990y / 3 / 15, -56},
        {"29 February moved into a common birth year", 1992y / 2 / 29,
         [](TBio& c) { c.abfDatePanel1->setYear(1989); }, 1990y / 2 / 28, -71},
    };
    // The rows share one window and carry no state between them. Each one sets its start date
    // first, and SCOPED_TRACE names the row in any failure.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        Choose(row.from);
        row.act(*chart);
        EXPECT_EQ(Chosen(), row.expected);
        // Before the birthday the count is negative. From the 15th of the third month it is 17 +
        // 30 + 9 = −56, and from the 28th of the second month it is 1 + 31 + 30 + 9 = −71.
        EXPECT_EQ(CurrentCalcState.DaysLived, row.daysLived);
    }
}

TEST_F(ChartWindowTest, HoldingTheForwardButtonStepsAtOnceAndEveryTwoHundredMilliseconds)
{
    ASSERT_TRUE(activated);
    // The year is a leap year, so the three expected steps pass through the leap day before
    // reaching the next month.
    Choose(2020y / 2 / 27);
    QElapsedTimer held;
    QTest::mousePress(chart->SpeedButton1, Qt::LeftButton);
    held.start();
    // The first step comes with the press, so the date has already moved before any timer fires.
    EXPECT_EQ(Chosen(), 2020y / 2 / 28) << "the first step comes with the press";
    // With a step every 200 ms, half a second adds steps at 200 and 400 ms, which makes three with
    // the press.
    QTest::qWait(500);
    QTest::mouseRelease(chart->SpeedButton1, Qt::LeftButton);
    const qint64 ms = held.elapsed();
    // After 600 ms a fourth step could have come. A slow machine therefore ends the test here
    // rather than failing the count.
    ASSERT_LT(ms, 600) << "the machine was too busy to hold the button for half a second";
    EXPECT_EQ(Chosen(), 2020y / 3 / 1) << "three steps in " << ms << " ms";
    // A wait longer than two step periods, to show that releasing the button stopped the timer.
    QTest::qWait(450);
    EXPECT_EQ(Chosen(), 2020y / 3 / 1) << "the steps stop with the release";
}

TEST_F(ChartWindowTest, EitherMouseButtonSteps)
{
    Choose(2020y / 3 / 1);
    // A right press on the back button in the first day of a month goes back over the leap day. A
    // middle press on the forward button returns.
    QTest::mousePress(chart->SpeedButton2, Qt::RightButton);
    QTest::mouseRelease(chart->SpeedButton2, Qt::RightButton);
    EXPECT_EQ(Chosen(), 2020y / 2 / 29);
    QTest::mousePress(chart->SpeedButton1, Qt::MiddleButton);
    QTest::mouseRelease(chart->SpeedButton1, Qt::MiddleButton);
    EXPECT_EQ(Chosen(), 2020y / 3 / 1);
    // After the releases neither repeat timer may still be running, or the date would keep moving.
    EXPECT_FALSE(chart->BioTimerInc->isActive());
    EXPECT_FALSE(chart->BioTimerDec->isActive());
}

TEST_F(ChartWindowTest, TheKeysAndAScreenReaderStepOneDayAsTheMouseDoes)
{
    struct Row {
        const char* way;
        bool forward;
        std::function<void(FlatButton*)> press;
    };
    // The key factory captures the key and returns a press action, so one lambda serves both Space
    // and Enter.
    const auto key = [](Qt::Key k) { return [k](FlatButton* button) { QTest::keyClick(button, k); }; };
    // This presses the button through its accessibility action interface, as a screen reader
    // would, rather than through input events.
    const auto reader = [](FlatButton* button) {
        QAccessible::queryAccessibleInterface(button)->actionInterface()->doAction(
            QAccessibleActionInterface::pressAction());
    };
    const auto click = [](FlatButton* button) { QTest::mouseClick(button, Qt::LeftButton); };
    const Row rows[] = {
        {"Space on >", true, key(Qt::Key_Space)},  {"Enter on >", true, key(Qt::Key_Return)},
        {"Space on <", false, key(Qt::Key_Space)}, {"Enter on <", false, key(Qt::Key_Return)},
        {"reader on >", true, reader},             {"reader on <", false, reader},
        {"click on >", true, click},               {"click on <", false, click},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.way);
        // Each way starts from the same day, so forward lands on the leap day and back on the day
        // before.
        Choose(2020y / 2 / 28);
        FlatButton* button = row.forward ? chart->SpeedButton1 : chart->SpeedButton2;
        row.press(button);
        // A reader's press lets the button show itself pressed first (a tenth of a second, longer
        // on a busy machine); then exactly one day, and no more.
        const auto expected = row.forward ? 2020y / 2 / 29 : 2020y / 2 / 27;
        // The button is polled for up to five seconds rather than waited on for a fixed time,
        // because a reader's press moves the date only after a delay.
        EXPECT_TRUE(QTest::qWaitFor([&] { return Chosen() == expected; }, 5000));
        // The extra 50 ms would let a second, unwanted step appear before the check that exactly
        // one day passed.
        QTest::qWait(50);
        EXPECT_EQ(Chosen(), expected);
    }
    EXPECT_FALSE(chart->BioTimerInc->isActive());
    EXPECT_FALSE(chart->BioTimerDec->isActive());
}

TEST_F(ChartWindowTest, PrintOnlyBeepsAndSaysItIsComingSoon)
{
    QTest::mouseClick(chart->SpeedButton3, Qt::LeftButton);
    // The Print button produces only these two log entries, in this order, and no dialog.
    EXPECT_EQ(env.log, (EventLog{"beep", "message:Coming Soon..."}));
}

TEST_F(ChartWindowTest, HintsStayUpLongWhileAChartExistsAndShortAfterOneClosed)
{
    HintService& hints = HintService::Instance();
    // While a chart window exists, hints stay up for 30 seconds.
    EXPECT_EQ(hints.hintHidePause(), 30000);
    chart->close();
    // Closing the window drops the pause back to 3 seconds and releases the window's bitmap.
    EXPECT_EQ(hints.hintHidePause(), 3000);
    EXPECT_TRUE(chart->BioBitmap.isNull());
    // A new window restores the long pause as it is made, with no need to show it.
    TBio another;
    EXPECT_EQ(hints.hintHidePause(), 30000);
}

TEST_F(ChartWindowTest, ARepaintIsFarQuickerThanAStep)
{
    Choose(2026y / 12 / 11);
    std::vector<double> ms;
    // Two hundred repaints are timed, and the median is used, so a few slow ones caused by the
    // machine do not decide the result.
    for (int i = 0; i < 200; ++i) {
        QElapsedTimer timer;
        timer.start();
        chart->FormPaint();
        ms.push_back(timer.nsecsElapsed() / 1e6);
    }
    std::sort(ms.begin(), ms.end());
    // After sorting, the element at index 100 is the median of 200 samples.
    const double median = ms[ms.size() / 2];
    std::printf("one repaint of the chart (draw, legend, copy to the screen): median %.3f ms, slowest %.3f ms\n",
                median, ms.back());
    // A repaint must take under a quarter of the 200 ms step, so stepping never waits on painting.
    EXPECT_LT(median, 50.0) << "a step comes every 200 ms";
}

// The text of a PDF as poppler's pdftotext reads it: a form feed ends each page. The files are
// named relative to the test's folder, the current one, which is also where a Windows build
// under Wine starts the host's pdftotext. Wine does not wait for such a program, so the end of
// the text (the last page's form feed) is waited for instead.
QString PdfText(const QString& pdf)
{
    // pdftotext writes its text next to the PDF. The old text file is removed first, so a stale
    // one cannot be read as this run's output.
    const QString textFile = pdf + QStringLiteral(".txt");
    QFile::remove(textFile);
    QString program = QStringLiteral(ORTAVI_PDFTOTEXT);
#ifdef Q_OS_WIN
    // Under Wine the host's root is drive Z:, so an absolute Unix path to the program gets that
    // prefix.
    if (program.startsWith(QLatin1Char('/')))
        program.prepend(QStringLiteral("Z:"));
#endif
    QProcess process;
    process.start(program, {QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf, textFile});
    // A program that never starts is a non-fatal failure, and the empty text returned then fails
    // the caller's checks.
    if (!process.waitForStarted(30000)) {
        ADD_FAILURE() << "pdftotext (" << ORTAVI_PDFTOTEXT << ") did not start: install poppler-utils";
        return QString();
    }
    // The result is ignored, because under Wine this returns before the text exists. The poll
    // below decides instead.
    process.waitForFinished(30000);
    QByteArray text;
    QElapsedTimer waited;
    waited.start();
    // The file is polled every 100 ms for up to 30 seconds until its text ends with the last
    // page's form feed. A partly written file is simply read again.
    while (!text.endsWith('\f') && waited.elapsed() < 30000) {
        QFile file(textFile);
        if (file.open(QIODevice::ReadOnly))
            text = file.readAll();
        if (!text.endsWith('\f'))
            QTest::qWait(100);
    }
    EXPECT_TRUE(text.endsWith('\f')) << "pdftotext read no page of " << pdf.toStdString();
    return QString::fromUtf8(text);
}

class ChartOutputTest : public ChartWindowTest {
protected:
    ChartOutputTest()
    {
        CurrentProfile.Name.Assign("Иван");
        Choose(2026y / 12 / 11); // the chart then starts on 24 November
        // The setter returns the asker it replaced. That one is kept so the destructor can put it
        // back for other tests.
        previousAsker = SetSaveNameAsker([this](QWidget*) {
            env.log.push_back("ask save name");
            return saveAs;
        });
        previousRunner = SetPrintDialogRunner([this](QPrinter& printer, QWidget*) {
            env.log.push_back("print dialog");
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(printTo);
            return !printTo.isEmpty();
        });
    }
    ~ChartOutputTest() override
    {
        SetSaveNameAsker(std::move(previousAsker));
        SetPrintDialogRunner(std::move(previousRunner));
    }

    QImage Screen() const { return chart->grab().toImage(); }
    // The shortcut is sent to the window, and the event loop runs until its handler has done its
    // work before the test reads files or the log.
    void Press(const QKeySequence& keys)
    {
        QTest::keySequence(chart.get(), keys);
        QApplication::processEvents();
    }

    QString saveAs;
    QString printTo;
    SaveNameAsker previousAsker;
    PrintDialogRunner previousRunner;
};

TEST_F(ChartOutputTest, PrintingAndSavingAsPdfGiveOnePageWithThePersonAndTheDates)
{
    struct Row {
        const char* command;
        QKeySequence keys;
        const char* dialog;
        QString* answer;
    };
    // Each row pairs a shortcut with the dialog it must open and the answer that dialog will give.
    const Row rows[] = {
        {"Ctrl+S to a .pdf", QKeySequence(Qt::CTRL | Qt::Key_S), "ask save name", &saveAs},
        {"Ctrl+P on the PDF printer", QKeySequence(Qt::CTRL | Qt::Key_P), "print dialog", &printTo},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.command);
        env.log.clear();
        // The screen is captured before the output is made, so a redraw for the page that leaked
        // onto the screen would show up as a difference.
        const QImage before = Screen();
        *row.answer = QStringLiteral("chart.pdf");
        // The answer is set only for this press and cleared afterwards, so a later press in the
        // same test is cancelled.
        Press(row.keys);
        *row.answer = QString();
        // Exactly the one dialog is logged, with no beep and no error message.
        EXPECT_EQ(env.log, (EventLog{row.dialog}));

        const QString text = PdfText(QStringLiteral("chart.pdf"));
        // pdftotext ends each page with a form feed, so exactly one form feed means exactly one
        // page.
        EXPECT_EQ(text.count(QLatin1Char('\f')), 1) << "one page:\n" << text.toStdString();
        // The page must hold the name, the birthday, the chart's first day, the chosen day, a
        // rhythm's name and the overall line's name.
        for (const char* expected : {"Иван", "дата рождения 10.05.1990", "график с 24.11.2026", "11.12.2026",
                                     "Интеллектуальный", "Общее благосостояние"})
            EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected << " in:\n" << text.toStdString();
        EXPECT_EQ(Screen(), before) << "the screen's chart stays as it was";
        // Making the output must not change the day count the window computed for the chosen day.
        EXPECT_EQ(CurrentCalcState.DaysLived, (sys_days(2026y / 12 / 11) - sys_days(1990y / 5 / 10)).count());
        QFile::remove(QStringLiteral("chart.pdf"));
    }
}

TEST_F(ChartOutputTest, ThePngAndTheClipboardGetTheSamePageSizedPicture)
{
    // The upper-case extension still selects PNG, which the test confirms by loading the file.
    saveAs = QStringLiteral("chart.PNG");
    Press(QKeySequence(Qt::CTRL | Qt::Key_S));
    QImage png(saveAs);
    ASSERT_FALSE(png.isNull()) << "a PNG file, by its extension";
    EXPECT_EQ(png.size(), QSize(1754, 1240)) << "A4 across at 150 dpi";
    // The curves run through the middle band of the page, above the legend: each colour
    // is there, drawn for the page.
    std::map<QRgb, int> band;
    // The band runs from a fifth to two thirds of the height, where the curves lie above the
    // legend. Pixels are tallied by opaque colour.
    for (int y = png.height() / 5; y < png.height() * 2 / 3; ++y)
        for (int x = 0; x < png.width(); ++x)
            ++band[png.pixel(x, y) | 0xFF000000];
    for (Rgb colour : {kChartRed, kChartGreen, kChartBlue, kChartBlack})
        EXPECT_GT(band[colour], 500) << std::hex << colour;
    // More than a quarter of the whole page is pure white, so the page background is white paper
    // and not the window's colour.
    EXPECT_GT(band[0xFFFFFFFF], png.width() * png.height() / 4) << "on white paper, not on the window's face";

    Press(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    const QImage copied = QGuiApplication::clipboard()->image();
    // Both images are converted to RGB32, so only their pixels are compared, whatever formats the
    // clipboard and the file loader give.
    EXPECT_EQ(copied.convertToFormat(QImage::Format_RGB32), png.convertToFormat(QImage::Format_RGB32));
    // The clipboard copy adds no log entry: no dialog and no message.
    EXPECT_EQ(env.log, (EventLog{"ask save name"})) << "nothing reported";
}

TEST_F(ChartOutputTest, TheHintAndTheChartsMenuNameTheThreeCommands)
{
    // The hint on the bevel names every shortcut of the chart's menu.
    const QString hint = chart->Bevel2->toolTip();
    EXPECT_TRUE(hint.startsWith(QStringLiteral("Итак, это - график биоритмов...")));
    EXPECT_TRUE(hint.contains(QStringLiteral("появилась возможность распечатать графики...\n\n")));
    QStringList menu;
    // The chart's actions are read in order, so the menu must list print, save and copy in that
    // order.
    for (const QAction* action : chart->PaintBox1->actions()) {
        menu << action->shortcut().toString();
        EXPECT_TRUE(hint.contains(action->shortcut().toString())) << action->text().toStdString();
    }
    EXPECT_EQ(menu, (QStringList{"Ctrl+P", "Ctrl+S", "Ctrl+Shift+C"}));
    // With this policy, a right click on the chart shows exactly these actions as its menu.
    EXPECT_EQ(chart->PaintBox1->contextMenuPolicy(), Qt::ActionsContextMenu);
}

TEST_F(ChartOutputTest, ACancelledDialogDoesNothingAndAFileThatCannotBeWrittenIsReported)
{
    Press(QKeySequence(Qt::CTRL | Qt::Key_S));
    Press(QKeySequence(Qt::CTRL | Qt::Key_P));
    EXPECT_EQ(env.log, (EventLog{"ask save name", "print dialog"}));
    // No file name in the current folder contains ".p", so neither a PDF nor a PNG was written.
    EXPECT_TRUE(QDir(QStringLiteral(".")).entryList(QDir::Files).filter(QStringLiteral(".p")).isEmpty());

    env.log.clear();
    // The folder does not exist, so the file cannot be written. The failure must be reported as a
    // message naming the path.
    saveAs = QStringLiteral("no such folder/chart.pdf");
    Press(QKeySequence(Qt::CTRL | Qt::Key_S));
    EXPECT_EQ(env.log, (EventLog{"ask save name",
                                 "message:Не удалось сохранить график в файл «no such folder/chart.pdf»."}));
}

} // namespace

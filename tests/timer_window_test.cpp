/*
 * Drives the countdown window TkTime through its own widgets under a WindowTestEnvironment. The
 * end time is typed into the masked field MaskEdit1; dxfColorButton1 starts, dxfColorButton2
 * stops, dxfColorButton3 resets the display and dxfColorButton4 closes the window. Most tests call
 * dxfTimer->tick() by hand to get exact seconds, while two rely on the real timer and check
 * elapsed time against bounds. Errors, beeps, messages and modal dialogs land in the shared event
 * log, which tests compare as a whole.
 */
#include "extras/Timer.h"

#include "app/main.h"
#include "platform/widgets/ColorButton.h"
#include "platform/widgets/DrumTimer.h"
#include "support/QtTestSupport.h"

#include <QElapsedTimer>
#include <QLineEdit>
#include <QStyle>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The environment is declared before the window, so it is built first and torn down last, and the
// window never outlives the services it was given.
class TimerWindowTest : public ::testing::Test {
  protected:
    TimerWindowTest()
    {
        // The window is shown and exposed before each test, so clicks and key presses reach
        // laid-out widgets.
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    // Types into the end-time field as a person does, from its first position.
    void TypeEndTime(const QString& digits)
    {
        // The cursor is placed at 0 explicitly, so the digits fill the hours first wherever focus
        // left it.
        window.MaskEdit1->setFocus();
        window.MaskEdit1->setCursorPosition(0);
        QTest::keyClicks(window.MaskEdit1, digits);
    }

    WindowTestEnvironment env{At(2026, 12, 11, 9, 0, 0)};
    TkTime window;
};

TEST_F(TimerWindowTest, StartWithTheFieldUntouchedIsTheInvalidIntegerError)
{
    // An untouched mask shows a blank for each digit with the colons kept. Start then parses an
    // empty hour, logs the invalid integer error and leaves the timer stopped.
    EXPECT_EQ(window.EndTimeText(), "  :  :  ");
    QTest::mouseClick(window.dxfColorButton1, Qt::LeftButton);
    EXPECT_EQ(env.log, EventLog{"error:'' is not a valid integer value"});
    EXPECT_FALSE(window.dxfTimer->isRunning());
}

TEST_F(TimerWindowTest, PartsBeforeAnEmptyOneStaySet)
{
    // With only the hours typed, the hour is stored as 1 before the empty minutes fail. Parts
    // parsed before the failing one stay in the count.
    TypeEndTime(QStringLiteral("01"));
    EXPECT_EQ(window.EndTimeText(), "01:  :  ");
    QTest::mouseClick(window.dxfColorButton1, Qt::LeftButton);
    EXPECT_EQ(env.log, EventLog{"error:'' is not a valid integer value"});
    EXPECT_EQ(window.dxfTimer->count().EndHour(), 1);
    EXPECT_FALSE(window.dxfTimer->isRunning());
}

TEST_F(TimerWindowTest, TypedTimeBecomesTheEndTime)
{
    // Minutes are not limited to 59: 01:90:00 gives 3600 + 90 * 60 = 9000 seconds, and the start
    // logs nothing.
    TypeEndTime(QStringLiteral("019000"));
    EXPECT_EQ(window.EndTimeText(), "01:90:00");
    QTest::mouseClick(window.dxfColorButton1, Qt::LeftButton);
    EXPECT_TRUE(env.log.empty());
    EXPECT_TRUE(window.dxfTimer->isRunning());
    EXPECT_EQ(window.dxfTimer->count().EndSeconds(), 3600 + 90 * 60);

    // Two manual ticks move the display to two seconds. Stop keeps that value, and reset clears
    // it.
    window.dxfTimer->tick();
    window.dxfTimer->tick();
    QTest::mouseClick(window.dxfColorButton2, Qt::LeftButton);
    EXPECT_FALSE(window.dxfTimer->isRunning());
    // Stopping enables the end-time and message fields again.
    EXPECT_TRUE(window.MaskEdit1->isEnabled());
    EXPECT_TRUE(window.Edit1->isEnabled());
    EXPECT_EQ(window.dxfTimer->text(), QStringLiteral("00:00:02"));
    QTest::mouseClick(window.dxfColorButton3, Qt::LeftButton);
    EXPECT_EQ(window.dxfTimer->text(), QStringLiteral("00:00:00"));
}

TEST_F(TimerWindowTest, TwoSecondsOnTheRealTimerEndWithOneBeepAndTheMessage)
{
    TypeEndTime(QStringLiteral("000002"));
    window.Edit1->setText(QStringLiteral("Чай готов!"));
    QElapsedTimer elapsed;
    elapsed.start();
    QTest::mouseClick(window.dxfColorButton1, Qt::LeftButton);
    // The end is awaited for up to 5 s. Two seconds of counting is accepted anywhere between 1900
    // and 3500 ms to allow for timer jitter.
    QTRY_VERIFY_WITH_TIMEOUT(!env.log.empty(), 5000);
    const qint64 ms = elapsed.elapsed();
    RecordProperty("end_after_ms", static_cast<int>(ms));
    EXPECT_EQ(env.log, (EventLog{"beep", "message:Чай готов!"}));
    EXPECT_GE(ms, 1900);
    EXPECT_LE(ms, 3500);
    EXPECT_EQ(window.dxfTimer->text(), QStringLiteral("00:00:02"));
    EXPECT_FALSE(window.dxfTimer->isRunning());
    // Waiting more than another second shows that the end is not repeated and that counting stops
    // at the end time.
    QTest::qWait(1300);
    EXPECT_EQ(env.log.size(), 2u) << "the end comes once";
    EXPECT_EQ(window.dxfTimer->text(), QStringLiteral("00:00:02")) << "the display stays at the end time";
}

TEST_F(TimerWindowTest, EndTimeZeroCountsWithoutEnd)
{
    // An end time of 00:00:00 means no end: five ticks leave the timer running at five seconds,
    // with nothing logged.
    TypeEndTime(QStringLiteral("000000"));
    QTest::mouseClick(window.dxfColorButton1, Qt::LeftButton);
    for (int i = 0; i < 5; ++i)
        window.dxfTimer->tick();
    EXPECT_TRUE(window.dxfTimer->isRunning());
    EXPECT_EQ(window.dxfTimer->text(), QStringLiteral("00:00:05"));
    EXPECT_TRUE(env.log.empty());
}

TEST_F(TimerWindowTest, StartWhileCountingKeepsTheSecondGoing)
{
    // Repeated presses of Start while counting must not restart the current second. The first
    // whole second still arrives less than 1450 ms after the first press, although the last press
    // came 700 ms later.
    TypeEndTime(QStringLiteral("000000"));
    QElapsedTimer elapsed;
    elapsed.start();
    QTest::mouseClick(window.dxfColorButton1, Qt::LeftButton);
    QTest::qWait(500);
    QTest::mouseClick(window.dxfColorButton1, Qt::LeftButton); // pressed again and again
    QTest::qWait(200);
    QTest::mouseClick(window.dxfColorButton1, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(window.dxfTimer->count().Elapsed() >= 1, 3000);
    RecordProperty("first_second_after_ms", static_cast<int>(elapsed.elapsed()));
    EXPECT_LT(elapsed.elapsed(), 1450) << "the first second ends a second after the first START";
    EXPECT_TRUE(env.log.empty());
}

TEST_F(TimerWindowTest, TheTimeFieldTakesDigitsFromItsFirstPosition)
{
    // A fresh window is used instead of the fixture's, so the starting cursor is checked without
    // TypeEndTime placing it.
    TkTime fresh;
    fresh.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fresh));
    EXPECT_EQ(fresh.MaskEdit1->cursorPosition(), 0);
    fresh.MaskEdit1->setFocus();
    QTest::keyClicks(fresh.MaskEdit1, QStringLiteral("000130"));
    EXPECT_EQ(fresh.EndTimeText(), "00:01:30");
}

TEST_F(TimerWindowTest, AShortMessageFitsItsFieldBesideTheCross)
{
    window.Edit1->setText(QStringLiteral("Чай готов!"));
    const QRect field = window.Edit1->geometry();
    // The text's width against the room inside the frame and the text margins.
    const int room = field.width() - 2 * window.Edit1->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) - 4;
    EXPECT_LE(window.Edit1->fontMetrics().horizontalAdvance(window.Edit1->text()), room);
    // The message field must not overlap the close button.
    EXPECT_FALSE(field.intersects(window.dxfColorButton4->geometry()));
}

TEST_F(TimerWindowTest, AnEmptyMessageStillGivesTheBox)
{
    // A one-second end time and a single tick end the count. An empty message still logs the
    // message event, with nothing after the colon.
    TypeEndTime(QStringLiteral("000001"));
    QTest::mouseClick(window.dxfColorButton1, Qt::LeftButton);
    window.dxfTimer->tick();
    EXPECT_EQ(env.log, (EventLog{"beep", "message:"}));
}

TEST_F(TimerWindowTest, BorderlessRoundedAndClosedByTheCross)
{
    // The mask cuts the corners: (1,1) and (281,157), one pixel in from the top-left and
    // bottom-right of the 283 x 159 window, lie outside it, while (141,1) in the top middle lies
    // inside.
    EXPECT_TRUE(window.windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_EQ(window.size(), QSize(283, 159));
    EXPECT_FALSE(window.mask().contains(QPoint(1, 1)));
    EXPECT_FALSE(window.mask().contains(QPoint(281, 157)));
    EXPECT_TRUE(window.mask().contains(QPoint(141, 1)));
    // The close button carries only an icon, with no text.
    EXPECT_EQ(window.dxfColorButton4->text(), QString());
    EXPECT_FALSE(window.dxfColorButton4->icon().isNull());
    QTest::mouseClick(window.dxfColorButton4, Qt::LeftButton);
    EXPECT_FALSE(window.isVisible());
}

TEST_F(TimerWindowTest, TheMainWindowsCommandGivesTheApplicationAFreshTimer)
{
    TForm1 form;
    QWidget* owner = &form;
    // onModal records the dialog's parent. ShowTimer must create kTime with no parent, and kTime
    // tests false once the call returns.
    env.onModal = [&](QDialog& dialog) { owner = dialog.parentWidget(); };
    form.ShowTimer();
    EXPECT_EQ(env.log, EventLog{"modal:kTime"});
    EXPECT_EQ(owner, nullptr) << "owned by the application";
    EXPECT_FALSE(kTime);
}

} // namespace

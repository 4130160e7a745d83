/*
 * Drives the main window through its sliders, check boxes, date fields, timer and caption buttons,
 * and checks labels, colours, hints, window size and the start counter kept in the ini file. Each
 * fixture test builds the window under a test environment whose clock is fixed, whose log collects
 * error boxes, whose program folder holds the ini file and whose answers feed the yes/no
 * questions. Timer ticks are called directly rather than waited for. Tests that need real focus,
 * hover or painting show the window and wait until it is exposed first. Two further tests cover
 * the information box and the application icon.
 */
#include "app/main.h"

#include "calc/Unit2.h"
#include "platform/ini/IniFile.h"
#include "platform/qt/Application.h"
#include "platform/widgets/FlatButton.h"
#include "platform/widgets/FormRoller.h"
#include "platform/widgets/FormTopmost.h"
#include "platform/widgets/Hints.h"
#include "platform/widgets/ShowHideAnimation.h"
#include "support/QtTestSupport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QSlider>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

namespace {

class MainWindowTest : public ::testing::Test {
protected:
    // The clock is fixed before the window is built, so the date label and the ini file written
    // during construction see this moment.
    WindowTestEnvironment env{At(2026, 12, 11, 14, 25, 54)};
    std::unique_ptr<TForm1> form = std::make_unique<TForm1>();

    // Reads the weight label's text colour from its palette; the colour tests compare it with the
    // constants below.
    QColor WeightColour() const { return form->Label1->palette().color(QPalette::WindowText); }
};

const QColor kGreen(0, 128, 0), kRed(255, 0, 0), kYellow(255, 255, 0);

TEST_F(MainWindowTest, WeightLabelColourFollowsHeightMinusWeight)
{
    // One row moves the height slider, sets a starting weight to fix the colour, then moves the
    // weight alone.
    struct Row {
        const char* name;
        int height;
        int weightBefore; // gives the colour the label has before the move
        QColor before;
        int weightAfter;
        QColor expected;
    };
    // The colour depends on the colour shown before as well as on height minus weight. With height
    // 170, weight 71 gives 99 and green; moving to 65 gives 105 and yellow, to 59 gives 111 and
    // red, while 70 (100) keeps whichever of green or red was already shown.
    const Row rows[] = {
        {"d 100 keeps red", 170, 59, kRed, 70, kRed},
        {"d 100 keeps green", 170, 71, kGreen, 70, kGreen},
        {"d 99 turns green", 170, 59, kRed, 71, kGreen},
        {"d 110 keeps yellow", 170, 65, kYellow, 60, kYellow},
        {"d 111 turns red", 170, 71, kGreen, 59, kRed},
        {"d 105 turns yellow", 170, 71, kGreen, 65, kYellow},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The height is set first so that the weight move is the one that recolours.
        form->TrackBar2->setValue(row.height);
        form->TrackBar1->setValue(row.weightBefore);
        // ASSERT stops this row if the starting colour is not the one the row relies on.
        ASSERT_EQ(WeightColour(), row.before);
        form->TrackBar1->setValue(row.weightAfter);
        EXPECT_EQ(WeightColour(), row.expected);
    }
}

TEST_F(MainWindowTest, MovingOnlyTheHeightRecolours)
{
    form->TrackBar2->setValue(170);
    form->TrackBar1->setValue(71);
    ASSERT_EQ(WeightColour(), kGreen);
    form->TrackBar2->setFocus();
    // Fifteen right-arrow presses move the height from 170 to 185, one step each, so the
    // difference becomes 114 and the label turns red without the weight moving.
    for (int i = 0; i < 15; ++i) // 185 - 71 = 114
        QTest::keyClick(form->TrackBar2, Qt::Key_Right);
    EXPECT_EQ(form->TrackBar2->value(), 185);
    EXPECT_EQ(WeightColour(), kRed);
    EXPECT_EQ(form->Label2->text(), QStringLiteral("185 см"));
}

TEST_F(MainWindowTest, SliderLabelsLoseThePointAfterTheFirstMove)
{
    // Before any move both labels end in a point; moving one slider drops the point only from its
    // own label.
    EXPECT_EQ(form->Label1->text(), QStringLiteral("20 кг."));
    EXPECT_EQ(form->Label2->text(), QStringLiteral("100 см."));
    EXPECT_EQ(WeightColour(), kGreen);
    form->TrackBar1->setFocus();
    QTest::keyClick(form->TrackBar1, Qt::Key_Right);
    EXPECT_EQ(form->Label1->text(), QStringLiteral("21 кг"));
    EXPECT_EQ(form->Label2->text(), QStringLiteral("100 см."));
}

TEST_F(MainWindowTest, DateLabelShowsTheTimeOnlyUntilTheFirstTick)
{
    // The first label shows date and time of the fixed clock; a tick after moving the clock shows
    // only the new date.
    EXPECT_EQ(form->Label6->text(), QStringLiteral("11.12.2026 14.25.54"));
    EXPECT_EQ(form->Timer1->interval(), 1000);
    EXPECT_TRUE(form->Timer1->isActive());
    env.clock.Set(At(2027, 1, 2, 0, 0, 1));
    form->Timer1Timer();
    EXPECT_EQ(form->Label6->text(), QStringLiteral("02.01.2027"));
}

TEST_F(MainWindowTest, TitleGrowsByAPointEachSecondAndIsOrtaviAgainOnTheTwentyFirst)
{
    // With n ticks for n from 1 to 20 the caption gains n leading points; tick 21 returns to the
    // bare caption and tick 22 starts over with one point, so the cycle is 21 ticks long.
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Ortavi"));
    for (int tick = 1; tick <= 20; ++tick) {
        form->Timer1Timer();
        const QString expected = QString(tick, QLatin1Char('.')) + QStringLiteral("Ortavi");
        ASSERT_EQ(form->windowTitle(), expected) << "tick " << tick;
        // The application title follows the window caption on every tick.
        ASSERT_EQ(ApplicationTitle(), expected);
    }
    form->Timer1Timer();
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Ortavi"));
    EXPECT_EQ(ApplicationTitle(), QStringLiteral("Ortavi"));
    form->Timer1Timer();
    EXPECT_EQ(form->windowTitle(), QStringLiteral(".Ortavi"));
}

// Lines end in CR LF. The fixture's window already counted one start, so four more windows leave
// the count at 5.
TEST_F(MainWindowTest, EveryStartCountsInOrtaviIni)
{
    // The fixture's window was the first start.
    EXPECT_EQ(ReadBytes(env.ProgramFile("ortavi.ini")), "[Ortavi]\r\nMach=1\r\nPrikol=1000\r\n"
                                                         "Version=Version 6.04 (Build 231)\r\n"
                                                         "DateRelised=27.06.2004\r\n");
    for (int start = 2; start <= 5; ++start)
        TForm1 another;
    EXPECT_EQ(ReadBytes(env.ProgramFile("ortavi.ini")), "[Ortavi]\r\nMach=5\r\nPrikol=1000\r\n"
                                                         "Version=Version 6.04 (Build 231)\r\n"
                                                         "DateRelised=27.06.2004\r\n");
}

TEST_F(MainWindowTest, TheStartCountReadsWhatItCanAndStopsAtItsLargestValue)
{
    // Each row is a stored count and the count expected after one more start: text that is no
    // number restarts at 1, and the largest int stays at the largest int.
    const struct {
        const char* stored;
        const char* next;
    } rows[] = {
        {"41", "42"},
        {"not a number", "1"},
        {"2147483646", "2147483647"},
        {"2147483647", "2147483647"}, // stays there rather than wrapping to a negative count
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.stored);
        // The file is written with only the count, so the other keys do not matter for the read.
        WriteBytes(env.ProgramFile("ortavi.ini"), std::string("[Ortavi]\r\nMach=") + row.stored + "\r\n");
        TForm1 another;
        EXPECT_EQ(IniFile(env.ProgramFile("ortavi.ini")).ReadString("Ortavi", "Mach", ""), row.next);
    }
}

TEST_F(MainWindowTest, UnwritableProgramFolderStillGivesAWorkingWindow)
{
    // A folder in place of the file cannot be replaced, not even by root.
    std::filesystem::remove(env.ProgramFile("ortavi.ini"));
    // A directory under the ini file's name makes writing the file fail.
    std::filesystem::create_directory(env.ProgramFile("ortavi.ini"));
    TForm1 other;
    EXPECT_EQ(other.Label6->text(), QStringLiteral("11.12.2026 14.25.54"));
    EXPECT_TRUE(other.Timer1->isActive());
    // The streamed message is only evaluated when the check fails, so front() is not reached on an
    // empty log.
    EXPECT_TRUE(env.log.empty()) << env.log.front();
    other.TrackBar1->setValue(30);
    EXPECT_EQ(other.Label1->text(), QStringLiteral("30 кг"));
}

TEST_F(MainWindowTest, SexBoxesExcludeEachOtherButMayBothBeClear)
{
    // The boxes behave like a pair where checking one unchecks the other, yet clicking a checked
    // box clears it and leaves both clear.
    QTest::mouseClick(form->CheckBox1, Qt::LeftButton);
    EXPECT_TRUE(form->Male());
    QTest::mouseClick(form->CheckBox2, Qt::LeftButton);
    EXPECT_TRUE(form->Female());
    EXPECT_FALSE(form->Male());
    QTest::mouseClick(form->CheckBox2, Qt::LeftButton);
    EXPECT_FALSE(form->Female());
    EXPECT_FALSE(form->Male());
}

TEST_F(MainWindowTest, DateFieldsAreCorrectedWhenTheyLoseTheFocus)
{
    // The window is shown and made active so that setFocus delivers real focus-out events to the
    // fields.
    form->show();
    QApplication::setActiveWindow(form.get());
    struct Row {
        QLineEdit* field;
        const char* typed;
        const char* after;
    };
    // Rows: 0 and -5 become 1, a valid 7 is kept, and an empty field stays empty without raising
    // an error.
    for (const Row& row : {Row{form->Edit1, "0", "1"}, Row{form->Edit3, "-5", "1"}, Row{form->Edit1, "7", "7"},
                           Row{form->Edit3, "", ""}}) {
        row.field->setFocus();
        row.field->setText(QString::fromUtf8(row.typed));
        form->Edit2->setFocus();
        EXPECT_EQ(row.field->text(), QString::fromUtf8(row.after)) << row.typed;
    }
    EXPECT_TRUE(env.log.empty());

    // A text that is no number reaches the general error box and the window goes on.
    form->Edit1->setFocus();
    form->Edit1->setText(QStringLiteral("zz"));
    form->Edit2->setFocus();
    // Text that is no number adds exactly one log entry, which starts with the error prefix.
    ASSERT_EQ(env.log.size(), 1u);
    EXPECT_EQ(env.log[0].rfind("error:", 0), 0u) << env.log[0];
    // The fields accept at most 2 and 4 characters.
    EXPECT_EQ(form->Edit1->maxLength(), 2);
    EXPECT_EQ(form->Edit3->maxLength(), 4);
}

TEST_F(MainWindowTest, DateFieldsAreLeftAloneWhenAMenuOrAnotherWindowTakesTheFocus)
{
    // A message box, a context menu or another program takes the focus only for a while: the
    // field keeps its text, and a text that is no number raises no second box.
    struct Row {
        const char* name;
        Qt::FocusReason reason;
        bool corrects;
    };
    const Row rows[] = {
        {"message box or other program", Qt::ActiveWindowFocusReason, false},
        {"context menu", Qt::PopupFocusReason, false},
        {"menu bar", Qt::MenuBarFocusReason, false},
        {"tab to the next control", Qt::TabFocusReason, true},
        {"click on another control", Qt::MouseFocusReason, true},
        {"focus moved by the program", Qt::OtherFocusReason, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        for (QLineEdit* field : {form->Edit1, form->Edit3}) {
            env.log.clear();
            field->setText(QStringLiteral("-5"));
            // A synthetic focus-out event is sent straight to the field, so the reason can be
            // chosen without a real popup or window; the same event is sent twice.
            QFocusEvent out(QEvent::FocusOut, row.reason);
            QApplication::sendEvent(field, &out);
            EXPECT_EQ(field->text(), row.corrects ? QStringLiteral("1") : QStringLiteral("-5"));

            field->setText(QStringLiteral("ab"));
            QApplication::sendEvent(field, &out);
            // With a correcting reason, "ab" raises one error entry; with the others nothing is
            // logged, and in both cases the text stays.
            EXPECT_EQ(env.log.size(), row.corrects ? 1u : 0u);
            EXPECT_EQ(field->text(), QStringLiteral("ab"));
        }
    }
}

TEST_F(MainWindowTest, StatusBarShowsTheHintOfTheControlUnderTheMouse)
{
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    // The mouse starts over a plain label, so each later move enters a new control and shows its
    // hint.
    QTest::mouseMove(form->Label2);
    struct Row {
        QWidget* control;
        const char* hint;
    };
    for (const Row& row : {Row{form->SpeedButton1, "Скорей жмите сюда"}, Row{form->Edit1, "День вашего рождения"},
                           Row{form->CheckBox2, "Все мы не совершенны :)"},
                           Row{form->SpeedButton2, "Сюда жать не надо!!!"}}) {
        QTest::mouseMove(row.control, QPoint(5, 5));
        EXPECT_EQ(form->statusBar()->currentMessage(), QString::fromUtf8(row.hint));
        // Each control's hint is both the status bar message and the control's tool tip.
        EXPECT_EQ(row.control->toolTip(), QString::fromUtf8(row.hint));
    }
}

TEST_F(MainWindowTest, HintsAreQuickAndBalloonsWaitForTheSettings)
{
    // The global hint pause is 100 ms; the balloon hint object exists but is not active after
    // construction.
    EXPECT_EQ(HintService::Instance().hintPause(), 100);
    ASSERT_NE(form->DanHint1, nullptr);
    EXPECT_FALSE(form->DanHint1->hintActive());
    EXPECT_EQ(form->DanHint1->cornerRadius(), 18);
    EXPECT_EQ(form->DanHint1->balloonWidth(), 250);
    EXPECT_EQ(form->DanHint1->hintPauseTime(), 3000);
    EXPECT_TRUE(form->DanHint1->font().italic());
    EXPECT_EQ(form->DanHint1->font().family(), QStringLiteral("Arial"));
}

TEST_F(MainWindowTest, CaptionCommandsRollTheWindowAndKeepItOnTop)
{
    form->show();
    auto* roll = form->findChild<FlatButton*>(QStringLiteral("RollButton"));
    auto* topmost = form->findChild<FlatButton*>(QStringLiteral("TopmostButton"));
    ASSERT_NE(roll, nullptr);
    ASSERT_NE(topmost, nullptr);
    EXPECT_EQ(roll->toolTip(), QStringLiteral("Начальник идет?"));
    // The full height is kept so the unroll can be checked against it.
    const int fullHeight = form->height();

    QTest::mouseClick(roll, Qt::LeftButton);
    EXPECT_TRUE(form->acFormRoller1->isRolled());
    // Rolling animates the height down, so the test waits up to three seconds for it to fall below
    // 100.
    EXPECT_TRUE(QTest::qWaitFor([&] { return form->height() < 100; }, 3000));
    EXPECT_TRUE(roll->isVisible()) << "the way back stays in reach";
    // The roll button's tool tip changes to its unroll text while the window is rolled up.
    EXPECT_EQ(roll->toolTip(), QStringLiteral("Ну что, ушел?"));
    QTest::mouseClick(roll, Qt::LeftButton);
    EXPECT_TRUE(QTest::qWaitFor([&] { return form->height() == fullHeight; }, 3000));

    QTest::mouseClick(topmost, Qt::LeftButton);
    EXPECT_TRUE(form->acFormTopmost1->isTopmost());
    // Turning topmost on sets the stay-on-top window flag; a second click turns it off again.
    EXPECT_TRUE(form->windowFlags() & Qt::WindowStaysOnTopHint);
    QTest::mouseClick(topmost, Qt::LeftButton);
    EXPECT_FALSE(form->acFormTopmost1->isTopmost());
}

TEST_F(MainWindowTest, RolledUpOnlyTheStripShowsAndItsHintGoesWithTheUnroll)
{
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    auto* roll = form->findChild<FlatButton*>(QStringLiteral("RollButton"));
    auto* topmost = form->findChild<FlatButton*>(QStringLiteral("TopmostButton"));
    ASSERT_NE(roll, nullptr);
    ASSERT_NE(topmost, nullptr);
    const int fullHeight = form->height();

    QTest::mouseClick(roll, Qt::LeftButton);
    // The wait covers both the end of the animation and the small height, so the hover and the
    // grab below see the final layout.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !form->acFormRoller1->isAnimating() && form->height() < 100; }, 3000));
    // Moving first to another control makes the move onto the roll button a fresh hover.
    QTest::mouseMove(form->Label6);
    QTest::mouseMove(roll, QPoint(5, 5));
    EXPECT_EQ(form->statusBar()->currentMessage(), QStringLiteral("Ну что, ушел?"));

    // Right of the hint's text and left of the two buttons, the strip shows its own ground,
    // not the body and group titles it lies over.
    const QImage shot = form->grab().toImage();
    const QRect strip = form->statusBar()->geometry();
    const QColor ground = form->statusBar()->palette().color(QPalette::Window);
    int foreign = 0;
    // The scan runs from the strip's middle to two pixels left of the topmost button and skips two
    // pixels at the top and bottom edges; every pixel there must match the strip's window colour.
    for (int y = strip.top() + 2; y < strip.bottom() - 1; ++y)
        for (int x = strip.left() + strip.width() / 2; x < topmost->mapTo(form.get(), QPoint(0, 0)).x() - 2; ++x)
            foreign += shot.pixelColor(x, y) != ground;
    EXPECT_EQ(foreign, 0);

    QTest::mouseClick(roll, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return form->height() == fullHeight; }, 3000));
    // After unrolling, the status bar no longer shows the unroll hint.
    EXPECT_NE(form->statusBar()->currentMessage(), QStringLiteral("Ну что, ушел?"));
}

TEST_F(MainWindowTest, ClosingPlaysTheHideAnimationFirstThenCloses)
{
    form->acAnimationEffect1->setAnimateOnHide(true);
    form->acAnimationEffect1->setEffect(ShowHideAnimation::Effect::Spin);
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    // Two yes answers are queued, one for the exit question of each close below.
    env.answers() = {true, true}; // yes to the exit question, both times
    form->close();
    // With hide animation on, close leaves the window visible while the spin effect runs, and it
    // disappears within three seconds.
    EXPECT_TRUE(form->isVisible()) << "still on screen while it comes apart";
    EXPECT_TRUE(form->acAnimationEffect1->isRunning());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !form->isVisible(); }, 3000));

    form->acAnimationEffect1->setAnimateOnHide(false);
    form->show();
    form->close();
    // With the animation off, close hides the window before returning.
    EXPECT_FALSE(form->isVisible()) << "without the animation the window goes at once";
}

TEST_F(MainWindowTest, WindowHasTheSizeAndCaptionOfItsDesign)
{
    // The client area under the menu bar is the design's 338 x 417.
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    EXPECT_GT(form->menuBar()->height(), 0);
    // The window height is the 417 of the client area plus the menu bar, and the central widget
    // starts right below the menu bar.
    EXPECT_EQ(form->size(), QSize(338, 417 + form->menuBar()->height()));
    EXPECT_EQ(form->menuBar()->geometry().bottom() + 1, form->centralWidget()->y());
    // Equal minimum and maximum sizes mean the window cannot be resized.
    EXPECT_EQ(form->minimumSize(), form->maximumSize());
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Ortavi"));
    // The month list holds twelve entries with nothing selected at start.
    EXPECT_EQ(form->ComboBox1->currentIndex(), -1);
    EXPECT_EQ(form->ComboBox1->count(), 12);
    EXPECT_EQ(form->ComboBox1->itemText(11), QStringLiteral("Декабрь"));
    EXPECT_EQ(form->TrackBar1->minimum(), 20);
    EXPECT_EQ(form->TrackBar1->maximum(), 180);
    EXPECT_EQ(form->TrackBar2->minimum(), 100);
    EXPECT_EQ(form->TrackBar2->maximum(), 220);
    EXPECT_FALSE(form->Male());
    EXPECT_FALSE(form->Female());
    // Every caption fits its control.
    for (FlatButton* button : form->findChildren<FlatButton*>())
        EXPECT_LE(button->fontMetrics().horizontalAdvance(button->text()), button->width())
            << button->objectName().toStdString();
}

} // namespace

#include "platform/qt/QtServices.h"

#include <QAbstractButton>
#include <QMessageBox>

namespace {

TEST(InformationBoxTest, HasOneButtonThatReadsUgu)
{
    // The box carries one button with its own caption, the information icon, an 11-pixel font and
    // no check box.
    const auto box = MakeInformationBox("Введите ваше имя");
    ASSERT_EQ(box->buttons().size(), 1);
    EXPECT_EQ(box->buttons().front()->text(), QStringLiteral("Угу"));
    EXPECT_EQ(box->text(), QStringLiteral("Введите ваше имя"));
    EXPECT_EQ(box->icon(), QMessageBox::Information);
    EXPECT_EQ(box->font().pixelSize(), 11);
    EXPECT_EQ(box->checkBox(), nullptr) << "no box for hiding the message in future";
}

TEST(MainWindowIconTest, TheLargeIconSizesComeOnceTheWindowHasPainted)
{
    // Not a fixture test, so it builds its own environment with the same fixed clock.
    WindowTestEnvironment env{At(2026, 12, 11, 14, 25, 54)};
    // The application icon is cleared first, so the window sees no icon set beforehand and
    // installs its own.
    QApplication::setWindowIcon(QIcon());
    auto sizes = [] {
        QList<int> sides;
        for (const QSize& size : QApplication::windowIcon().availableSizes())
            sides.push_back(size.width());
        return sides;
    };
    {
        TForm1 form;
        // Before showing, the icon offers 16, 32 and 48; after the window has painted the larger
        // sizes are appended in the order listed.
        EXPECT_EQ(sizes(), (QList<int>{16, 32, 48}));
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
        EXPECT_TRUE(QTest::qWaitFor([&] { return sizes() == QList<int>{16, 32, 48, 22, 24, 64, 128, 256}; }));
    }
    // An icon set by someone else is neither replaced nor added to.
    QPixmap own(20, 20);
    own.fill(Qt::blue);
    // An icon set beforehand at 20 pixels must stay the only size.
    QApplication::setWindowIcon(QIcon(own));
    TForm1 form;
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    // Pending events are processed so that any icon step run after painting has happened before
    // the check.
    QCoreApplication::processEvents();
    EXPECT_EQ(sizes(), QList<int>{20});
}

} // namespace

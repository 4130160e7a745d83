/*
 * Tests the options window TOpt. It reads settings.ini and users.dat into its check boxes, two
 * number fields and a profile list. Its check boxes enable or disable other controls. SpeedButton1
 * fills in defaults, SpeedButton2 applies, and OK saves, applies and closes. Applied settings
 * reach the main form's hint, roller, topmost, animation and tray parts. The fixture builds the
 * main form before the options window and points the global Form1 at it. Leave simulates typing
 * into a field and moving on, which triggers the range checks run on focus loss. The event log
 * collects error boxes and tray messages.
 */
#include "profiles/Options.h"

#include "app/main.h"
#include "platform/widgets/FlatButton.h"
#include "platform/widgets/FormRoller.h"
#include "platform/widgets/FormTopmost.h"
#include "platform/widgets/Hints.h"
#include "platform/widgets/ShowHideAnimation.h"
#include "profiles/ProfileStore.h"
#include "support/QtTestSupport.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTabWidget>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

namespace {

namespace fs = std::filesystem;

// Every record shares one birth date and body data, so only the names tell them apart. Bytes are
// concatenated in the order given.
std::string Profiles(std::initializer_list<const char*> names)
{
    std::string bytes;
    for (const char* name : names) {
        ProfileRecord r;
        r.Year = 1990;
        r.Month = 3;
        r.Day = 5;
        r.Height = 165;
        r.Weight = 55;
        r.Sex = 'F';
        r.Name.Assign(name);
        const auto b = r.ToBytes();
        bytes.append(reinterpret_cast<const char*>(b.data()), b.size());
    }
    return bytes;
}

class OptionsTest : public ::testing::Test {
  protected:
    // The global Form1 is set for the test's lifetime and cleared in the destructor. Members are
    // built in order: env, form, then window.
    OptionsTest() { Form1 = form.get(); }
    ~OptionsTest() override { Form1 = nullptr; }

    void Show()
    {
        window->show();
        // Making the window active lets setFocus and the focus-out checks behave as they do for a
        // user.
        QApplication::setActiveWindow(window.get());
        QApplication::processEvents();
    }
    // Types into a field and moves the focus on, as the user leaves it.
    void Leave(QLineEdit* field, const char* text)
    {
        // The focus must enter the field first so that moving it to dxfCheckBox1 counts as
        // leaving. Range checks run only then.
        field->setFocus();
        field->setText(QString::fromUtf8(text));
        window->dxfCheckBox1->setFocus();
    }
    void Click(QWidget* widget)
    {
        // The press lands four pixels from the left at half height, so a check box is hit on its
        // box rather than past its text.
        QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(4, widget->height() / 2));
    }
    std::string IniPath() const { return env.ProgramFile("settings.ini"); }
    std::string IniText() const
    {
        return fs::exists(IniPath()) ? ReadBytes(IniPath()) : std::string("<none>");
    }
    std::vector<QCheckBox*> Effects() const
    {
        // The six animation-effect boxes, which act as one group.
        return {window->dxfCheckBox5, window->dxfCheckBox6, window->dxfCheckBox7,
                window->dxfCheckBox8, window->dxfCheckBox9, window->dxfCheckBox10};
    }
    QStringList Names() const
    {
        QStringList names;
        for (int i = 0; i < window->ListBox1->count(); ++i)
            names << window->ListBox1->item(i)->text();
        return names;
    }

    WindowTestEnvironment env{At(2026, 12, 11, 14, 25, 54)};
    std::unique_ptr<TForm1> form = std::make_unique<TForm1>();
    std::unique_ptr<TOpt> window = std::make_unique<TOpt>(form.get());
};

TEST_F(OptionsTest, WithNoSettingsFileOnlyRandomIsCheckedAndTheDependentControlsAreOff)
{
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Настройки..."));
    EXPECT_EQ(window->size(), QSize(536, 348));
    EXPECT_EQ(window->PageControl1->tabText(0), QStringLiteral("Главные"));
    EXPECT_EQ(window->PageControl1->tabText(1), QStringLiteral("Визуализация"));
    EXPECT_EQ(window->PageControl1->currentWidget(), window->TabSheet2);

    Show();
    // With no settings.ini, dxfCheckBox10 is the only checked box, both number fields are empty,
    // and every dependent control is disabled.
    for (QCheckBox* box : window->findChildren<QCheckBox*>())
        EXPECT_EQ(box->isChecked(), box == window->dxfCheckBox10) << box->objectName().toStdString();
    EXPECT_EQ(window->Edit1->text(), QString());
    EXPECT_EQ(window->Edit2->text(), QString());
    EXPECT_FALSE(window->ListBox1->isEnabled());
    for (QCheckBox* box : Effects())
        EXPECT_FALSE(box->isEnabled()) << box->objectName().toStdString();
    EXPECT_FALSE(window->Edit1->isEnabled());
    // Only the delay field is disabled; its label keeps its state.
    EXPECT_TRUE(window->dxfLabel1->isEnabled()) << "the delay's label is left as it is";
    EXPECT_TRUE(env.log.empty());
}

TEST_F(OptionsTest, StoredSettingsFillTheControlsAndSelectTheStoredProfile)
{
    WriteBytes(env.ProgramFile("users.dat"), Profiles({"Вера", "Борис", "Анна"}));
    // The keys are read case-insensitively ("true", "TRUE" and "True" all count).
    // AnimationEffectType picks dxfCheckBox8. The stored Profile entry selects its matching name
    // in the list.
    WriteBytes(IniPath(),
               "[Options]\r\nGoodHints=True\r\nTopMost=true\r\nMagnetForm=False\r\nRollingSpeed=7\r\n"
               "OpenAnimation=True\r\nCloseAnimation=False\r\nShowTip=TRUE\r\nIcon=True\r\n"
               "AnimationDelay=150\r\nAnimationEffectType=etVortex\r\nAutoProfile=True\r\n"
               "Profile=\xC1\xEE\xF0\xE8\xF1\r\n");
    Show();
    EXPECT_TRUE(window->dxfCheckBox2->isChecked());
    EXPECT_TRUE(window->dxfCheckBox1->isChecked());
    EXPECT_FALSE(window->dxfCheckBox4->isChecked());
    EXPECT_TRUE(window->dxfCheckBox14->isChecked());
    EXPECT_EQ(window->Edit2->text(), QStringLiteral("7"));
    EXPECT_TRUE(window->dxfCheckBox3->isChecked());
    EXPECT_FALSE(window->dxfCheckBox11->isChecked());
    EXPECT_TRUE(window->dxfCheckBox13->isChecked());
    EXPECT_EQ(window->Edit1->text(), QStringLiteral("150"));
    EXPECT_TRUE(window->Edit1->isEnabled());
    for (QCheckBox* box : Effects())
        EXPECT_EQ(box->isChecked(), box == window->dxfCheckBox8) << box->objectName().toStdString();
    EXPECT_TRUE(window->dxfCheckBox12->isChecked());
    EXPECT_TRUE(window->ListBox1->isEnabled());
    // The profile list keeps users.dat order, unlike the sorted load dialog.
    EXPECT_EQ(Names(), (QStringList{"Вера", "Борис", "Анна"})) << "file order, not sorted";
    ASSERT_EQ(window->ListBox1->selectedItems().size(), 1);
    EXPECT_EQ(window->ListBox1->selectedItems().front()->text(), QStringLiteral("Борис"));
}

TEST_F(OptionsTest, NumberFieldsAreKeptInRangeWhenTheFocusLeavesThem)
{
    Show();
    // Defaults turn on the animation boxes, which enables the delay field so it can take the
    // focus.
    Click(window->SpeedButton1);
    struct Row {
        QLineEdit* field;
        const char* typed;
        const char* kept;
    };
    // The delay field is held to 10..200: 250 becomes 200, 5 becomes 10, 150 stays. The rolling
    // speed is held to 1..10: 15 becomes 10, 0 becomes 1, 4 stays.
    const Row rows[] = {
        {window->Edit1, "250", "200"}, {window->Edit1, "5", "10"}, {window->Edit1, "150", "150"},
        {window->Edit2, "15", "10"},   {window->Edit2, "0", "1"},  {window->Edit2, "4", "4"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.typed);
        Leave(row.field, row.typed);
        EXPECT_EQ(row.field->text(), QString::fromUtf8(row.kept));
    }
    // Only the field being left is checked, so 999 survives while the other field is left.
    window->Edit1->setText(QStringLiteral("999")); // not left: leaving the other field does not touch it
    Leave(window->Edit2, "3");
    EXPECT_EQ(window->Edit1->text(), QStringLiteral("999"));
    EXPECT_TRUE(env.log.empty());

    // Text that is not a number, including empty text, shows an error and stays in the field
    // unchanged.
    Leave(window->Edit2, "x");
    Leave(window->Edit1, "");
    EXPECT_EQ(env.log,
              (EventLog{"error:'x' is not a valid integer value", "error:'' is not a valid integer value"}));
    EXPECT_EQ(window->Edit2->text(), QStringLiteral("x"));
    EXPECT_EQ(window->Edit1->maxLength(), 3);
    EXPECT_EQ(window->Edit2->maxLength(), 2);
}

TEST_F(OptionsTest, TheAnimationBoxesSwitchTheEffectBoxesAndTheDelay)
{
    Show();
    Click(window->SpeedButton1);
    // The delay field and the effect boxes stay enabled while either animation box is checked.
    // They are disabled only when both are clear.
    Click(window->dxfCheckBox3);
    EXPECT_TRUE(window->Edit1->isEnabled()) << "the closing animation is still on";
    Click(window->dxfCheckBox11);
    EXPECT_FALSE(window->Edit1->isEnabled());
    for (QCheckBox* box : Effects())
        EXPECT_FALSE(box->isEnabled());
    Click(window->dxfCheckBox11);
    EXPECT_TRUE(window->Edit1->isEnabled());
    for (QCheckBox* box : Effects())
        EXPECT_TRUE(box->isEnabled());
}

TEST_F(OptionsTest, EffectBoxesAreOneGroupThatMayBeLeftEmpty)
{
    Show();
    Click(window->SpeedButton1);
    // Checking one effect clears the others. Clicking the checked one again leaves the group empty
    // instead of keeping it checked.
    Click(window->dxfCheckBox7);
    for (QCheckBox* box : Effects())
        EXPECT_EQ(box->isChecked(), box == window->dxfCheckBox7);
    Click(window->dxfCheckBox7);
    for (QCheckBox* box : Effects())
        EXPECT_FALSE(box->isChecked());
}

TEST_F(OptionsTest, TheAutomaticProfileBoxNeedsSavedProfiles)
{
    Show();
    window->PageControl1->setCurrentWidget(window->TabSheet1);
    // Without users.dat, checking the automatic-profile box is undone at once, and the list stays
    // disabled and empty.
    Click(window->dxfCheckBox12);
    EXPECT_FALSE(window->dxfCheckBox12->isChecked()) << "no users.dat clears the box at once";
    EXPECT_FALSE(window->ListBox1->isEnabled());
    EXPECT_EQ(window->ListBox1->count(), 0);

    WriteBytes(env.ProgramFile("users.dat"), Profiles({"Яна", "Анна"}));
    Click(window->dxfCheckBox12);
    EXPECT_TRUE(window->dxfCheckBox12->isChecked());
    EXPECT_TRUE(window->ListBox1->isEnabled());
    // With profiles present, the list fills in file order with nothing selected.
    EXPECT_EQ(Names(), (QStringList{"Яна", "Анна"}));
    EXPECT_TRUE(window->ListBox1->selectedItems().isEmpty());
    EXPECT_TRUE(env.log.empty());

    // Tabbed into, the list has its first name current but not chosen: ↓ chooses it.
    window->ListBox1->setFocus(Qt::TabFocusReason);
    QTest::keyClick(window->ListBox1, Qt::Key_Down);
    ASSERT_EQ(window->ListBox1->selectedItems().size(), 1);
    EXPECT_EQ(window->ListBox1->selectedItems().front()->text(), QStringLiteral("Яна"));
}

TEST_F(OptionsTest, DefaultsThenCancelChangeNeitherTheFileNorTheMainWindow)
{
    // The stored file holds only a few keys. Cancel must leave it exactly as written, byte for
    // byte.
    const std::string stored =
        "[Options]\r\nGoodHints=True\r\nRollingSpeed=3\r\nAutoProfile=True\r\nShowTip=True\r\n";
    WriteBytes(IniPath(), stored);
    WriteBytes(env.ProgramFile("users.dat"), Profiles({"Анна"}));
    form->DanHint1->setHintActive(true);
    form->acFormRoller1->setAnimateSpeed(3);
    Show();
    // Defaults clear dxfCheckBox2 and dxfCheckBox1, check the five listed boxes, and set the delay
    // to 100 and the speed to 8. They leave dxfCheckBox12 and dxfCheckBox14 as stored.
    Click(window->SpeedButton1);
    EXPECT_FALSE(window->dxfCheckBox2->isChecked());
    EXPECT_FALSE(window->dxfCheckBox1->isChecked());
    for (QCheckBox* box : {window->dxfCheckBox3, window->dxfCheckBox11, window->dxfCheckBox4,
                           window->dxfCheckBox10, window->dxfCheckBox13})
        EXPECT_TRUE(box->isChecked()) << box->objectName().toStdString();
    EXPECT_EQ(window->Edit1->text(), QStringLiteral("100"));
    EXPECT_EQ(window->Edit2->text(), QStringLiteral("8"));
    EXPECT_TRUE(window->dxfCheckBox12->isChecked()) << "the profile page is not touched";
    EXPECT_TRUE(window->dxfCheckBox14->isChecked());

    // Cancel closes without writing the file or touching the main form's hint and roller.
    Click(window->Cancel);
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(IniText(), stored);
    EXPECT_TRUE(form->DanHint1->hintActive());
    EXPECT_EQ(form->acFormRoller1->animateSpeed(), 3);
}

TEST_F(OptionsTest, OkSavesAppliesToTheMainWindowAndCloses)
{
    Show();
    Click(window->SpeedButton1);
    Click(window->dxfCheckBox2);
    Click(window->dxfCheckBox9);
    // OK applies the same range checks as leaving a field, so 250 is saved as 200.
    window->Edit1->setText(QStringLiteral("250")); // typed, never left: OK keeps it in range too
    window->Edit2->setText(QStringLiteral("5"));
    Click(window->OK);
    // Keys are written in this fixed order, each ending in CR LF. dxfCheckBox9 is saved as
    // etSpike. AutoProfile=False writes no Profile key.
    EXPECT_EQ(IniText(),
              "[Options]\r\nGoodHints=True\r\nTopMost=False\r\nMagnetForm=True\r\nRollingSpeed=5\r\n"
              "OpenAnimation=True\r\nCloseAnimation=True\r\nShowTip=False\r\nIcon=True\r\n"
              "AnimationDelay=200\r\nAnimationEffectType=etSpike\r\nAutoProfile=False\r\n");
    EXPECT_TRUE(form->DanHint1->hintActive());
    EXPECT_EQ(form->acFormRoller1->animateSpeed(), 5);
    EXPECT_EQ(form->acAnimationEffect1->delay(), 200);
    EXPECT_EQ(form->acAnimationEffect1->effect(), ShowHideAnimation::Effect::Spike);
    EXPECT_TRUE(form->acAnimationEffect1->animateOnShow());
    // The saved settings ask for the tray icon, which shows up in the log as a tray message.
    EXPECT_TRUE(form->TrayIconWanted());
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(env.log, EventLog{"tray:show ORTAVI!!!"}) << "the settings want the tray icon";
}

TEST_F(OptionsTest, ApplyChangesTheMainWindowAndStaysOpen)
{
    Show();
    Click(window->SpeedButton1);
    Click(window->dxfCheckBox2);
    // Apply pushes the settings to the main form and leaves the options window open.
    Click(window->SpeedButton2);
    EXPECT_TRUE(form->DanHint1->hintActive());
    EXPECT_TRUE(window->isVisible());
    // Cancel closes without undoing what Apply already pushed.
    Click(window->dxfCheckBox2);
    Click(window->Cancel);
    EXPECT_TRUE(form->DanHint1->hintActive()) << "what was applied stays after Cancel";
}

TEST_F(OptionsTest, ApplyingAlwaysOnTopKeepsTheMainWindowsOwnWindowUnderTheOptions)
{
    // Hidden and shown again, or made anew, the main window's native window would come back
    // above the modal options window.
    struct HideCounter : QObject {
        // Counts Hide events on the main form without filtering them.
        int hides = 0;
        bool eventFilter(QObject*, QEvent* event) override
        {
            hides += event->type() == QEvent::Hide;
            return false;
        }
    } counter;
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    // The native window id taken before any change must survive both toggles of always-on-top.
    const WId native = form->winId();
    form->installEventFilter(&counter);
    Show();
    // The options window stays transient for the main form's window, so it stays above it while
    // modal.
    ASSERT_EQ(window->windowHandle()->transientParent(), form->windowHandle());
    for (const bool on : {true, false}) {
        SCOPED_TRACE(on);
        // Clicks only when the box differs from the wanted state, so each pass sets topmost to on
        // and then to off.
        if (window->dxfCheckBox1->isChecked() != on)
            Click(window->dxfCheckBox1);
        Click(window->SpeedButton2);
        EXPECT_EQ(form->acFormTopmost1->isTopmost(), on);
        EXPECT_EQ(form->winId(), native);
        EXPECT_EQ(counter.hides, 0);
        EXPECT_TRUE(form->isVisible());
        EXPECT_TRUE(window->isVisible());
        EXPECT_EQ(window->windowHandle()->transientParent(), form->windowHandle());
    }
}

TEST_F(OptionsTest, ClearingTheCheckedEffectKeepsTheStoredOne)
{
    // The stored effect etSpike checks dxfCheckBox9 instead of the default dxfCheckBox10.
    WriteBytes(IniPath(),
               "[Options]\r\nOpenAnimation=True\r\nAnimationEffectType=etSpike\r\nRollingSpeed=8\r\n"
               "AnimationDelay=100\r\n");
    Show();
    ASSERT_TRUE(window->dxfCheckBox9->isChecked());
    ASSERT_FALSE(window->dxfCheckBox10->isChecked());
    // Clearing the only checked effect leaves the group empty. OK then keeps etSpike in the file
    // and on the main form rather than saving no effect.
    Click(window->dxfCheckBox9);
    Click(window->OK);
    EXPECT_NE(IniText().find("AnimationEffectType=etSpike\r\n"), std::string::npos);
    EXPECT_EQ(form->acAnimationEffect1->effect(), ShowHideAnimation::Effect::Spike);
}

TEST_F(OptionsTest, ANumberFieldThatIsNoNumberStopsOkAndApply)
{
    Show();
    Click(window->SpeedButton1);
    Click(window->dxfCheckBox2);
    window->Edit2->setText(QStringLiteral("x"));
    Click(window->OK);
    // OK and Apply each show the same error, prefixed with the field's caption. Nothing is
    // written, nothing is applied, and the window stays open.
    Click(window->SpeedButton2);
    const std::string named = "error:Скорость свертывания формы: 'x' is not a valid integer value";
    EXPECT_EQ(env.log, (EventLog{named, named})) << "the box says which field";
    EXPECT_EQ(IniText(), "<none>");
    EXPECT_FALSE(form->DanHint1->hintActive());
    EXPECT_TRUE(window->isVisible());

    // A delay field the user cannot reach (no animation at all) is not held against OK.
    window->Edit2->setText(QStringLiteral("8"));
    window->Edit1->setText(QString());
    // Clearing both animation boxes disables the delay field. Its empty text is then accepted and
    // saved as an empty AnimationDelay.
    Click(window->dxfCheckBox3);
    Click(window->dxfCheckBox11);
    env.log.clear();
    Click(window->OK);
    EXPECT_EQ(env.log, EventLog{"tray:show ORTAVI!!!"}) << "the settings want the tray icon";
    EXPECT_FALSE(window->isVisible());
    EXPECT_NE(IniText().find("AnimationDelay=\r\n"), std::string::npos);
}

TEST_F(OptionsTest, OnAFirstStartOkAndApplyTakeTheDefaultsForTheEmptyNumberFields)
{
    // No settings.ini: both number fields open empty.
    struct Row {
        const char* what;
        bool closes;
    };
    const Row rows[] = {{"OK", true}, {"Применить", false}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // Each row starts without settings.ini and with a fresh window, so both number fields open
        // empty.
        fs::remove(IniPath());
        window = std::make_unique<TOpt>(form.get());
        Show();
        ASSERT_EQ(window->Edit1->text(), QString());
        ASSERT_EQ(window->Edit2->text(), QString());
        // The open-animation box is clicked so the delay field is enabled. The defaults must then
        // fill a field the user could reach.
        Click(window->dxfCheckBox3); // the delay field can be reached
        env.log.clear();
        Click(row.closes ? window->OK : window->SpeedButton2);
        EXPECT_EQ(env.log, EventLog{}) << "no error box";
        // The empty fields are filled with 100 and 8, without an error box, both in the window and
        // in the saved file.
        EXPECT_EQ(window->Edit1->text(), QStringLiteral("100"));
        EXPECT_EQ(window->Edit2->text(), QStringLiteral("8"));
        EXPECT_NE(IniText().find("RollingSpeed=8\r\n"), std::string::npos);
        EXPECT_NE(IniText().find("AnimationDelay=100\r\n"), std::string::npos);
        EXPECT_EQ(form->acFormRoller1->animateSpeed(), 8);
        EXPECT_EQ(window->isVisible(), !row.closes);
    }
}

TEST_F(OptionsTest, AnUnwritableSettingsFileStopsOkBeforeApplyingAndClosing)
{
    // A directory occupying settings.ini.tmp makes the save fail.
    fs::create_directory(env.ProgramFile("settings.ini.tmp"));
    Show();
    Click(window->SpeedButton1);
    Click(window->dxfCheckBox2);
    Click(window->OK);
    // The write error stops OK before anything is applied to the main form, and the window stays
    // open.
    EXPECT_EQ(env.log, EventLog{"error:Unable to write to " + IniPath()});
    EXPECT_FALSE(form->DanHint1->hintActive());
    EXPECT_TRUE(window->isVisible());
}

TEST_F(OptionsTest, OkPutsTheAutomaticProfileBackIntoTheInputs)
{
    WriteBytes(env.ProgramFile("users.dat"), Profiles({"Анна"}));
    WriteBytes(IniPath(), "[Options]\r\nAutoProfile=True\r\nProfile=\xC0\xED\xED\xE0\r\nRollingSpeed=8\r\n");
    // A main form built while AutoProfile is set fills Edit2 and Edit3 from the stored profile at
    // construction. Form1 is pointed at it so the options window works with this form.
    auto started = std::make_unique<TForm1>();
    Form1 = started.get();
    EXPECT_EQ(started->Edit2->text(), QStringLiteral("Анна")) << "filled at start";
    EXPECT_EQ(started->Edit3->text(), QStringLiteral("1990"));
    started->Edit2->setText(QStringLiteral("Другое"));
    started->Edit3->setText(QStringLiteral("2000"));

    window = std::make_unique<TOpt>(started.get());
    Show();
    // OK loads the automatic profile into the inputs again, replacing the edits. The stored
    // Profile entry is written back unchanged.
    Click(window->OK);
    EXPECT_EQ(started->Edit2->text(), QStringLiteral("Анна"));
    EXPECT_EQ(started->Edit3->text(), QStringLiteral("1990"));
    EXPECT_NE(IniText().find("Profile=\xC0\xED\xED\xE0\r\n"), std::string::npos);
    EXPECT_TRUE(env.log.empty());
    // The options window is destroyed here, before the local form it was created with goes out of
    // scope.
    window.reset();
}

} // namespace

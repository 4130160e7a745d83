/*
 * Tests the profile-loading dialog TOpen, which lists the names stored in users.dat. It loads the
 * chosen one into the main form (Edit2 receives the name) and deletes a profile after a
 * confirmation. The fixture builds a TForm1, points the global Form1 at it, and creates the dialog
 * with that form. GivenProfiles writes records produced by ProfileRecord::ToBytes. Show mirrors
 * the Load command: the list and button states are set when the dialog is shown. A close the
 * dialog asks for during showing happens only once events are processed. Confirmations and
 * messages land in env.log, and Scripted sets the answers a confirmation gets.
 */
#include "profiles/OpenForm.h"

#include "app/main.h"
#include "platform/widgets/FlatButton.h"
#include "profiles/ProfileStore.h"
#include "support/QtTestSupport.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Every record shares one birth date, height, weight and sex, so tests tell profiles apart only by
// name. The year is cast to 16 bits, so only values up to 65535 survive.
ProfileRecord Person(const char* name, int year = 1990)
{
    ProfileRecord r;
    r.Year = static_cast<std::uint16_t>(year);
    r.Month = 3;
    r.Day = 5;
    r.Height = 165;
    r.Weight = 55;
    r.Sex = 'F';
    r.Name.Assign(name);
    return r;
}

class OpenFormTest : public ::testing::Test {
  protected:
    // Form1 points at this form for the test's lifetime and is reset afterwards, so no later test
    // sees a destroyed form. Members are built in declaration order (env, then form, then dialog)
    // and destroyed in reverse order.
    OpenFormTest() { Form1 = form.get(); }
    ~OpenFormTest() override { Form1 = nullptr; }

    std::string UsersFile() const { return env.ProgramFile("users.dat"); }
    // Replaces users.dat as a whole. Records are written in the order given, which is file order,
    // not the order the dialog sorts them into.
    void GivenProfiles(std::initializer_list<const char*> names)
    {
        std::string bytes;
        for (const char* name : names) {
            const auto b = Person(name).ToBytes();
            bytes.append(reinterpret_cast<const char*>(b.data()), b.size());
        }
        WriteBytes(UsersFile(), bytes);
    }

    // Shows the dialog as the Load command does and lets a close it asked for happen.
    void Show()
    {
        dialog->show();
        // Processing events lets a close requested while showing take effect before the test
        // checks visibility.
        QApplication::processEvents();
    }

    // The reference dynamic_cast throws std::bad_cast if the environment's dialogs service is not
    // the scripted one.
    static ScriptedDialogs& Scripted() { return dynamic_cast<ScriptedDialogs&>(CurrentDialogs()); }

    QStringList Names() const
    {
        QStringList names;
        for (int i = 0; i < dialog->ListBox1->count(); ++i)
            names << dialog->ListBox1->item(i)->text();
        return names;
    }

    WindowTestEnvironment env{At(2026, 12, 11, 14, 25, 54)};
    std::unique_ptr<TForm1> form = std::make_unique<TForm1>();
    std::unique_ptr<TOpen> dialog = std::make_unique<TOpen>(form.get());
};

const std::string kLoadFailed = std::string("message:") + ProfileText::kLoadFailed;

TEST_F(OpenFormTest, WithNoProfilesTheListIsEmptyAndOnlyCancelWorks)
{
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Загрузка профиля..."));
    // Size and geometry are checked exactly, so any layout change must update these numbers.
    EXPECT_EQ(dialog->size(), QSize(201, 156));
    EXPECT_EQ(dialog->ListBox1->geometry(), QRect(5, 5, 191, 97));
    EXPECT_EQ(dialog->SpeedButton1->text(), QStringLiteral("Открыть"));
    EXPECT_EQ(dialog->SpeedButton2->text(), QStringLiteral("Удалить"));
    EXPECT_EQ(dialog->SpeedButton3->text(), QStringLiteral("Отмена"));
    // Before showing, Open is still enabled. The states are decided only when the dialog is shown
    // and finds no profiles.
    EXPECT_TRUE(dialog->SpeedButton1->isEnabled());

    Show();
    EXPECT_EQ(dialog->ListBox1->count(), 0);
    EXPECT_FALSE(dialog->SpeedButton1->isEnabled());
    EXPECT_FALSE(dialog->SpeedButton2->isEnabled());
    EXPECT_TRUE(dialog->SpeedButton3->isEnabled());

    // Enter, Delete and a double click have nothing to act on.
    QTest::keyClick(dialog->ListBox1, Qt::Key_Return);
    QTest::keyClick(dialog->ListBox1, Qt::Key_Delete);
    QTest::mouseDClick(dialog->ListBox1->viewport(), Qt::LeftButton, {}, QPoint(20, 8));
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_TRUE(env.log.empty());

    // Escape still closes the empty dialog.
    QTest::keyClick(dialog->ListBox1, Qt::Key_Escape);
    EXPECT_FALSE(dialog->isVisible());
}

TEST_F(OpenFormTest, NamesAreSortedAsARussianReaderExpectsWithNothingSelected)
{
    GivenProfiles({"Яна", "Ёжик", "Ева", "анна", "Борис", "Zoe", "Анна"});
    Show();
    // Latin names sort before Cyrillic. Lower-case анна precedes Анна, and Ёжик falls between Ева
    // and Яна rather than after Яна.
    EXPECT_EQ(Names(), (QStringList{"Zoe", "анна", "Анна", "Борис", "Ева", "Ёжик", "Яна"}));
    EXPECT_TRUE(dialog->ListBox1->selectedItems().isEmpty());
    // With nothing selected, the dialog still reports index 0, the first name in sorted order.
    EXPECT_EQ(dialog->SelectedProfileIndex(), 0);
}

TEST_F(OpenFormTest, TheArrowKeysStepFromTheFirstName)
{
    GivenProfiles({"Яна", "Борис", "Вера"});
    struct Row {
        const char* keys;
        std::vector<Qt::Key> pressed;
        const char* chosen;
    };
    // Sorted, the names are Борис, Вера, Яна. With the first name current but not selected, the
    // first arrow key of either direction selects it, and a second Down moves on to Вера.
    const Row rows[] = {
        {"down", {Qt::Key_Down}, "Борис"},
        {"down, down", {Qt::Key_Down, Qt::Key_Down}, "Вера"},
        {"up", {Qt::Key_Up}, "Борис"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.keys);
        // A fresh dialog per row, so each key sequence starts from the state the dialog opens in.
        dialog = std::make_unique<TOpen>(form.get());
        dialog->show();
        QApplication::setActiveWindow(dialog.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
        // The list holds the focus when the dialog becomes active, so keys reach it without a
        // click.
        ASSERT_TRUE(dialog->ListBox1->hasFocus());
        for (Qt::Key key : row.pressed)
            QTest::keyClick(dialog->ListBox1, key);
        ASSERT_EQ(dialog->ListBox1->selectedItems().size(), 1);
        EXPECT_EQ(dialog->ListBox1->selectedItems().front()->text(), QString::fromUtf8(row.chosen));
    }
}

TEST_F(OpenFormTest, OpenWithoutAChoiceLoadsTheFirstNameInOrderAndCloses)
{
    GivenProfiles({"Яна", "Борис"});
    Show();
    QTest::mouseClick(dialog->SpeedButton1, Qt::LeftButton);
    // Sorted order puts Борис before Яна, so Open with nothing chosen loads Борис.
    EXPECT_EQ(form->Edit2->text(), QStringLiteral("Борис"));
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_TRUE(env.log.empty());
}

TEST_F(OpenFormTest, EnterAndDoubleClickLoadTheChosenNameEscapeLoadsNothing)
{
    GivenProfiles({"Яна", "Борис", "Вера"});
    struct Row {
        const char* name;
        std::function<void(TOpen&)> act;
        const char* loaded;
    };
    // Row 1 of the sorted list Борис, Вера, Яна is Вера. Escape and Cancel close without loading,
    // leaving Edit2 as cleared.
    const Row rows[] = {
        {"Enter", [](TOpen& d) { QTest::keyClick(d.ListBox1, Qt::Key_Return); }, "Вера"},
        {"double click",
         [](TOpen& d) {
             const QRect item = d.ListBox1->visualItemRect(d.ListBox1->item(1));
             QTest::mouseDClick(d.ListBox1->viewport(), Qt::LeftButton, {}, item.center());
         },
         "Вера"},
        {"Escape", [](TOpen& d) { QTest::keyClick(d.ListBox1, Qt::Key_Escape); }, ""},
        {"Cancel", [](TOpen& d) { QTest::mouseClick(d.SpeedButton3, Qt::LeftButton); }, ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Edit2 is cleared before every row, so an empty result means nothing was loaded.
        form->Edit2->clear();
        dialog = std::make_unique<TOpen>(form.get());
        Show();
        dialog->ListBox1->setCurrentRow(1);
        row.act(*dialog);
        EXPECT_EQ(form->Edit2->text(), QString::fromUtf8(row.loaded));
        EXPECT_FALSE(dialog->isVisible());
    }
    EXPECT_TRUE(env.log.empty());
}

TEST_F(OpenFormTest, DeletingAsksByNameAndOnlyYesDeletes)
{
    GivenProfiles({"Анна", "Борис"});
    // The file is read before deleting, so the declined attempt can be shown to leave it byte for
    // byte unchanged.
    const std::string before = ReadBytes(UsersFile());
    Show();
    dialog->ListBox1->setCurrentRow(1);
    // No answers are scripted yet, so the confirmation is declined. The question names the
    // profile.
    QTest::keyClick(dialog->ListBox1, Qt::Key_Delete);
    EXPECT_EQ(env.log, EventLog{"confirm:Борис нас покидает?"});
    EXPECT_EQ(ReadBytes(UsersFile()), before);
    EXPECT_EQ(Names(), (QStringList{"Анна", "Борис"}));

    env.log.clear();
    // Two yes answers, one for each deletion below.
    Scripted().answers = {true, true};
    dialog->ListBox1->setCurrentRow(1);
    QTest::mouseClick(dialog->SpeedButton2, Qt::LeftButton);
    EXPECT_EQ(Names(), QStringList{"Анна"});
    // After a deletion nothing is selected, yet Delete stays enabled.
    EXPECT_TRUE(dialog->ListBox1->selectedItems().isEmpty());
    EXPECT_TRUE(dialog->SpeedButton2->isEnabled());

    // Nothing selected: the first name goes; the list is empty and the dialog stays.
    QTest::mouseClick(dialog->SpeedButton2, Qt::LeftButton);
    EXPECT_EQ(env.log, (EventLog{"confirm:Борис нас покидает?", "confirm:Анна нас покидает?"}));
    EXPECT_EQ(dialog->ListBox1->count(), 0);
    EXPECT_FALSE(dialog->SpeedButton1->isEnabled());
    EXPECT_FALSE(dialog->SpeedButton2->isEnabled());
    EXPECT_TRUE(dialog->isVisible());
    // Removing the last profile removes users.dat itself, and no tmp.dat is left beside it.
    EXPECT_FALSE(fs::exists(UsersFile()));
    EXPECT_FALSE(fs::exists(env.ProgramFile("tmp.dat")));
}

TEST_F(OpenFormTest, AFailedListingShowsTheMessageAndClosesTheDialog)
{
    // Twenty-three bytes of 'x' in users.dat cannot be listed. Showing the dialog gives the
    // load-failed message and closes it.
    WriteBytes(UsersFile(), std::string(23, 'x'));
    Show();
    EXPECT_EQ(env.log, EventLog{kLoadFailed});
    EXPECT_FALSE(dialog->isVisible());
}

TEST_F(OpenFormTest, ANameGoneMeanwhileShowsTheMessageChangesNoInputAndCloses)
{
    GivenProfiles({"Анна", "Борис"});
    Show();
    // The file changes after the list was filled. The dialog still lists Анна, and Enter with
    // nothing selected tries to load her.
    GivenProfiles({"Борис"}); // another copy of the program deleted Анна
    form->Edit2->setText(QStringLiteral("как было"));
    QTest::keyClick(dialog->ListBox1, Qt::Key_Return);
    EXPECT_EQ(env.log, EventLog{kLoadFailed});
    // A failed load leaves the main form's input as it was.
    EXPECT_EQ(form->Edit2->text(), QStringLiteral("как было"));
    EXPECT_FALSE(dialog->isVisible());
}

TEST_F(OpenFormTest, AFailedDeletionShowsOneMessageAndClosesTheDialog)
{
    GivenProfiles({"Анна", "Борис"});
    Show();
    // The file disappears after the listing. Answering yes leads to exactly one file-failed
    // message after the confirmation, and then the dialog closes.
    fs::remove(UsersFile()); // gone before the deletion could read it
    Scripted().answers = {true};
    QTest::keyClick(dialog->ListBox1, Qt::Key_Delete);
    EXPECT_EQ(env.log,
              (EventLog{"confirm:Анна нас покидает?", std::string("message:") + ProfileText::kFileFailed}));
    EXPECT_FALSE(dialog->isVisible());
}

} // namespace

/*
 * Drives the name-day window through Qt Test, using a names.dat fixture and a clock fixed at 11
 * December 2026. Each test writes the data first, then builds a fresh TNameDay. It then reads the
 * window's lists, labels and combo boxes, or sends it clicks, typed text, focus changes and
 * context-menu requests. Errors, modal windows and other dialogs are recorded in env.log, so most
 * tests end by checking that nothing unexpected was reported. Items and Selected turn list widgets
 * into QStringLists that gtest compares directly and prints through PrintTo.
 */
#include "nameday/NameDayForm.h"

#include "app/main.h"
#include "nameday/NameDayRules.h"
#include "platform/FileIo.h"
#include "platform/TempFolder.h"
#include "platform/services/Clipboard.h"
#include "platform/widgets/DatePanel.h"
#include "platform/widgets/FlatButton.h"
#include "support/NameDaysFixture.h"
#include "support/QtTestSupport.h"

#include <QComboBox>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <ostream>

namespace fs = std::filesystem;

// Readable failures for texts and lists of texts (found by argument-dependent lookup).
void PrintTo(const QString& text, std::ostream* out)
{
    *out << "«" << text.toStdString() << "»";
}

namespace {

// Today is 11 December.
constexpr const char* kData = "11 декабря\tМария, Иван, Анна\n"
                              "12 декабря\tПётр\n"
                              "1 января\tАнна, Антон\n"
                              "7 мая\tАнна\n";

// Collects each row's text in display order, so a whole list compares as one value. An empty list
// gives an empty QStringList.
QStringList Items(const QListWidget* list)
{
    QStringList items;
    for (int row = 0; row < list->count(); ++row)
        items << list->item(row)->text();
    return items;
}

// Returns the texts in the order selectedItems reports them, which need not be row order. The
// tests only ever select one item, so order never matters here.
QStringList Selected(const QListWidget* list)
{
    QStringList items;
    for (const QListWidgetItem* item : list->selectedItems())
        items << item->text();
    return items;
}

// Reports whether a file named suxx.txt exists in the system temp folder. The main-window test
// expects it while the name-day window is modal and expects it gone once the window closes.
bool PlainCopyExists()
{
    return fs::exists(PathFromUtf8(SystemTempFolder() + "suxx.txt"));
}

// Each test gets its own environment, frozen at 14:25:54 on 11 December 2026. That date is why the
// "today" list holds the 11 December names from kData.
class NameDayWindowTest : public ::testing::Test {
protected:
    // The environment supplies the data folder, the event log and the modal hook, so it must exist
    // before any window is built.
    WindowTestEnvironment env{At(2026, 12, 11, 14, 25, 54)};

    // Writes names.dat before constructing the window, because the window reads the file while it
    // is being built. The missing-file test sees the error logged straight after make_unique.
    std::unique_ptr<TNameDay> Open(std::string_view data = kData)
    {
        WriteNameDays(env.folder / "names.dat", data);
        return std::make_unique<TNameDay>();
    }

    // Shown and active, so that the focus moves as the user moves it.
    static void Activate(TNameDay& window)
    {
        // A window that is not active would not move the focus between its boxes as the focus
        // tests expect.
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    // Each character is sent as event text with Key_unknown, so Cyrillic letters reach the line
    // edit as typed text instead of key codes.
    static void Type(QComboBox* combo, const QString& text)
    {
        for (QChar c : text) // typed as a Russian keyboard sends it
            QTest::sendKeyEvent(QTest::Click, combo->lineEdit(), Qt::Key_unknown, QString(c), Qt::NoModifier);
    }

    // A right click as a desktop delivers it: the press, then the request for the menu.
    static void RightClick(QListWidget* list, QPoint at)
    {
        // The press comes first so the list can update its selection and focus. Only then does the
        // context request open PopupMenu1. The request carries both the viewport position and its
        // global position.
        QTest::mouseClick(list->viewport(), Qt::RightButton, Qt::NoModifier, at);
        QContextMenuEvent request(QContextMenuEvent::Mouse, at, list->viewport()->mapToGlobal(at));
        QApplication::sendEvent(list->viewport(), &request);
    }

    // Clicks the centre of the action's rectangle inside the open menu. The menu must be closed
    // afterwards, so a command that left the menu open fails here.
    static void Choose(TNameDay& window, QAction* command)
    {
        ASSERT_TRUE(window.PopupMenu1->isVisible());
        QTest::mouseClick(window.PopupMenu1, Qt::LeftButton, Qt::NoModifier,
                          window.PopupMenu1->actionGeometry(command).center());
        EXPECT_FALSE(window.PopupMenu1->isVisible());
    }

    // Sets both edit texts directly, without focusing the boxes, so the prompt-clearing focus
    // handling never runs. The search is started with BitBtn1, and its dates land in ListBox4.
    static void SearchCommonDates(TNameDay& window, const QString& first, const QString& second)
    {
        window.dxfComboBox1->setEditText(first);
        window.dxfComboBox2->setEditText(second);
        QTest::mouseClick(window.BitBtn1, Qt::LeftButton);
    }
};

TEST_F(NameDayWindowTest, GreetingNamesTodaysNamesCentredUnderTheFirstLine)
{
    // Each row gives a data file and the greeting that Label2 must show for 11 December. A day
    // with no names, or names only on other days, gives an empty greeting.
    struct Row {
        const char* what;
        const char* data;
        QString greeting;
    } rows[] = {
        {"three names", kData, QStringLiteral("Мария, Иван и Анна")},
        {"one name alone", "11 декабря\tАнна\n", QStringLiteral("Анна")},
        {"a day without names", "12 декабря\tПётр\n", QString()},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // A fresh window per row, because names.dat is rewritten before each construction.
        auto window = Open(row.data);
        EXPECT_EQ(window->Label2->text(), row.greeting);
        // Doubled centres (2·x + width) avoid halving. For example, x=10 and width=100 give 120
        // (centre 60). A tolerance of 2 allows one pixel of rounding in the real centre.
        const int centre1 = window->Label1->x() * 2 + window->Label1->width();
        const int centre2 = window->Label2->x() * 2 + window->Label2->width();
        EXPECT_LE(std::abs(centre1 - centre2), 2);
        // The log is never cleared between rows, so this also proves that no earlier row logged
        // anything.
        EXPECT_TRUE(env.log.empty());
    }
}

TEST_F(NameDayWindowTest, AGreetingTooLongForThreeLinesEndsInAnEllipsisWithAllNamesInTheHint)
{
    std::vector<std::string> names;
    std::string line = "11 декабря\t";
    // Eighty-four names, Имя0 to Имя83, all on today's line, give a greeting far longer than three
    // lines of Label2.
    for (int i = 0; i < 84; ++i) {
        names.push_back("Имя" + std::to_string(i));
        line += (i ? ", " : "") + names.back();
    }
    auto window = Open(line + "\n");
    // GreetingText builds the full text that the tooltip must carry. The label shows a prefix of
    // it, with an ellipsis as its last character.
    const QString greeting = QString::fromStdString(GreetingText(names));
    EXPECT_TRUE(window->Label2->text().endsWith(QStringLiteral("…")));
    // chopped(1) drops the ellipsis, so the remaining text must be the start of the full greeting.
    EXPECT_TRUE(greeting.startsWith(window->Label2->text().chopped(1)));
    EXPECT_EQ(window->Label2->toolTip(), greeting);
    // The shortened label must stay inside the window horizontally and end above Label3.
    EXPECT_GE(window->Label2->x(), 0);
    EXPECT_LE(window->Label2->geometry().right(), window->width());
    EXPECT_LE(window->Label2->geometry().bottom(), window->Label3->y());
}

TEST_F(NameDayWindowTest, SearchesByDateAndByName)
{
    auto window = Open();
    // ListBox3 holds today's names sorted. ListBox1 holds every distinct name in the file, sorted,
    // with Анна listed once although it appears on three days.
    EXPECT_EQ(Items(window->ListBox3), (QStringList{"Анна", "Иван", "Мария"}));
    EXPECT_EQ(Items(window->ListBox1), (QStringList{"Анна", "Антон", "Иван", "Мария", "Пётр"}));
    for (QComboBox* combo : {window->dxfComboBox1, window->dxfComboBox2}) {
        // Both name boxes offer the same five names, sorted like ListBox1.
        ASSERT_EQ(combo->count(), 5);
        EXPECT_EQ(combo->itemText(0), QStringLiteral("Анна"));
    }
    // Until entered, each box shows its prompt text instead of a name.
    EXPECT_EQ(window->dxfComboBox1->currentText(), QStringLiteral("Имя1"));
    EXPECT_EQ(window->dxfComboBox2->currentText(), QStringLiteral("Имя2"));

    // Changing the day spin box inside the date panel re-runs the date search at once. Day 12 with
    // the month left at December gives Пётр.
    window->abfDatePanel1->findChild<QSpinBox*>(QStringLiteral("DayBox"))->setValue(12);
    EXPECT_EQ(Items(window->ListBox3), QStringList{"Пётр"});
    // The month reads as part of a date.
    const QStringList months = window->abfDatePanel1->monthNames();
    ASSERT_EQ(months.size(), 12);
    EXPECT_EQ(months.front(), QStringLiteral("Января"));
    EXPECT_EQ(months[4], QStringLiteral("Мая"));
    EXPECT_EQ(months.back(), QStringLiteral("Декабря"));
    EXPECT_EQ(window->abfDatePanel1->monthBox()->currentText(), QStringLiteral("Декабря"));

    // A left click on Анна fills ListBox2 with her dates in the order they appear in the file, not
    // in calendar order.
    const QListWidgetItem* anna = window->ListBox1->item(0);
    QTest::mouseClick(window->ListBox1->viewport(), Qt::LeftButton, Qt::NoModifier,
                      window->ListBox1->visualItemRect(anna).center());
    EXPECT_EQ(Items(window->ListBox2), (QStringList{"11 декабря", "1 января", "7 мая"}));
    EXPECT_TRUE(env.log.empty());
}

TEST_F(NameDayWindowTest, TheMainWindowOpensAFreshWindowEveryTime)
{
    // The main form opens the name-day window from SpeedButton7. The window is shown modally
    // through the global NameDay pointer.
    TForm1 form;
    WriteNameDays(env.folder / "names.dat", kData);
    std::vector<QStringList> shown;
    // The hook runs while the dialog is modal, the only moment the window and its temp copy exist.
    // It records today's list for each opening.
    env.onModal = [&](QDialog& dialog) {
        ASSERT_EQ(&dialog, NameDay.data());
        ASSERT_TRUE(PlainCopyExists());
        shown.push_back(Items(NameDay->ListBox3));
    };
    QTest::mouseClick(form.SpeedButton7, Qt::LeftButton);
    // The copy is gone between the two openings, so each opening creates and removes its own copy.
    EXPECT_FALSE(PlainCopyExists()) << "the closed window's library copy is gone";
    QTest::mouseClick(form.SpeedButton7, Qt::LeftButton);

    EXPECT_EQ(env.log, (EventLog{"modal:NameDay", "modal:NameDay"}));
    const QStringList today{"Анна", "Иван", "Мария"};
    EXPECT_EQ(shown, (std::vector<QStringList>{today, today}));
    // The global pointer is null once the second window has closed.
    EXPECT_FALSE(NameDay);
    EXPECT_FALSE(PlainCopyExists());
}

TEST_F(NameDayWindowTest, EnteringANameBoxClearsOnlyItsPrompt)
{
    auto window = Open();
    Activate(*window);
    // TabSheet3 holds the two name boxes used for the common-date search.
    window->PageControl1->setCurrentWidget(window->TabSheet3);

    // Mouse, Tab and Backtab entries each clear the prompt of the box entered. Only the prompt is
    // cleared: text the user typed survives leaving and re-entering, and the other box keeps its
    // own state.
    window->dxfComboBox1->setFocus(Qt::MouseFocusReason);
    EXPECT_EQ(window->dxfComboBox1->currentText(), QString());
    Type(window->dxfComboBox1, QStringLiteral("Анна"));
    window->dxfComboBox2->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(window->dxfComboBox2->currentText(), QString());
    window->dxfComboBox1->setFocus(Qt::BacktabFocusReason);
    EXPECT_EQ(window->dxfComboBox1->currentText(), QStringLiteral("Анна"));
}

TEST_F(NameDayWindowTest, TurningToTheCoincidencePageKeepsThePromptUntilTheUserTypes)
{
    auto window = Open();
    Activate(*window);
    // The focus starts on ListBox1 on TabSheet2, so the page change itself must move the focus
    // into the first box.
    window->PageControl1->setCurrentWidget(window->TabSheet2);
    window->ListBox1->setFocus(Qt::MouseFocusReason);
    window->PageControl1->setCurrentWidget(window->TabSheet3);
    ASSERT_EQ(QApplication::focusWidget(), window->dxfComboBox1) << "the page hands its first box the focus";
    // Turning to the page moves the focus without clearing either prompt.
    EXPECT_EQ(window->dxfComboBox1->currentText(), QStringLiteral("Имя1"));
    EXPECT_EQ(window->dxfComboBox2->currentText(), QStringLiteral("Имя2"));

    // Shift sends no text, so the prompt remains. Only a key that carries a character replaces it.
    QTest::keyClick(window->dxfComboBox1, Qt::Key_Shift); // no text: the prompt stays
    EXPECT_EQ(window->dxfComboBox1->currentText(), QStringLiteral("Имя1"));
    QTest::sendKeyEvent(QTest::Click, window->dxfComboBox1, Qt::Key_unknown, QStringLiteral("А"), Qt::NoModifier);
    // The letter replaces the prompt (the box may complete it to a name it knows).
    EXPECT_TRUE(window->dxfComboBox1->currentText().startsWith(QStringLiteral("А")))
        << window->dxfComboBox1->currentText().toStdString();
}

TEST_F(NameDayWindowTest, CommonDatesOfTwoNames)
{
    // One window serves every row. Each search replaces ListBox4's content, so rows cannot leak
    // results into each other.
    auto window = Open();
    struct Row {
        const char* what;
        QString first, second;
        QStringList expected;
    } rows[] = {
        {"the same name in both boxes", "Анна", "Анна", {"11 декабря", "1 января", "7 мая"}},
        {"two names of one day", "Антон", "Анна", {"1 января"}},
        {"no day in common", "Пётр", "Анна", {}},
        {"a name the data lacks", "Ольга", "Анна", {}},
    };
    for (const Row& row : rows) {
        SearchCommonDates(*window, row.first, row.second);
        EXPECT_EQ(Items(window->ListBox4), row.expected) << row.what;
    }
    // None of the searches may log an error, even for the unknown name.
    EXPECT_TRUE(env.log.empty());
}

TEST_F(NameDayWindowTest, CopyAllPutsEveryDateFollowedByCrLfOnTheClipboard)
{
    auto window = Open();
    Activate(*window);
    window->PageControl1->setCurrentWidget(window->TabSheet3);
    // Анна with herself gives three dates, so the copied text can be checked for order and line
    // endings.
    SearchCommonDates(*window, "Анна", "Анна");
    // The right click lands on the middle item. N2 copies every date, not just the one under the
    // pointer, each followed by CR LF, including the last.
    RightClick(window->ListBox4, window->ListBox4->visualItemRect(window->ListBox4->item(1)).center());
    Choose(*window, window->N2);
    EXPECT_EQ(CurrentClipboard().Text(), "11 декабря\r\n1 января\r\n7 мая\r\n");
}

TEST_F(NameDayWindowTest, ARightClickSelectsOnlyAnItemStrictlyUnderThePointer)
{
    auto window = Open();
    Activate(*window);
    window->PageControl1->setCurrentWidget(window->TabSheet3);
    SearchCommonDates(*window, "Анна", "Анна");
    QListWidget* list = window->ListBox4;
    // Rectangles of the first and third items: rows two through four aim at their edges and
    // beyond.
    const QRect first = list->visualItemRect(list->item(0));
    const QRect last = list->visualItemRect(list->item(2));
    struct Row {
        const char* what;
        QPoint at;
        QStringList selected;
        std::string copied;
    } rows[] = {
        {"on the first item", first.center(), {"11 декабря"}, "11 декабря"},
        {"on the top edge of the first item", {first.center().x(), first.top()}, {}, "before"},
        {"below the last item", {last.center().x(), last.bottom() + 6}, {}, "before"},
        {"on the last item", last.center(), {"7 мая"}, "7 мая"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // The clipboard and the selection are reset on every row, so each row proves its own
        // outcome.
        CurrentClipboard().SetText("before");
        // Pre-selecting row 1 shows that a right click replaces the selection, or clears it,
        // instead of adding to it.
        list->setCurrentRow(1); // a selection the click must undo
        RightClick(list, row.at);
        // The right click also gives the list the focus.
        EXPECT_TRUE(list->hasFocus());
        EXPECT_EQ(Selected(list), row.selected);
        Choose(*window, window->N1);
        EXPECT_EQ(CurrentClipboard().Text(), row.copied);
    }
}

TEST_F(NameDayWindowTest, WithoutNamesDatTheErrorIsShownAndTheWindowStillBuilt)
{
    // The fresh environment's folder has no names.dat, so the constructor must report it.
    ASSERT_FALSE(fs::exists(env.folder / "names.dat"));
    auto window = std::make_unique<TNameDay>();
    // The error is shown once during construction, and the window is still complete: empty lists,
    // no greeting, all three pages and its title.
    EXPECT_EQ(env.log, EventLog{"error:Файл не найден: «names.dat»"});
    EXPECT_EQ(window->ListBox3->count(), 0);
    EXPECT_EQ(window->ListBox1->count(), 0);
    EXPECT_EQ(window->Label2->text(), QString());
    EXPECT_EQ(window->PageControl1->count(), 3);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Именины"));

    env.log.clear();
    // A search needs the file again and repeats the same error instead of failing silently.
    SearchCommonDates(*window, "Анна", "Анна");
    EXPECT_EQ(env.log, EventLog{"error:Файл не найден: «names.dat»"});
}

} // namespace

// The horoscope window: the sign file chosen by the birth date, decoded, shown on the pages by
// line number, and its plain copy gone again.
#include "data/Horo.h"

#include "app/main.h"
#include "platform/widgets/Label3D.h"
#include "platform/widgets/MultiRowTabWidget.h"
#include "support/QtTestSupport.h"
#include "tools/DataFileBuilder.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

// Line n reads "Ключ n<tab>Значение n"; entry 24 has separators to break.
std::string NumberedSource(int lines)
{
    std::string text;
    for (int n = 1; n <= lines; ++n) {
        const std::string value =
            n == kSeductionEntry ? std::string("Улыбнитесь; шутите: всё. Готово.") : "Значение " + std::to_string(n);
        text += "Ключ " + std::to_string(n) + "\t" + value + "\n";
    }
    return text;
}

class HoroscopeWindowTest : public ::testing::Test {
protected:
    // Data is created before any test writes a sign file. The default birth date, 23.8, is the one
    // 621 expects to show as Лев.
    HoroscopeWindowTest()
    {
        fs::create_directories(env.folder / "Data");
        BornOn(23, 8); // a Lion
    }
    // CurrentProfile is global, so it is reset here to keep one test's birth date out of the next
    // test.
    ~HoroscopeWindowTest() override { CurrentProfile = ProfileRecord{}; }

    static void BornOn(int day, int month)
    {
        // The whole record is reset before the date is set, so no field from an earlier call is
        // carried over. The year stays 1980 for every row.
        CurrentProfile = ProfileRecord{};
        CurrentProfile.Year = 1980;
        CurrentProfile.Month = static_cast<std::uint16_t>(month);
        CurrentProfile.Day = static_cast<std::uint16_t>(day);
    }

    // A scrambled sign file in the program's Data folder, made from UTF-8 source text.
    void WriteSignFile(const std::string& name, const std::string& source)
    {
        // The scrambled file goes into Data, while the plain copy the window decodes would appear
        // directly in env.folder, which 636 and 703 check is gone.
        WriteBytes(env.folder / "Data" / name, ScrambleSource(source, kSignFileKey, name));
    }

    QString Caption(const THoroscop& window, int label) const
    {
        const QLabel* found = window.findChild<QLabel*>(QStringLiteral("Label%1").arg(label));
        // A missing label yields a marker text instead of a null dereference, so the failing
        // comparison prints which label was missing.
        return found ? found->text() : QStringLiteral("<no Label%1>").arg(label);
    }

    WindowTestEnvironment env{At(2026, 12, 11, 9, 0, 0)};
};

TEST_F(HoroscopeWindowTest, EachControlShowsTheValueOfItsLine)
{
    WriteSignFile("Lev.dat", NumberedSource(30));
    THoroscop window;
    window.show();

    // gtest streams the message only when the check fails, so front() is called only on a
    // non-empty log.
    EXPECT_TRUE(env.log.empty()) << env.log.front();
    EXPECT_EQ(window.dxfLabel1->text(), QStringLiteral("Лев"));
    struct Row {
        int label;
        int line;
    };
    const Row labels[] = {{13, 2},  {18, 7},  {24, 13}, {25, 14}, {29, 18}, {30, 19},
                          {33, 22}, {34, 23}, {36, 25}, {37, 26}, {38, 27}, {39, 28}, {40, 29}};
    for (const Row& row : labels)
        EXPECT_EQ(Caption(window, row.label), QStringLiteral("Значение %1").arg(row.line)) << "Label" << row.label;
    // Each ';' and ':' is followed by a line break and each '.' by two. So "всё. Готово." becomes
    // "всё.\n\n Готово.\n\n", with the spaces of the source kept at the start of the next line.
    EXPECT_EQ(Caption(window, 35), QStringLiteral("Улыбнитесь;\n шутите:\n всё.\n\n Готово.\n\n"));
    const std::pair<QPlainTextEdit*, int> memos[] = {
        {window.Memo1, 15}, {window.Memo2, 16}, {window.Memo3, 20}, {window.Memo4, 21}, {window.Memo5, 17}};
    for (const auto& [memo, line] : memos)
        EXPECT_EQ(memo->toPlainText(), QStringLiteral("Значение %1").arg(line)) << memo->objectName().toStdString();
    // SignLines is indexed from 1, matching the line numbers.
    EXPECT_EQ(window.SignLines[1], "Значение 1") << "line 1 is read though not shown";
    EXPECT_FALSE(fs::exists(env.folder / "Lev.dat")) << "the plain copy is deleted";
    EXPECT_TRUE(fs::exists(env.folder / "Data" / "Lev.dat"));
}

TEST_F(HoroscopeWindowTest, MinimizingAndRestoringKeepsEachPageOnce)
{
    WriteSignFile("Lev.dat", NumberedSource(30));
    THoroscop window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.showMinimized();
    // The short waits let the window-state changes be processed before the next step.
    QTest::qWait(20);
    window.showNormal();
    QTest::qWait(20);
    // Each memo still holds exactly its one line, so restoring did not add the text a second time.
    EXPECT_EQ(window.Memo1->toPlainText(), QStringLiteral("Значение 15"));
    EXPECT_EQ(window.Memo4->toPlainText(), QStringLiteral("Значение 21"));
    EXPECT_TRUE(env.log.empty());
}

TEST_F(HoroscopeWindowTest, TheBirthDayAndMonthChooseTheSignAndItsFile)
{
    // Each file says which it is: "файл 1" for Oven.dat and so on.
    const char* const files[] = {"Oven.dat", "Telets.dat", "Twins.dat",    "Rak.dat",     "Lev.dat",     "Deva.dat",
                                 "Vesi.dat", "Scorpion.dat", "Strelets.dat", "Kozerog.dat", "Vodoley.dat", "Ribi.dat"};
    for (int i = 0; i < 12; ++i)
        WriteSignFile(files[i], "Знак\t-\nДата\tфайл " + std::to_string(i + 1) + "\n");
    struct Row {
        int day, month;
        const char* sign;
        const char* fileSaysItIs;
    };
    // The rows sit on sign boundaries: 20.4/21.4, 23.8/24.8 and 21.12/22.12. 1.1 checks that
    // Козерог runs across the year's end, and 29.2 checks a leap day.
    const Row rows[] = {
        {20, 4, "Овен", "файл 1"},     {21, 4, "Телец", "файл 2"},    {23, 8, "Лев", "файл 5"},
        {24, 8, "Дева", "файл 6"},     {21, 12, "Стрелец", "файл 9"}, {22, 12, "Козерог", "файл 10"},
        {1, 1, "Козерог", "файл 10"},  {29, 2, "Рыбы", "файл 12"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.day) + "." + std::to_string(row.month));
        BornOn(row.day, row.month);
        // The window is built inside the loop, so each row reads its file again with the date just
        // set.
        THoroscop window;
        window.show();
        EXPECT_EQ(window.dxfLabel1->text().toStdString(), row.sign);
        EXPECT_EQ(Caption(window, 13).toStdString(), row.fileSaysItIs);
    }
    EXPECT_TRUE(env.log.empty());
}

TEST_F(HoroscopeWindowTest, AShortFileLeavesTheLaterPlacesEmpty)
{
    WriteSignFile("Lev.dat", NumberedSource(3));
    THoroscop window;
    window.show();
    EXPECT_EQ(Caption(window, 13), QStringLiteral("Значение 2"));
    EXPECT_EQ(Caption(window, 14), QStringLiteral("Значение 3"));
    for (int label : {15, 24, 25, 29, 30, 33, 35, 40})
        EXPECT_EQ(Caption(window, label), QString()) << "Label" << label;
    for (QPlainTextEdit* memo : {window.Memo1, window.Memo2, window.Memo3, window.Memo4, window.Memo5})
        EXPECT_EQ(memo->toPlainText(), QString()) << memo->objectName().toStdString();
}

TEST_F(HoroscopeWindowTest, AMissingSignFileIsReportedAndLeavesNoPlainCopy)
{
    // No sign file is written for this test.
    THoroscop window;
    window.show();
    ASSERT_EQ(env.log.size(), 1u);
    // rfind with position 0 matches only at the start, so this is a starts-with check on the error
    // text.
    EXPECT_EQ(env.log.front().rfind("error:Файл не найден", 0), 0u) << env.log.front();
    EXPECT_NE(env.log.front().find("Lev.dat"), std::string::npos);
    EXPECT_FALSE(fs::exists(env.folder / "Lev.dat"));
    // The sign still comes from the birth date even though its file is missing.
    EXPECT_EQ(window.dxfLabel1->text(), QStringLiteral("Лев"));
    for (int label : {13, 18, 24, 25, 29, 30, 33, 40})
        EXPECT_EQ(Caption(window, label), QString()) << "Label" << label << ": no value, not a control's name";
}

TEST_F(HoroscopeWindowTest, TheMemosOpenAtTheirFirstLine)
{
    std::string source = NumberedSource(30);
    std::string traits = "Черты\t";
    for (int i = 1; i <= 60; ++i)
        traits += "Черта номер " + std::to_string(i) + ". ";
    source.replace(source.find("Ключ 20\tЗначение 20"), std::string("Ключ 20\tЗначение 20").size(), traits);
    WriteSignFile("Lev.dat", source);
    THoroscop window;
    window.show();
    // Page 7 is shown and events are processed so that the memos get sizes and scroll ranges. The
    // ASSERT then makes sure the text really scrolls, so that a scroll value of 0 means something.
    window.PageControl1->setCurrentIndex(7);
    QApplication::processEvents();
    ASSERT_GT(window.Memo3->verticalScrollBar()->maximum(), 0) << "the text must be longer than the memo";
    EXPECT_EQ(window.Memo3->verticalScrollBar()->value(), 0);
    EXPECT_EQ(window.Memo3->textCursor().position(), 0);
}

TEST_F(HoroscopeWindowTest, ARightClickOnAMemoSaysNoCopyExceptOnTheSecond)
{
    WriteSignFile("Lev.dat", NumberedSource(30));
    THoroscop window;
    window.show();
    auto press = [](QPlainTextEdit* memo, Qt::MouseButton button, Qt::MouseButtons held) {
        // Sent straight to the memo: the window system would also open its context menu.
        QMouseEvent event(QEvent::MouseButtonPress, QPointF(5, 5), memo->viewport()->mapToGlobal(QPointF(5, 5)),
                          button, held, Qt::NoModifier);
        QApplication::sendEvent(memo->viewport(), &event);
    };
    struct Row {
        QPlainTextEdit* memo;
        Qt::MouseButton button;
        Qt::MouseButtons held;
        EventLog expected;
    };
    // Memo4's row shows that a left press with the right button held also counts. Memo2 never
    // shows the message, and a plain left press shows it on no memo.
    const Row rows[] = {
        {window.Memo1, Qt::RightButton, Qt::RightButton, {"message:No Copy!!!"}},
        {window.Memo3, Qt::RightButton, Qt::RightButton, {"message:No Copy!!!"}},
        {window.Memo4, Qt::LeftButton, Qt::LeftButton | Qt::RightButton, {"message:No Copy!!!"}},
        {window.Memo5, Qt::RightButton, Qt::RightButton, {"message:No Copy!!!"}},
        {window.Memo2, Qt::RightButton, Qt::RightButton, {}},
        {window.Memo1, Qt::LeftButton, Qt::LeftButton, {}},
    };
    for (const Row& row : rows) {
        // Cleared for each row, so each comparison sees only that row's press.
        env.log.clear();
        press(row.memo, row.button, row.held);
        EXPECT_EQ(env.log, row.expected) << row.memo->objectName().toStdString();
    }
}

TEST_F(HoroscopeWindowTest, AKeyInAnyMemoAsksToReadAndThenWorksAsUsual)
{
    WriteSignFile("Lev.dat", NumberedSource(30));
    THoroscop window;
    window.show();
    const std::string justRead = "message:Зачем, что-то печатать!!! Просто читайте и наслаждайтесь!!! ;)";
    for (QPlainTextEdit* memo : {window.Memo1, window.Memo2, window.Memo3, window.Memo4, window.Memo5}) {
        SCOPED_TRACE(memo->objectName().toStdString());
        env.log.clear();
        // Starting at the first position makes the move caused by End visible in the check at 772.
        memo->moveCursor(QTextCursor::Start);
        QTest::keyClick(memo, Qt::Key_End);
        QTest::keyClick(memo, Qt::Key_Shift);
        QTest::keyClick(memo, Qt::Key_X);
        // End, Shift and X each log the message once, including Shift on its own.
        EXPECT_EQ(env.log, (EventLog{justRead, justRead, justRead}));
        // The end of the text is its length, so End still moved the cursor after the message.
        EXPECT_EQ(memo->textCursor().position(), memo->toPlainText().size()) << "End still moved the cursor";
        // The text still starts with its original word, so X was not inserted at the cursor.
        EXPECT_EQ(memo->toPlainText().left(8), QStringLiteral("Значение")) << "the text is not typed into";
    }
}

} // namespace

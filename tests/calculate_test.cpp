/*
 * Tests the main window's calculate command and the result window's buttons by driving the widgets
 * as a user would. CalculateTest types a person named Ivan into the main window's fields and
 * clicks the calculate button. The tests then read the shared CurrentCalcState, CurrentProfile and
 * the result window's labels. WindowTestEnvironment fixes today's date and records modal openings,
 * beeps, messages and opened files in env.log, so each test compares that log with what it
 * expects. Tests of the diagnosis, chart and horoscope buttons set env.onModal to inspect the
 * fresh window while it is running modally.
 */
#include "app/main.h"

#include "calc/Analyz.h"
#include "calc/PersonInput.h"
#include "calc/Unit2.h"
#include "chart/aboutbio.h"
#include "data/Horo.h"
#include "platform/services/Clipboard.h"
#include "platform/widgets/FlatButton.h"
#include "platform/widgets/Hints.h"
#include "support/QtTestSupport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <QTest>
#include <gtest/gtest.h>

#include <chrono>
#include <memory>

namespace {

// The exact text that calculating the person TypeIvan enters produces on the fixed date. Changing
// any value TypeIvan sets, or the date, changes this text. The figures use a comma as the decimal
// separator.
const char* const kIvanDiagnosis =
    "Итак, уважаемый Иван,"
    " у вас завышен индекс массы - это значит, что у вас большой риск сердечно-сосудистых заболеваний, советовал бы "
    "вам похудеть."
    " Интеллектуальный биоритм у вас хороший - я бы порекомендовал в этот день заниматься глубоким умственным трудом"
    " и эмоциональный биоритм у вас хороший - вы можете свободно проявлять свои эмоции"
    ", а вот физический биоритм к сожелению плохой - я бы не рекомендовал в этот день сильно переутруждать себя "
    "физически."
    " Кстати, у вас масса выше нормы - вам надо бы похудеть на 5,659 кг."
    " Судя по плотности, становится понятно, что утонуть вам будет просто."
    " Вы, наверно, умный, ведь масса вашего мозга больше стандартной."
    " Ну и ещё одно: если вас запихнуть в герметично закрытую комнату 1*1*1 м, и вы не будете пытаться из неё "
    "выбраться, то воздуха вам хватит на 12,5"
    " часов, а если будете пытаться, то и вовсе на 37,2 мин.";

// env is declared first, so it is constructed before form and window and destroyed after them.
class CalculateTest : public ::testing::Test {
protected:
    WindowTestEnvironment env{At(2026, 12, 11, 14, 25, 54)};
    std::unique_ptr<TForm1> form = std::make_unique<TForm1>();
    std::unique_ptr<Tresult> window = std::make_unique<Tresult>();

    // DiagnosisText is set to "before" so that a test can tell whether a calculation overwrote it.
    // The validation test relies on this value staying unchanged.
    CalculateTest()
    {
        result = window.get();
        CurrentCalcState = CalcState{};
        CurrentCalcState.DiagnosisText = "before";
    }
    // The destructor body runs before window is freed, so the global result never points at a
    // destroyed window.
    ~CalculateTest() override { result = nullptr; }

    // Ivan was born 10000 days before the test's today.
    void TypeIvan()
    {
        // The first test expects DaysLived to equal the 10000 used here.
        const auto birth = DaysBefore(env.clock.Now(), 10000);
        for (QChar c : QStringLiteral("Иван")) // typed as a Russian keyboard sends it
            QTest::sendKeyEvent(QTest::Click, form->Edit2, Qt::Key_unknown, QString(c), Qt::NoModifier);
        QTest::keyClicks(form->Edit1, QString::number(static_cast<unsigned>(birth.day())));
        // The combo box index is the month minus one, so a May birth selects index 4.
        form->ComboBox1->setCurrentIndex(static_cast<int>(static_cast<unsigned>(birth.month())) - 1);
        QTest::keyClicks(form->Edit3, QString::number(static_cast<int>(birth.year())));
        form->TrackBar2->setValue(180);
        form->TrackBar1->setValue(80);
        // This click checks CheckBox1. The "no sex" validation row unchecks it and expects the
        // choose-sex message, and a full calculation then gives Sex 'M'.
        QTest::mouseClick(form->CheckBox1, Qt::LeftButton);
    }

    void Calculate() { QTest::mouseClick(form->SpeedButton1, Qt::LeftButton); }

    // Line does not check for null, unlike the loop in the first test, so it only suits labels
    // that are known to exist.
    QString Line(const char* label) const { return window->ResultLabel(label)->text(); }
};

TEST_F(CalculateTest, IvanFillsAllNineteenLinesAndTheDiagnosis)
{
    TypeIvan();
    Calculate();
    // Exactly one entry is expected: the result window opened modally once, with no beep or
    // message.
    EXPECT_EQ(env.log, EventLog{"modal:result"});
    EXPECT_EQ(CurrentCalcState.DaysLived, 10000);
    EXPECT_EQ(CurrentCalcState.DiagnosisText, kIvanDiagnosis);
    EXPECT_EQ(CurrentProfile.Name.Text(), "Иван");
    EXPECT_EQ(CurrentProfile.Sex, 'M');
    EXPECT_EQ(Line("Label2"), QStringLiteral(" Итак, вы живёте 10000 дней"));
    EXPECT_TRUE(Line("Label1").startsWith(QStringLiteral(" Родились вы в")));
    EXPECT_TRUE(Line("Label17").startsWith(QStringLiteral(" По знаку зодиака вы - ")));
    for (const char* name : {"Label1",  "Label2",  "Label3",  "Label4",  "Label5",  "Label6",  "Label7",
                             "Label8",  "Label9",  "Label10", "Label11", "Label12", "Label13", "Label14",
                             "Label15", "Label16", "Label17", "Label18", "Label19"}) {
        QLabel* label = window->ResultLabel(name);
        ASSERT_NE(label, nullptr) << name;
        EXPECT_FALSE(label->text().isEmpty()) << name;
        EXPECT_EQ(label->x(), 8) << name;
        // Every line must be readable whole inside the window.
        EXPECT_LE(label->geometry().right(), window->width()) << name;
    }
    // The comma of a Russian desktop in the figures.
    EXPECT_EQ(Line("Label4"), QStringLiteral(" Ваш интеллектуальный биоритм - 0,18"));
    EXPECT_EQ(Line("Label5"), QStringLiteral(" Ваш эмоциональный биоритм - 0,78"));
    EXPECT_EQ(Line("Label6"), QStringLiteral(" Ваш физический биоритм - -0,97"));
    EXPECT_EQ(window->ResultLabel("Label2")->y(), 2);
    EXPECT_EQ(window->ResultLabel("Label16")->y(), 299);
}

// Each row spoils one field of an otherwise valid Ivan, calculates, and then puts every field back
// before the next row runs.
TEST_F(CalculateTest, EachValidationFailureShowsItsOneMessageAndNothingIsCalculated)
{
    using namespace ValidationText;
    struct Row {
        const char* name;
        std::function<void(TForm1&)> spoil;
        EventLog expected;
    };
    const Row rows[] = {
        {"no day", [](TForm1& f) { f.Edit1->clear(); }, {"beep", std::string("info:") + kEnterBirthDate}},
        {"no month", [](TForm1& f) { f.ComboBox1->setCurrentIndex(-1); },
         {"beep", std::string("info:") + kEnterBirthDate}},
        {"day not a number", [](TForm1& f) { f.Edit1->setText("zz"); },
         {"beep", std::string("info:") + kBadDateFormat}},
        {"31 February",
         [](TForm1& f) {
             // Index 1 is February, which has no 31st day.
             f.Edit1->setText("31");
             f.ComboBox1->setCurrentIndex(1);
         },
         {"beep", std::string("info:") + kDateMistake}},
        {"born tomorrow",
         [](TForm1& f) {
             // This is 12 December 2026, one day after the fixed date.
             f.Edit1->setText("12");
             f.ComboBox1->setCurrentIndex(11);
             f.Edit3->setText("2026");
         },
         {"beep", std::string("info:") + kDateMistake}},
        {"131 years", [](TForm1& f) { f.Edit3->setText("1895"); }, {"beep", std::string("info:") + kTooOld}},
        {"no name", [](TForm1& f) { f.Edit2->clear(); }, {"beep", std::string("info:") + kEnterName}},
        {"no sex", [](TForm1& f) { f.CheckBox1->setChecked(false); }, {std::string("info:") + kChooseSex}},
    };
    TypeIvan();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TForm1& f = *form;
        // The fields are saved before spoil so that each row starts from the same valid input.
        const QString day = f.Edit1->text(), year = f.Edit3->text(), name = f.Edit2->text();
        const int month = f.ComboBox1->currentIndex();
        row.spoil(f);
        // Clearing the log leaves only this calculation's entries to compare. The "no sex" row
        // expects no beep, unlike the others.
        env.log.clear();
        Calculate();
        EXPECT_EQ(env.log, row.expected);
        EXPECT_EQ(CurrentCalcState.DiagnosisText, "before");
        EXPECT_TRUE(window->ResultLabel("Label2")->text().isEmpty());
        f.Edit1->setText(day);
        f.Edit3->setText(year);
        f.Edit2->setText(name);
        f.ComboBox1->setCurrentIndex(month);
        // The check box is re-checked unconditionally, because only the "no sex" row unchecks it.
        f.CheckBox1->setChecked(true);
    }
}

TEST_F(CalculateTest, DiagnosisButtonOpensAFreshWindowThatShowsTheText)
{
    TypeIvan();
    Calculate();
    TAnalys* seen = nullptr;
    QString shown;
    env.onModal = [&](QDialog& dialog) {
        seen = Analys.data();
        EXPECT_EQ(seen, &dialog);
        dialog.show();
        shown = seen->Label1->text();
    };
    // A parentless long-lived instance sits in Analys so the test can show that the click makes a
    // fresh window and then restores the name. It is deleted by hand at the end.
    QPointer<TAnalys> longLived = new TAnalys();
    Analys = longLived;
    QTest::mouseClick(window->SpeedButton2, Qt::LeftButton);
    EXPECT_NE(seen, nullptr);
    EXPECT_NE(seen, longLived.data());
    EXPECT_EQ(shown.toStdString(), kIvanDiagnosis);
    EXPECT_EQ(Analys.data(), longLived.data()) << "the name points back at the instance it replaced";
    EXPECT_EQ(window->findChildren<TAnalys*>().size(), 0) << "the fresh window is destroyed";
    delete longLived.data();
}

TEST_F(CalculateTest, CopyPutsTheWholeDiagnosisOnTheClipboard)
{
    TypeIvan();
    Calculate();
    // The appended tail makes the text longer than the label can show, so the clipboard must
    // receive the state's full text rather than what the label displays.
    CurrentCalcState.DiagnosisText += std::string(" Хвост, которого окно уже не показывает.") + kIvanDiagnosis;
    TAnalys diagnosis;
    diagnosis.show();
    ASSERT_GT(diagnosis.Label1->heightForWidth(diagnosis.Label1->width()), diagnosis.Label1->height())
        << "the text is longer than the label can show";
    QTest::mouseClick(diagnosis.SpeedButton2, Qt::LeftButton);
    EXPECT_EQ(CurrentClipboard().Text(), CurrentCalcState.DiagnosisText);
}

TEST_F(CalculateTest, TheRhythmsButtonOpensAFreshChartWithTheBalloonsOffMeanwhile)
{
    TypeIvan();
    Calculate();
    // Form1 points at the fixture's form only for this test and is cleared at its end, so the
    // global never outlives form.
    Form1 = form.get();
    for (const bool balloonsOn : {true, false}) {
        SCOPED_TRACE(balloonsOn ? "balloons on" : "balloons off");
        form->DanHint1->setHintActive(balloonsOn);
        TBio* seen = nullptr;
        // balloonsDuring starts true, so the check on it fails if the modal callback never runs.
        bool balloonsDuring = true;
        env.onModal = [&](QDialog& dialog) {
            seen = Bio.data();
            EXPECT_EQ(seen, &dialog);
            EXPECT_EQ(dialog.parent(), window.get());
            balloonsDuring = form->DanHint1->hintActive();
        };
        QTest::mouseClick(window->SpeedButton4, Qt::LeftButton);
        EXPECT_NE(seen, nullptr);
        EXPECT_FALSE(balloonsDuring);
        EXPECT_EQ(form->DanHint1->hintActive(), balloonsOn) << "restored as it was";
        EXPECT_FALSE(Bio) << "the fresh window is gone and the name points back";
        EXPECT_EQ(window->findChildren<TBio*>().size(), 0);
    }
    Form1 = nullptr;
}

TEST_F(CalculateTest, TheSignButtonOpensAFreshHoroscope)
{
    TypeIvan();
    Calculate();
    THoroscop* seen = nullptr;
    env.onModal = [&](QDialog& dialog) {
        seen = Horoscop.data();
        EXPECT_EQ(seen, &dialog);
    };
    QTest::mouseClick(window->SpeedButton5, Qt::LeftButton);
    EXPECT_NE(seen, nullptr);
    // The first entry comes from Calculate; the second is the horoscope opening.
    EXPECT_EQ(env.log, (EventLog{"modal:result", "modal:Horoscop"}));
    EXPECT_FALSE(Horoscop);
    EXPECT_EQ(window->findChildren<THoroscop*>().size(), 0);
}

// Calculating twice checks that focus returns to SpeedButton1 on the second opening, even though
// the first opening left it on SpeedButton3.
TEST_F(CalculateTest, EachOpeningStartsOnUgu)
{
    // The modal runner of the tests does not show the window: show it as the real loop does.
    env.onModal = [&](QDialog& dialog) {
        dialog.show();
        EXPECT_EQ(dialog.focusWidget(), window->SpeedButton1);
        window->SpeedButton3->setFocus(); // the user tabs on before closing
        dialog.hide();
    };
    TypeIvan();
    Calculate();
    Calculate();
    EXPECT_EQ(env.log, (EventLog{"modal:result", "modal:result"}));
}

// No person is typed or calculated; the help button works on the empty window.
TEST_F(CalculateTest, HelpOpensTheHelpFileMaximized)
{
    QTest::mouseClick(window->SpeedButton3, Qt::LeftButton);
    EXPECT_EQ(env.log, EventLog{"open:help.chm maximized"});
}

} // namespace

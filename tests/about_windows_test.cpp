// The about, thanks, advisers and picture windows.
#include "extras/MyFoto.h"
#include "extras/Thanks.h"
#include "extras/ThanksBox.h"
#include "extras/aboutmenu.h"

#include "app/main.h"
#include "platform/widgets/BorderlessWindow.h"
#include "platform/widgets/ColorButton.h"
#include "platform/widgets/FlatButton.h"
#include "platform/widgets/Label3D.h"
#include "platform/widgets/ScrollingCredits.h"
#include "support/QtTestSupport.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// env supplies the program folder, a fixed clock and the log in which dialogs, modal windows and
// shell opens are recorded.
class AboutWindowsTest : public ::testing::Test {
  protected:
    // Writes the Mach key of ortavi.ini with CRLF line ends, replacing any earlier file.
    void WriteCounter(const char* value)
    {
        WriteBytes(env.folder / "ortavi.ini", std::string("[Ortavi]\r\nMach=") + value + "\r\n");
    }

    WindowTestEnvironment env{At(2026, 12, 11, 9, 0, 0)};
};

// Each TAboutBox reads the counter when it is built. The inner blocks destroy each box before the
// next value is written, so each box is checked against the value present at its own construction.
TEST_F(AboutWindowsTest, AboutShowsTheCounterAsStoredAtEachOpening)
{
    {
        TAboutBox about;
        // With no ortavi.ini the counter label is empty, not zero.
        EXPECT_EQ(about.Label7->text(), QString()) << "no ortavi.ini";
    }
    WriteCounter("7");
    {
        TAboutBox about;
        EXPECT_EQ(about.Label7->text(), QStringLiteral("7"));
    }
    WriteCounter("8");
    TAboutBox about;
    EXPECT_EQ(about.Label7->text(), QStringLiteral("8"));
    EXPECT_EQ(about.Version->text(), QStringLiteral("Version 6.04 (Build 231)"));
    EXPECT_EQ(about.dxfLabel2->text(), QStringLiteral("27.06.2004"));
    EXPECT_EQ(about.dxfLabel1->text(), QStringLiteral("ORTAVI"));
    EXPECT_EQ(about.Label13->text(), QStringLiteral("Помощь будет оценена по достоинству!!! ;)"));
    EXPECT_EQ(about.Label10->text(), QStringLiteral("Или сюда:"));
    EXPECT_EQ(about.Comments->text(), QString());
    EXPECT_EQ(about.windowTitle(), QStringLiteral("О программе..."));
    EXPECT_EQ(about.size(), QSize(643, 411));
    // The window is shaped by a mask that leaves its top-left corner out.
    EXPECT_FALSE(about.mask().contains(QPoint(1, 1)));
    EXPECT_TRUE(about.abfCredits1->isScrolling());
    EXPECT_EQ(about.abfCredits1->interval(), 25);
    EXPECT_EQ(about.abfCredits1->entries().front().text, QStringLiteral("Здравствуйте!!!"));
    // Building the window asks nothing and opens nothing.
    EXPECT_TRUE(env.log.empty());
}

TEST_F(AboutWindowsTest, ThePanelEndsWithTheCopyButtonsAndTheContactsSitOnTheWindow)
{
    TAboutBox about;
    for (QWidget* inside : std::initializer_list<QWidget*>{
             about.dxfLabel1, about.Version, about.Comments, about.Label4, about.Label6, about.Label8, about.Label9,
             about.Label10, about.Label11, about.Label12, about.SpeedButton4, about.SpeedButton5, about.SpeedButton6})
        EXPECT_TRUE(about.Panel1->isAncestorOf(inside)) << inside->objectName().toStdString();
    // Each of these must be a direct child of the window, lie wholly inside it, and overlap
    // neither panel nor the OK button.
    for (QWidget* outside : std::initializer_list<QWidget*>{about.Label13, about.Label3, about.SpeedButton1,
                                                           about.Label5, about.SpeedButton2, about.Label2,
                                                           about.SpeedButton3}) {
        SCOPED_TRACE(outside->objectName().toStdString());
        EXPECT_EQ(outside->parentWidget(), &about);
        // In full view on the window: not under a panel or the OK button.
        EXPECT_TRUE(about.rect().contains(outside->geometry()));
        for (QWidget* cover : std::initializer_list<QWidget*>{about.Panel1, about.Panel2, about.dxfColorButton1})
            EXPECT_FALSE(outside->geometry().intersects(cover->geometry())) << cover->objectName().toStdString();
    }
}

TEST_F(AboutWindowsTest, PlaceholdersAreMarkedAndAddressesReserved)
{
    TAboutBox about;
    for (QLabel* account : {about.Label9, about.Label11, about.Label12})
        EXPECT_TRUE(account->text().contains(QStringLiteral("ПРИМЕР"))) << account->text().toStdString();
    for (FlatButton* link : {about.SpeedButton2, about.SpeedButton3})
        EXPECT_TRUE(link->text().contains(QStringLiteral("example.org"))) << link->text().toStdString();
}

TEST_F(AboutWindowsTest, TheNameAsksAndAnswers)
{
    // Dialogs of our own, to answer the question Yes and then No.
    ScriptedDialogs answering(env.log);
    // Answers are used in order: the first question gets Yes, the second No.
    answering.answers = {true, false};
    // SetDialogs returns the dialogs it replaces, which are restored at the end. A failed EXPECT
    // does not return early, so the restore always runs.
    Dialogs* previous = SetDialogs(&answering);
    TAboutBox about;
    about.show();
    QTest::mouseClick(about.dxfLabel1, Qt::LeftButton);
    QTest::mouseClick(about.dxfLabel1, Qt::LeftButton);
    EXPECT_EQ(env.log,
              (EventLog{"confirm:Фо, Интересненькоо?? ;))",
                        "message:Пасибки за Интерес, но тутки ничего нетуть! :(",
                        "confirm:Фо, Интересненькоо?? ;))", "message:Не интересненькоо?? Ща надуюсь ;))"}));
    SetDialogs(previous);
}

TEST_F(AboutWindowsTest, CopyButtonsPutTheirCaptionOnTheClipboard)
{
    TAboutBox about;
    about.show();
    const struct {
        FlatButton* button;
        QLabel* caption;
    } rows[] = {{about.SpeedButton4, about.Label9},
                {about.SpeedButton5, about.Label11},
                {about.SpeedButton6, about.Label12}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.caption->objectName().toStdString());
        // Text different from every caption is put on the clipboard first, so a button that copied
        // nothing would fail the check instead of passing on leftover text.
        QGuiApplication::clipboard()->setText(QStringLiteral("прежнее"));
        QTest::mouseClick(row.button, Qt::LeftButton);
        EXPECT_EQ(QGuiApplication::clipboard()->text(), row.caption->text());
    }
}

// Shell opens are recorded in env.log as "open:" entries in click order rather than carried out.
TEST_F(AboutWindowsTest, LinksGoThroughTheShell)
{
    TAboutBox about;
    about.show();
    QTest::mouseClick(about.SpeedButton1, Qt::LeftButton);
    QTest::mouseClick(about.SpeedButton2, Qt::LeftButton);
    QTest::mouseClick(about.SpeedButton3, Qt::LeftButton);
    EXPECT_EQ(env.log, (EventLog{"open:https://www.example.org/ortavi/messenger/",
                                 "open:mailto:ortavi@example.org", "open:https://www.example.org/ortavi/"}));
}

TEST_F(AboutWindowsTest, DraggedByItsBottomStripNotByItsPanels)
{
    TAboutBox about;
    about.show();
    // Waits until the window is shown on screen, so pos() is where it really is before the drag.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&about));
    const QPoint start = about.pos();
    // A press near the bottom edge of the 411-pixel-high window, then a move of (30, -20), must
    // move the window by the same amount.
    QTest::mousePress(&about, Qt::LeftButton, {}, QPoint(200, 395));
    QTest::mouseMove(&about, QPoint(230, 375));
    QTest::mouseRelease(&about, Qt::LeftButton, {}, QPoint(230, 375));
    EXPECT_EQ(about.pos(), start + QPoint(30, -20));

    const QPoint moved = about.pos();
    // The same kind of drag begun on Panel1 must leave the window where it is.
    QTest::mousePress(about.Panel1, Qt::LeftButton, {}, QPoint(150, 120));
    QTest::mouseMove(about.Panel1, QPoint(170, 140));
    QTest::mouseRelease(about.Panel1, Qt::LeftButton, {}, QPoint(170, 140));
    EXPECT_EQ(about.pos(), moved);

    // The colour button closes the window.
    QTest::mouseClick(about.dxfColorButton1, Qt::LeftButton);
    EXPECT_FALSE(about.isVisible());
}

TEST_F(AboutWindowsTest, TheCornerButtonShowsAndHidesTheHiddenLineAndPictures)
{
    TOKBottomDlg thanks;
    thanks.show();
    // The line and pictures that start hidden: Label20 plus Image2 to Image7, found by object
    // name, seven in all.
    auto hidden = [&] {
        std::vector<QWidget*> widgets{thanks.Label20};
        for (int k = 2; k <= 7; ++k)
            widgets.push_back(thanks.findChild<QWidget*>(QStringLiteral("Image%1").arg(k)));
        return widgets;
    }();
    ASSERT_EQ(hidden.size(), 7u);
    for (QWidget* w : hidden) {
        ASSERT_NE(w, nullptr);
        EXPECT_FALSE(w->isVisible());
    }
    EXPECT_EQ(thanks.SpeedButton3->size(), QSize(5, 5));
    // A 5×5 button whose bottom-left is (0, height - 1) sits in the window's bottom-left corner.
    EXPECT_EQ(thanks.SpeedButton3->geometry().bottomLeft(), QPoint(0, thanks.height() - 1));

    // Image1 is loaded from the start, unlike the hidden pictures.
    EXPECT_FALSE(thanks.Image1->pixmap().isNull());

    QTest::mouseClick(thanks.SpeedButton3, Qt::LeftButton);
    for (QWidget* w : hidden)
        EXPECT_TRUE(w->isVisible()) << w->objectName().toStdString();
    // The pictures are decoded when first shown; each must have arrived by now.
    for (QWidget* w : hidden) {
        auto* picture = qobject_cast<QLabel*>(w);
        ASSERT_NE(picture, nullptr);
        // Label20 is a line of text, so only the pictures must have a pixmap.
        if (w != thanks.Label20) {
            EXPECT_FALSE(picture->pixmap().isNull()) << w->objectName().toStdString();
        }
    }
    QTest::mouseClick(thanks.SpeedButton3, Qt::LeftButton);
    for (QWidget* w : hidden)
        EXPECT_FALSE(w->isVisible()) << w->objectName().toStdString();
}

// These names look like links (pointing cursor, blue text), but clicks on them must log nothing,
// keep the window open and leave the hidden line hidden.
TEST_F(AboutWindowsTest, TheBlueNamesDoNothing)
{
    TOKBottomDlg thanks;
    thanks.show();
    ASSERT_TRUE(thanks.Label17);
    ASSERT_TRUE(thanks.Label22);
    EXPECT_EQ(thanks.Label17->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(thanks.Label17->palette().color(QPalette::WindowText), QColor(Qt::blue));
    QTest::mouseClick(thanks.Label17, Qt::LeftButton);
    QTest::mouseClick(thanks.Label22, Qt::LeftButton);
    EXPECT_TRUE(env.log.empty());
    EXPECT_TRUE(thanks.isVisible());
    EXPECT_FALSE(thanks.Label20->isVisible());
}

TEST_F(AboutWindowsTest, ThanksButtons)
{
    TOKBottomDlg thanks;
    thanks.show();
    QTest::mouseClick(thanks.SpeedButton1, Qt::LeftButton);
    QTest::mouseClick(thanks.SpeedButton2, Qt::LeftButton);
    // The second button opens the advisers' window modally, which the log records as
    // "modal:Assistance".
    EXPECT_EQ(env.log, (EventLog{"open:https://www.winehq.org/", "modal:Assistance"}));
    EXPECT_FALSE(Assistance) << "the advisers' window is freed after its showing";
    QTest::mouseClick(thanks.BitBtn1, Qt::LeftButton);
    // BitBtn1 accepts the dialog and hides it.
    EXPECT_EQ(thanks.result(), QDialog::Accepted);
    EXPECT_FALSE(thanks.isVisible());
}

TEST_F(AboutWindowsTest, AdvisersAndPictureWindowsClose)
{
    TAssistance advisers;
    advisers.show();
    EXPECT_EQ(advisers.windowTitle(), QStringLiteral("Советчики..."));
    QTest::mouseClick(advisers.SpeedButton1, Qt::LeftButton);
    EXPECT_FALSE(advisers.isVisible());

    TMe me;
    me.show();
    EXPECT_EQ(me.size(), QSize(339, 516));
    // The mask leaves out the top-left corner but keeps the top middle of the 339-pixel-wide
    // window.
    EXPECT_FALSE(me.mask().contains(QPoint(0, 0)));
    EXPECT_TRUE(me.mask().contains(QPoint(170, 0)));
    ASSERT_FALSE(me.Image1->pixmap().isNull());
    EXPECT_EQ(me.Image1->pixmap().size(), QSize(288, 444));
    EXPECT_EQ(me.dxfColorButton1->text(), QStringLiteral("Симпатично"));
    QTest::mouseClick(me.dxfColorButton1, Qt::LeftButton);
    EXPECT_FALSE(me.isVisible());
}

// The two buttons and the two direct calls must give the same four modal openings. onModal records
// each dialog's parent, which must be the form every time, and the global AboutBox and OKBottomDlg
// pointers must be cleared afterwards.
TEST_F(AboutWindowsTest, TheMainWindowsButtonsOpenAboutAndThanks)
{
    TForm1 form;
    std::vector<QWidget*> owners;
    env.onModal = [&](QDialog& dialog) { owners.push_back(dialog.parentWidget()); };
    QTest::mouseClick(form.SpeedButton5, Qt::LeftButton);
    QTest::mouseClick(form.SpeedButton4, Qt::LeftButton);
    form.ShowAbout();
    form.ShowThanks();
    EXPECT_EQ(env.log,
              (EventLog{"modal:AboutBox", "modal:OKBottomDlg", "modal:AboutBox", "modal:OKBottomDlg"}));
    EXPECT_EQ(owners, (std::vector<QWidget*>(4, &form)));
    EXPECT_FALSE(AboutBox);
    EXPECT_FALSE(OKBottomDlg);
}

} // namespace

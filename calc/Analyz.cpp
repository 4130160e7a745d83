/*
 * Shows the diagnosis text of the latest calculation in a fixed dialog with two buttons: one
 * closes it, the other copies the shown text to the clipboard. The label is refilled from
 * CurrentCalcState on every show, so reopening the dialog reflects a newer calculation. The
 * controls are made in the builder handed to BuildWhenNeeded, and FormShow and both click handlers
 * use Label1, which that builder creates.
 */
#include "calc/Analyz.h"

#include "app/main.h"
#include "data/Tools.h"
#include "platform/qt/Application.h"
#include "platform/qt/DeferredControls.h"
#include "platform/qt/WindowLayout.h"
#include "platform/widgets/FlatButton.h"

#include <QLabel>
#include <QPainter>

QPointer<TAnalys> Analys;

namespace {

// A clipboard with a page behind it, drawn for the copy button.
QIcon CopyGlyph()
{
    // The front page spans x 1 to 10, so the three ruled lines at y 7, 9 and 11 (the loop stops
    // before 13) run from x 3 to 8 inside it.
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setPen(QColor(64, 64, 64));
    p.setBrush(QColor(255, 255, 255));
    p.drawRect(5, 1, 9, 11);
    p.setBrush(QColor(255, 250, 205));
    p.drawRect(1, 4, 9, 11);
    p.setPen(QColor(128, 0, 0));
    for (int y = 7; y <= 12; y += 2)
        p.drawLine(3, y, 8, y);
    return QIcon(pixmap);
}

} // namespace

TAnalys::TAnalys(QWidget* parent) : QDialog(parent)
{
    SetUpFixedDialog(*this, "Analys", QStringLiteral("Ваш диагноз"), {297, 337});

    BuildWhenNeeded(this, [this] {
        Label1 = new QLabel(this);
        Label1->setObjectName(QStringLiteral("Label1"));
        Label1->setGeometry(5, 0, 286, 296);
        Label1->setWordWrap(true);
        // Plain text keeps any markup-like characters in the diagnosis shown exactly as written.
        Label1->setTextFormat(Qt::PlainText);
        Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        Label1->setFont(PixelFont(QStringLiteral("Comic Sans MS"), 11));
        SetTextColor(Label1, QColor(128, 0, 0));

        panel1 = BottomPanel(*this, 41);

        SpeedButton1 = PlaceFlatButton(panel1, "SpeedButton1", QStringLiteral("Понял"),
                                       QStringLiteral("Точно всё понял?"), {112, 8, 65, 25},
                                       PixelFont(QStringLiteral("Comic Sans MS"), 13, true), QColor(128, 0, 0));
        // For the 297-pixel width given above, x = 297 - 23 - 8 = 266, which leaves an 8-pixel
        // margin at the right edge.
        SpeedButton2 = PlaceFlatButton(panel1, "SpeedButton2", QString(),
                                       QStringLiteral("Скопировать в буфер, однако!!!"),
                                       {width() - 23 - 8, 10, 23, 22}, font());
        SpeedButton2->setIcon(CopyGlyph());

        connect(SpeedButton1, &FlatButton::clicked, this, Guarded([this] { SpeedButton1Click(); }));
        SpeedButton2->setAccessibleName(QStringLiteral("Скопировать в буфер"));
        connect(SpeedButton2, &FlatButton::clicked, this, Guarded([this] { SpeedButton2Click(); }));
    });
}

void TAnalys::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Runs after the base show, so the label is refilled each time the dialog opens, not only
    // once.
    RunGuarded([this] { FormShow(); });
}

void TAnalys::FormShow()
{
    Label1->setText(QString::fromStdString(CurrentCalcState.DiagnosisText));
}

void TAnalys::SpeedButton1Click()
{
    close();
}

void TAnalys::SpeedButton2Click()
{
    // Copies what the label shows rather than rereading CurrentCalcState.
    CopyTextToClipboard(Label1->text().toStdString());
}

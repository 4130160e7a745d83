/*
 * Builds the fixed 279 by 99 splash window shown while the program loads. A raised panel filling
 * the window holds a 3D heading label with a picture to its right, a red caption below them and a
 * gradient progress bar along the bottom. The bar runs from 0 to 100, starts at 0 and writes its
 * percentage in the window's font. The window is centred on the screen once everything is placed.
 */
#include "extras/Loading.h"

#include "platform/qt/WindowLayout.h"
#include "platform/widgets/FlatButton.h"
#include "platform/widgets/GradientProgressBar.h"
#include "platform/widgets/Label3D.h"
#include "platform/widgets/Pictures.h"

#include <QFrame>
#include <QLabel>

QPointer<TLOADD> LOADD;

namespace {

QFont ComicBold16()
{
    return PixelFont(QStringLiteral("Comic Sans MS"), 16, true);
}

} // namespace

TLOADD::TLOADD(QWidget* parent) : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("LOADD"));
    setWindowTitle(QStringLiteral("Загрузка"));
    setFixedSize(279, 99);
    // The form's font, as every form of the program has it: the bar's percentage is written in it.
    setFont(PixelFont(QStringLiteral("MS Sans Serif"), 11));

    auto* panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("Panel1"));
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setLineWidth(2);
    // The panel covers the whole window, so its raised border serves as the window's edge on a
    // frameless splash.
    panel->setGeometry(rect());

    dxfLabel1 = new Label3D(panel);
    dxfLabel1->setObjectName(QStringLiteral("dxfLabel1"));
    dxfLabel1->setGeometry(8, 8, 209, 33);
    dxfLabel1->setFont(ComicBold16());
    dxfLabel1->setTextColor(Qt::blue);
    dxfLabel1->setShadowStyle(Label3D::Fun);
    dxfLabel1->setDirection(Label3D::LowerRight);
    dxfLabel1->setDepth(7);
    dxfLabel1->setShadowColor(QColor(128, 128, 0));

    Image1 = new QLabel(panel);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(224, 8, 33, 33);
    Image1->setPixmap(ReadPicture(QStringLiteral(":/splash-picture")));

    Label1 = new QLabel(QStringLiteral("Гружусь!!!"), panel);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setFont(ComicBold16());
    SetTextColor(Label1, Qt::red);
    Label1->move(8, 44);
    // Sized to its text after the font is set, so the caption gets the width the bold font needs.
    Label1->adjustSize();

    dxfProgressBar1 = new GradientProgressBar(panel);
    dxfProgressBar1->setObjectName(QStringLiteral("dxfProgressBar1"));
    dxfProgressBar1->setGeometry(8, 72, 257, 16);
    dxfProgressBar1->setRange(0, 100);
    dxfProgressBar1->setValue(0);
    dxfProgressBar1->setStartColor(QColor(0, 0, 128));
    // The bar's fill runs from dark blue to white.
    dxfProgressBar1->setEndColor(Qt::white);
    dxfProgressBar1->setShowPercentage(true);

    // Centred last, after the fixed size is set, so the position uses the final size.
    CentreOnScreen(*this);
}

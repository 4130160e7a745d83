/*
 * Builds a fixed-size system monitor dialog from four memory group boxes in a two-by-two grid and
 * a full-width box for the operating system's name. Each memory box holds a label and a 0–100
 * gauge. A 300 ms timer, started in the constructor, reads the current memory status through
 * MemoryTexts and writes one text and one percentage into each box. Controls are built through
 * BuildWhenNeeded rather than in the constructor, so SystTimerTimer must tolerate ticks that
 * arrive before they exist. Showing the dialog refreshes the system name and restarts the timer.
 * «Круто» stops and destroys the timer before closing.
 */
#include "extras/SysUnit.h"

#include "extras/SystemInfoText.h"
#include "platform/qt/Application.h"
#include "platform/qt/Locale.h"
#include "platform/qt/DeferredControls.h"
#include "platform/qt/WindowLayout.h"
#include "platform/widgets/ColorButton.h"
#include "platform/widgets/FlatButton.h"
#include "platform/widgets/GradientProgressBar.h"
#include "platform/widgets/Hints.h"
#include "platform/widgets/Label3D.h"
#include "platform/widgets/ShadowTitleGroupBox.h"

#include <QTimer>

// Guarded global handle to the dialog; being a QPointer, it reads null once the dialog object is
// destroyed.
QPointer<TSyst> Syst;

namespace {

// Fixed RGB colours used for the box titles, shadows, label texts and gauge start colours.
const QColor kPurple(128, 0, 128), kOlive(128, 128, 0), kFuchsia(255, 0, 255), kNavy(0, 0, 128),
    kLime(0, 255, 0), kTeal(0, 128, 128), kGreen(0, 128, 0), kRed(255, 0, 0), kBlue(0, 0, 255),
    kYellow(255, 255, 0);

// Makes a group box with a bold 12-pixel Comic Sans MS title, a title colour and a shadow colour,
// placed in parent coordinates.
ShadowTitleGroupBox* Box(QWidget* parent, const char* name, const QString& title, QRect place,
                    const QColor& titleColour, const QColor& shadow)
{
    auto* box = new ShadowTitleGroupBox(title, parent);
    box->setObjectName(QLatin1String(name));
    box->setGeometry(place);
    box->setFont(PixelFont(QStringLiteral("Comic Sans MS"), 12, true));
    box->setTitleColor(titleColour);
    box->setShadowColor(shadow);
    return box;
}

// Makes a one-pixel-deep Label3D whose first text is its own object name; the timer or FormShow
// replaces it with real data.
Label3D* Line(ShadowTitleGroupBox* box, const char* name, QRect place, const QColor& text, const QColor& shadow)
{
    // The name doubles as placeholder text until the first refresh.
    auto* label = new Label3D(QLatin1String(name), box);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(place);
    label->setFont(PixelFont(QStringLiteral("MS Sans Serif"), 11));
    label->setTextColor(text);
    label->setShadowColor(shadow);
    label->setDepth(1);
    return label;
}

// Makes a gauge with range 0–100, so the percentages from MemoryTexts are passed in unchanged; for
// example, 42 fills 42% of the bar and prints the percentage, shading from the start colour to
// white.
GradientProgressBar* Gauge(ShadowTitleGroupBox* box, const char* name, QRect place, const QColor& start)
{
    auto* gauge = new GradientProgressBar(box);
    gauge->setObjectName(QLatin1String(name));
    gauge->setGeometry(place);
    gauge->setRange(0, 100);
    gauge->setStartColor(start);
    gauge->setEndColor(Qt::white);
    gauge->setShowPercentage(true);
    gauge->setFont(PixelFont(QStringLiteral("MS Sans Serif"), 11));
    return gauge;
}

} // namespace

TSyst::TSyst(QWidget* parent) : QDialog(parent)
{
    // Fixes the dialog at 738 by 269, which leaves room for the two 361-wide columns at x 8 and
    // 373 plus the «Круто» button row at y 233.
    SetUpFixedDialog(*this, "Syst", QStringLiteral("О системе..."), {738, 269});
    setWindowFlag(Qt::WindowMinimizeButtonHint);
    move(26, 153);
    // The labels and gauges are created only when BuildWhenNeeded decides, so every pointer member
    // stays null until then.
    BuildWhenNeeded(this, [this] { BuildLines(); });

    SystTimer = new QTimer(this);
    SystTimer->setObjectName(QStringLiteral("SystTimer"));
    SystTimer->setInterval(300);
    // Guarded wraps the tick handler, so each refresh goes through the same guard as the other
    // handlers.
    connect(SystTimer, &QTimer::timeout, this, Guarded([this] { SystTimerTimer(); }));
    // Starts ticking at once, before the dialog is first shown; SystTimerTimer's null check covers
    // those early ticks.
    SystTimer->start();
}

// Lays out the boxes at (8,12), (373,12), (8,92) and (373,92), with the 726-wide operating-system
// box beneath them at y 173. Gauge numbers do not follow box order: Gauge1 is physical, Gauge3
// page file, Gauge4 virtual and Gauge2 combined.
void TSyst::BuildLines()
{
    dxfGroupBox2 = Box(this, "dxfGroupBox2", QStringLiteral("Использование физической памяти"),
                       {8, 12, 361, 73}, kPurple, kOlive);
    Label3 = Line(dxfGroupBox2, "Label3", {8, 16, 337, 17}, Qt::black, kYellow);
    Gauge1 = Gauge(dxfGroupBox2, "Gauge1", {8, 40, 345, 16}, kPurple);
    HintService::setHint(Gauge1, QStringLiteral("Использование оперативки"));

    dxfGroupBox3 = Box(this, "dxfGroupBox3", QStringLiteral("Использование страничной памяти"),
                       {373, 12, 361, 73}, kRed, kFuchsia);
    Label5 = Line(dxfGroupBox3, "Label5", {8, 16, 337, 17}, Qt::black, kFuchsia);
    HintService::setHint(Label5, QStringLiteral("Использование файла подкачки"));
    Gauge3 = Gauge(dxfGroupBox3, "Gauge3", {8, 35, 345, 16}, kRed);

    dxfGroupBox4 = Box(this, "dxfGroupBox4", QStringLiteral("Использование виртуальной памяти"),
                       {8, 92, 361, 73}, kOlive, kYellow);
    Label7 = Line(dxfGroupBox4, "Label7", {8, 16, 345, 17}, kNavy, kLime);
    Gauge4 = Gauge(dxfGroupBox4, "Gauge4", {8, 40, 345, 16}, kOlive);

    dxfGroupBox5 =
        Box(this, "dxfGroupBox5", QStringLiteral("Использование памяти"), {373, 92, 361, 73}, kTeal, kBlue);
    Label9 = Line(dxfGroupBox5, "Label9", {8, 16, 345, 17}, kBlue, kGreen);
    Gauge2 = Gauge(dxfGroupBox5, "Gauge2", {8, 40, 345, 16}, kTeal);
    HintService::setHint(Gauge2, QStringLiteral("Общее использование ресурсов компьютера..."));

    dxfGroupBox1 =
        Box(this, "dxfGroupBox1", QStringLiteral("Операционная система"), {8, 173, 726, 48}, kBlue, kYellow);
    Label8 = Line(dxfGroupBox1, "Label8", {10, 19, 706, 17}, Qt::black, kFuchsia);
    HintService::setHint(Label8, QStringLiteral("Это напоминание"));

    dxfColorButton1 = PlaceColorButton(this, "dxfColorButton1", QStringLiteral("Круто"), {324, 233, 100, 33},
                                       PixelFont(QStringLiteral("Comic Sans MS"), 19, true), kBlue);
    dxfColorButton1->setCursor(Qt::PointingHandCursor);
    connect(dxfColorButton1, &ColorButton::clicked, this, Guarded([this] { dxfColorButton1Click(); }));
}

void TSyst::showEvent(QShowEvent* event)
{
    // The base handler runs first, so the dialog is already shown when FormShow fills it.
    QDialog::showEvent(event);
    RunGuarded([this] { FormShow(); });
}

void TSyst::FormShow()
{
    // The operating-system line is read again on every show, not cached.
    Label8->setText(QString::fromStdString(OSVersionText()));
    // SystTimer is null after «Круто» has destroyed the timer, so the restart only happens while
    // it still exists.
    if (SystTimer)
        SystTimer->start();
}

void TSyst::SystTimerTimer()
{
    // The start-up's instance ticks too, with no lines to show until it is shown.
    if (Label3 == nullptr)
        return;
    // All four texts and percentages come from one status snapshot, so labels and gauges agree
    // within a single tick; numbers are grouped with the locale's thousands separator.
    const MemoryLines lines = MemoryTexts(CurrentMemory().Status(), ThousandsSeparator());
    Label3->setText(QString::fromStdString(lines.Physical));
    Label5->setText(QString::fromStdString(lines.PageFile));
    Label7->setText(QString::fromStdString(lines.Virtual));
    Label9->setText(QString::fromStdString(lines.Combined));
    Gauge1->setValue(lines.PhysicalPercent);
    Gauge2->setValue(lines.CombinedPercent);
    Gauge3->setValue(lines.PageFilePercent);
    Gauge4->setValue(lines.VirtualPercent);
}

void TSyst::dxfColorButton1Click()
{
    // Stopping first means no tick is queued once deletion begins; deleting through data() sets
    // the QPointer to null, which FormShow's check relies on.
    if (SystTimer) {
        SystTimer->stop();
        delete SystTimer.data();
    }
    // Closing only hides the dialog here; the Syst handle stays valid while the object lives.
    close();
}

/*
 * Runs the biorhythm chart window. A date panel picks the chosen day, and the off-screen image
 * BioBitmap is redrawn through the shared chart routines; ChartSurface then copies that image onto
 * the screen. FormCreate allocates the image at once, while the controls come from BuildChart
 * through BuildWhenNeeded. The arrow buttons step the date one day per press and keep stepping on
 * timers while held; an event filter and the releasedByMouse_ flag stop a mouse press from also
 * counting as a click. Printing, saving and copying pass a ChartSheet built from the profile and
 * the panel to the sheet routines, and FormClose, run from done, stops the timers and drops the
 * image.
 */
#include "chart/aboutbio.h"

#include "app/main.h"
#include "chart/ChartSheet.h"
#include "platform/qt/Application.h"
#include "platform/qt/DeferredControls.h"
#include "platform/qt/WindowLayout.h"
#include "platform/services/Dialogs.h"
#include "platform/widgets/DatePanel.h"
#include "platform/widgets/FlatButton.h"
#include "platform/widgets/Hints.h"
#include "platform/widgets/Label3D.h"

#include <QAction>
#include <QClipboard>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPrinter>
#include <QTimer>

QPointer<TBio> Bio;

namespace {

// Milliseconds between steps while an arrow button is held, so a held button moves the date five
// days a second.
constexpr int kStepInterval = 200;
// Hint hide pauses handed to the shared HintService: the longer one is set by FormCreate while the
// window is open, the shorter one by FormClose after it closes.
constexpr int kHintHidePauseOpen = 30000;
constexpr int kHintHidePauseClosed = 3000;

const QString kChartHint = QStringLiteral(
    "Итак, это - график биоритмов... Каждый биоритм имеет свой цвет, есть черная пунктирная линия - это график "
    "вашего общего благосостояния. Вертикальная пунктирная полоса, пересекает каждый график, в какой-то точке (Она "
    "выделена), это, соответственно, ваше сегодняшнее состояние, по данному биоритму. Т.к. график, отражает "
    "зависимость между датой и биоритмом, то это очень удобная штука... Сразу видно, что с вами будет в ближайшем "
    "будущем, т.е. падает график, или растет и.т.д.  Также по многочисленным просьбам, появилась возможность "
    "распечатать графики...\n\n"
    "Ctrl+P - печать графика, Ctrl+S - сохранить его в файл PDF или PNG, Ctrl+Shift+C - копировать картинку в "
    "буфер обмена. Эти же команды есть в меню правой кнопки мыши на графике.");

// The surface the finished chart is copied to; it draws nothing of its own.
class ChartSurface final : public QWidget {
public:
    // Holds a reference to the image, not a copy, so it always shows the window's current
    // BioBitmap; the image must outlive the surface.
    ChartSurface(const QImage& image, QWidget* parent) : QWidget(parent), image_(image) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        // After FormClose the image is null, and the surface then paints nothing.
        if (image_.isNull())
            return;
        QPainter painter(this);
        // Copies only the part of the image the widget covers; the surface is sized to the whole
        // 476 x 126 image.
        painter.drawImage(QPoint(0, 0), image_, QRect(0, 0, width(), height()));
    }

private:
    const QImage& image_;
};

QLabel* ScaleLabel(QWidget* parent, const char* name, const QString& text, QPoint place)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setFont(PixelFont(QStringLiteral("Verdana"), 11, true));
    SetTextColor(label, Qt::red);
    label->move(place);
    label->adjustSize();
    return label;
}

Label3D* LegendLabel(QWidget* parent, const char* name, const QString& text, QRect place, const QColor& shadow)
{
    auto* label = new Label3D(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setFont(PixelFont(QStringLiteral("MS Sans Serif"), 11));
    label->setDepth(1);
    label->setDirection(Label3D::LowerRight);
    label->setShadowColor(shadow);
    label->setTextColor(Qt::black);
    label->setGeometry(place);
    return label;
}

// Today's date from the application's clock, cut down to whole days.
std::chrono::year_month_day Today()
{
    return std::chrono::year_month_day{std::chrono::floor<std::chrono::days>(CurrentClock().Now())};
}

// The birth date, assembled from the current profile's year, month and day fields.
std::chrono::year_month_day BirthDate()
{
    return std::chrono::year{CurrentProfile.Year} / std::chrono::month{CurrentProfile.Month} /
           std::chrono::day{CurrentProfile.Day};
}

} // namespace

TBio::TBio(QWidget* parent) : QDialog(parent)
{
    SetUpFixedDialog(*this, "Bio", QStringLiteral("Подробнее о биоритмах..."), {523, 266});
    setWindowFlag(Qt::WindowMinimizeButtonHint);
    // BuildChart is handed to BuildWhenNeeded rather than called here, so it may run after the
    // constructor; FormCreate does not depend on the controls.
    BuildWhenNeeded(this, [this] { BuildChart(); });
    FormCreate();
}

void TBio::BuildChart()
{
    Bevel2 = new QFrame(this);
    Bevel2->setObjectName(QStringLiteral("Bevel2"));
    Bevel2->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Bevel2->setGeometry(29, 34, 478, 128);
    HintService::setHint(Bevel2, kChartHint);
    // Inside the frame, the chart shows the frame's hint when the mouse rests on it.
    PaintBox1 = new ChartSurface(BioBitmap, Bevel2);
    PaintBox1->setObjectName(QStringLiteral("PaintBox1"));
    // Offset one pixel inside the 478 x 128 bevel, so the sunken border frames the 476 x 126 chart
    // exactly.
    PaintBox1->setGeometry(1, 1, kChartWidth, kChartHeight);

    // The scale labels sit left of the bevel at its top, middle and bottom; the bevel spans y 34
    // to 162.
    Label1 = ScaleLabel(this, "Label1", QStringLiteral("HI"), {5, 40});
    Label3 = ScaleLabel(this, "Label3", QStringLiteral("0"), {5, 90});
    Label2 = ScaleLabel(this, "Label2", QStringLiteral("LO"), {5, 145});

    const QFont buttonFont = PixelFont(QStringLiteral("Comic Sans MS"), 13, true);
    SpeedButton3 = PlaceFlatButton(this, "SpeedButton3", QStringLiteral("ПЕЧАТЬ"), QString(), {30, 170, 81, 22},
                                   buttonFont, Qt::red);
    SpeedButton2 = PlaceFlatButton(this, "SpeedButton2", QStringLiteral("<"), QStringLiteral("На день назад!!!"),
                                   {135, 170, 23, 22}, buttonFont, Qt::blue);
    abfDatePanel1 = new DatePanel(this);
    abfDatePanel1->setObjectName(QStringLiteral("abfDatePanel1"));
    abfDatePanel1->setGeometry(170, 170, 200, 21);
    abfDatePanel1->setMonthNames({QStringLiteral("Январь"), QStringLiteral("Февраль"), QStringLiteral("Март"),
                                  QStringLiteral("Апрель"), QStringLiteral("Май"), QStringLiteral("Июнь"),
                                  QStringLiteral("Июль"), QStringLiteral("Август"), QStringLiteral("Сентябрь"),
                                  QStringLiteral("Октябрь"), QStringLiteral("Ноябрь"), QStringLiteral("Декабрь")});
    abfDatePanel1->setDate(Today());
    // The date is what the keyboard works on here, not the print button that comes first.
    abfDatePanel1->setFocus();
    SpeedButton1 = PlaceFlatButton(this, "SpeedButton1", QStringLiteral(">"), QStringLiteral("На день вперед!!!"),
                                   {380, 170, 23, 22}, buttonFont, Qt::blue);

    Bevel1 = new QFrame(this);
    Bevel1->setObjectName(QStringLiteral("Bevel1"));
    Bevel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Bevel1->setGeometry(60, 200, 401, 56);
    // The captions line up with the swatches that paintEvent draws from Bevel1's corner. With the
    // bevel at (60, 200), the first swatch covers x 80..89 and y 210..219, and its caption starts
    // at x 90.
    dxfLabel1 = LegendLabel(this, "dxfLabel1", QStringLiteral("Интеллектуальный"), {90, 210, 126, 12}, Qt::red);
    dxfLabel2 = LegendLabel(this, "dxfLabel2", QStringLiteral("Физический"), {90, 230, 126, 12}, QColor(0, 128, 0));
    dxfLabel3 = LegendLabel(this, "dxfLabel3", QStringLiteral("Эмоциональный"), {310, 210, 126, 12}, Qt::blue);
    dxfLabel4 =
        LegendLabel(this, "dxfLabel4", QStringLiteral("Общее благосостояние"), {310, 230, 126, 12}, Qt::yellow);

    // Both timers share the interval and precise timing. Each one repeats until its button's
    // mouse-up or FormClose stops it.
    for (QTimer** timer : {&BioTimerInc, &BioTimerDec}) {
        *timer = new QTimer(this);
        (*timer)->setInterval(kStepInterval);
        (*timer)->setTimerType(Qt::PreciseTimer);
    }
    BioTimerInc->setObjectName(QStringLiteral("BioTimerInc"));
    BioTimerDec->setObjectName(QStringLiteral("BioTimerDec"));

    // Any mouse button steps, so the buttons are watched below their own left-button handling.
    SpeedButton1->installEventFilter(this);
    SpeedButton2->installEventFilter(this);
    connect(BioTimerInc, &QTimer::timeout, this, Guarded([this] { BioTimerIncTimer(); }));
    connect(BioTimerDec, &QTimer::timeout, this, Guarded([this] { BioTimerDecTimer(); }));
    connect(SpeedButton3, &FlatButton::clicked, this, Guarded([this] { SpeedButton3Click(); }));
    // Space, Enter and a screen reader's press click the buttons; that is one step. The click
    // that ends a mouse press has stepped already, with the press.
    connect(SpeedButton1, &FlatButton::clicked, this, Guarded([this] {
                if (!releasedByMouse_)
                    BioTimerIncTimer();
            }));
    connect(SpeedButton2, &FlatButton::clicked, this, Guarded([this] {
                if (!releasedByMouse_)
                    BioTimerDecTimer();
            }));
    connect(abfDatePanel1, &DatePanel::changed, this, Guarded([this] { abfDatePanel1Change(); }));

    // «ПЕЧАТЬ» itself only promises; the chart is printed, saved and copied from the keyboard
    // and from the chart's own menu.
    const auto command = [this](const char* name, const QString& text, const QKeySequence& keys, void (TBio::*run)()) {
        auto* action = new QAction(text, this);
        action->setObjectName(QLatin1String(name));
        action->setShortcut(keys);
        connect(action, &QAction::triggered, this, Guarded([this, run] { (this->*run)(); }));
        addAction(action);
        // Added to the window so the shortcuts work anywhere in it, and to the chart so its
        // ActionsContextMenu lists them.
        PaintBox1->addAction(action);
        return action;
    };
    PrintAction = command("PrintAction", QStringLiteral("Печать..."), QKeySequence(Qt::CTRL | Qt::Key_P),
                          &TBio::PrintChart);
    SaveAction = command("SaveAction", QStringLiteral("Сохранить как..."), QKeySequence(Qt::CTRL | Qt::Key_S),
                         &TBio::SaveChartAs);
    CopyAction = command("CopyAction", QStringLiteral("Копировать картинку"),
                         QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C), &TBio::CopyChartPicture);
    PaintBox1->setContextMenuPolicy(Qt::ActionsContextMenu);
}

void TBio::FormCreate()
{
    // The chart's size: its paint box may not be built yet.
    BioBitmap = QImage(kChartWidth, kChartHeight, QImage::Format_RGB32);
    HintService::Instance().setHintHidePause(kHintHidePauseOpen);
}

bool TBio::event(QEvent* event)
{
    // Each activation, including a return from another window, sets the date back to today before
    // the dialog handles the event.
    if (event->type() == QEvent::WindowActivate)
        RunGuarded([this] { FormActivate(); });
    return QDialog::event(event);
}

void TBio::FormActivate()
{
    abfDatePanel1->setDate(Today());
}

void TBio::abfDatePanel1Change()
{
    // The chart begins with the birth year; days before the birthday within it are allowed.
    if (abfDatePanel1->year() < CurrentProfile.Year)
        abfDatePanel1->setYear(CurrentProfile.Year);
    FormPaint();
}

void TBio::FormPaint()
{
    // The image is redrawn even while the window is hidden.
    DrawBioBitmap();
    if (!isVisible())
        return;
    // Only the chart and the legend change; the paint below finds the image already drawn.
    QRegion area(QRect(PaintBox1->mapTo(this, QPoint(0, 0)), PaintBox1->size()));
    area += Bevel1->geometry();
    // repaint paints synchronously, so the flag covers only this pass. In it, paintEvent skips
    // drawing the image a second time; the next ordinary paint draws it again.
    bitmapDrawn_ = true;
    repaint(area);
    bitmapDrawn_ = false;
}

void TBio::paintEvent(QPaintEvent*)
{
    RunGuarded([this] {
        if (!bitmapDrawn_)
            DrawBioBitmap();
        // The swatches go on the window itself. Each is outlined and then filled in its colour
        // over the same square, which leaves a solid square of the colour.
        QPainter painter(this);
        const QPoint legend = Bevel1->pos();
        // A QRect built from two points includes the second point, hence the -1. A swatch from L +
        // 20 to L + 30 covers the ten columns L + 20 .. L + 29, which keeps LegendSwatch's right
        // edge excluded.
        for (const LegendSwatch& swatch : LegendSwatchesAt(legend.x(), legend.y()))
            painter.fillRect(QRect(QPoint(swatch.Left, swatch.Top), QPoint(swatch.Right - 1, swatch.Bottom - 1)),
                             QColor::fromRgb(swatch.Colour));
        // PaintBox1 is painted after the window in the same pass, from the image just drawn.
    });
}

void TBio::DrawBioBitmap()
{
    if (BioBitmap.isNull())
        return;
    // Lets the chart routines write straight into the image's memory. The stride is counted in
    // pixels: for the 476-pixel-wide RGB32 image, 1904 bytes per line give 476.
    PixelCanvas canvas(reinterpret_cast<Rgb*>(BioBitmap.bits()), BioBitmap.width(), BioBitmap.height(),
                       static_cast<int>(BioBitmap.bytesPerLine() / sizeof(Rgb)));
    const int W = BioBitmap.width();
    const int H = BioBitmap.height();
    // The frame fills with the palette's button colour first; the curves then go on top in
    // ChartCurve order.
    DrawChartFrame(canvas, W, H, palette().color(QPalette::Button).rgb());
    for (ChartCurve kind :
         {ChartCurve::Intellectual, ChartCurve::Physical, ChartCurve::Emotional, ChartCurve::Wellbeing})
        DrawCurve(kind, canvas, W, H);
}

void TBio::DrawCurve(ChartCurve kind, PixelCanvas& canvas, int W, int H)
{
    // D is recomputed for each curve and stored in the shared CurrentCalcState, so anything
    // reading DaysLived sees the day shown. A chosen day ten days after birth gives D = 10, and a
    // day before birth gives a negative D.
    const std::int32_t D = ChartDayCount(abfDatePanel1->date(), BirthDate());
    CurrentCalcState.DaysLived = D;
    ::DrawCurve(kind, canvas, W, H, D);
}

bool TBio::eventFilter(QObject* watched, QEvent* event)
{
    // Only the two arrow buttons are handled here; events for every other object go to the base
    // class.
    const bool forward = watched == SpeedButton1;
    if (!forward && watched != SpeedButton2)
        return QDialog::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        // A double-click also steps, so two quick presses move the date two days.
        RunGuarded([this, forward] { forward ? SpeedButton1MouseDown() : SpeedButton2MouseDown(); });
        break;
    case QEvent::MouseButtonRelease:
        RunGuarded([this, forward] { forward ? SpeedButton1MouseUp() : SpeedButton2MouseUp(); });
        // The button clicks, if at all, while handling this same release.
        releasedByMouse_ = true;
        // The queued reset runs after the release has been handled, so the clicked handlers see
        // the flag set only for a click that comes from this release.
        QMetaObject::invokeMethod(this, [this] { releasedByMouse_ = false; }, Qt::QueuedConnection);
        break;
    default:
        break;
    }
    // Returning false lets the button go on to handle the press and the release itself.
    return false;
}

void TBio::SpeedButton1MouseDown()
{
    // One step at once, then the timer repeats every 200 ms until mouse-up.
    BioTimerIncTimer();
    BioTimerInc->start();
}

void TBio::SpeedButton1MouseUp()
{
    BioTimerInc->stop();
}

void TBio::SpeedButton2MouseDown()
{
    BioTimerDecTimer();
    BioTimerDec->start();
}

void TBio::SpeedButton2MouseUp()
{
    BioTimerDec->stop();
}

void TBio::BioTimerIncTimer()
{
    // Going through sys_days lets the step cross month and year ends, for example from a month's
    // last day to the 1st of the next month.
    abfDatePanel1->setDate(std::chrono::sys_days(abfDatePanel1->date()) + std::chrono::days{1});
}

void TBio::BioTimerDecTimer()
{
    abfDatePanel1->setDate(std::chrono::sys_days(abfDatePanel1->date()) - std::chrono::days{1});
}

void TBio::SpeedButton3Click()
{
    // The print button only beeps and announces; printing itself is the Ctrl+P command.
    CurrentDialogs().Beep();
    CurrentDialogs().Message("Coming Soon...");
}

ChartSheet TBio::Sheet() const
{
    // Read anew on each call, so a sheet reflects the profile and the panel's date at that moment.
    return {QString::fromStdString(CurrentProfile.Name.Text()), BirthDate(), abfDatePanel1->date()};
}

void TBio::PrintChart()
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageOrientation(QPageLayout::Landscape);
    printer.setDocName(ChartSheetTitle(Sheet()));
    // A cancelled dialog returns quietly; only a printer that will not start gets a message.
    if (!RunPrintDialog(printer, this))
        return;
    if (!PrintChartSheet(printer, Sheet()))
        CurrentDialogs().Message("Не удалось напечатать график.");
}

void TBio::SaveChartAs()
{
    const QString path = AskChartSaveName(this);
    // An empty path means the user cancelled the dialog.
    if (path.isEmpty())
        return;
    // A write failure names the file in the message.
    if (!SaveChartSheet(path, Sheet()))
        CurrentDialogs().Message("Не удалось сохранить график в файл «" + path.toStdString() + "».");
}

void TBio::CopyChartPicture()
{
    // The clipboard gets the A4 sheet at 150 dots per inch, not the small screen image.
    QGuiApplication::clipboard()->setImage(ChartSheetImage(Sheet()));
}

void TBio::FormClose()
{
    // A button still held when the window goes would otherwise keep stepping a hidden chart.
    for (QTimer* timer : {BioTimerInc, BioTimerDec})
        if (timer != nullptr)
            timer->stop();
    // Releasing the image frees its memory; from now on DrawBioBitmap and the surface skip their
    // work.
    BioBitmap = QImage();
    HintService::Instance().setHintHidePause(kHintHidePauseClosed);
}

void TBio::done(int result)
{
    // done is the common path of accept, reject and close, so the cleanup runs however the window
    // ends.
    RunGuarded([this] { FormClose(); });
    QDialog::done(result);
}

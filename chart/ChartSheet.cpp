#include "chart/ChartSheet.h"

#include "chart/ChartGeometry.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPolygon>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

#include <algorithm>
#include <utility>

namespace {

using namespace std::chrono;

constexpr int kImageDpi = 150;
constexpr qreal kMarginMm = 10;
constexpr Rgb kPaper = 0xFFFFFFFF;

QString DateText(year_month_day date)
{
    return QStringLiteral("%1.%2.%3")
        .arg(static_cast<unsigned>(date.day()), 2, 10, QLatin1Char('0'))
        .arg(static_cast<unsigned>(date.month()), 2, 10, QLatin1Char('0'))
        .arg(static_cast<int>(date.year()));
}

year_month_day DaysFrom(year_month_day date, int days)
{
    return year_month_day{sys_days(date) + std::chrono::days{days}};
}

// The chart on a painter: samples that follow each other become one stroke, so a curve is a
// smooth line at any resolution rather than a trail of dots. Strokes are a little thinner than
// one screen pixel would be, lines thinner still, so that the curves stand out on paper.
class PainterTarget final : public ChartTarget {
public:
    PainterTarget(QPainter& painter, int W, int H, int unit) : painter_(painter), W_(W), H_(H), unit_(unit) {}
    ~PainterTarget() override { Flush(); }

    void Fill(Rgb colour) override
    {
        Flush();
        painter_.fillRect(QRect(0, 0, W_, H_), QColor::fromRgb(colour));
    }
    void Line(int x0, int y0, int x1, int y1, Rgb colour) override
    {
        Flush();
        painter_.setPen(QPen(QColor::fromRgb(colour), unit_ * 0.5, Qt::SolidLine, Qt::FlatCap));
        painter_.drawLine(QPoint(x0, y0), QPoint(x1, y1));
    }
    void Ellipse(int left, int top, int right, int bottom, Rgb outline, Rgb fill) override
    {
        Flush();
        painter_.setPen(QPen(QColor::fromRgb(outline), unit_ * 0.5));
        painter_.setBrush(QColor::fromRgb(fill));
        painter_.drawEllipse(QRect(left, top, right - left, bottom - top));
        painter_.setBrush(Qt::NoBrush);
    }
    void Sample(int x, int y, Rgb colour, bool joined) override
    {
        if (!joined || colour != strokeColour_)
            Flush();
        stroke_ << QPoint(x, y);
        strokeColour_ = colour;
    }

private:
    void Flush()
    {
        if (stroke_.isEmpty())
            return;
        painter_.setPen(QPen(QColor::fromRgb(strokeColour_), unit_ * 0.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        if (stroke_.size() == 1)
            painter_.drawPoint(stroke_.front());
        else
            painter_.drawPolyline(stroke_);
        stroke_.clear();
    }

    QPainter& painter_;
    int W_, H_, unit_;
    QPolygon stroke_;
    Rgb strokeColour_ = kChartBlack;
};

QFont SheetFont(const QString& family, qreal pixels, bool bold = false)
{
    QFont font(family);
    font.setPixelSize(std::max(1, qRound(pixels)));
    font.setBold(bold);
    return font;
}

// Beside the swatches, in their order.
constexpr const char* kLegendCaptions[4] = {"Интеллектуальный", "Физический", "Эмоциональный",
                                            "Общее благосостояние"};

SaveNameAsker& SaveAsker()
{
    static SaveNameAsker asker;
    return asker;
}

PrintDialogRunner& PrintRunner()
{
    static PrintDialogRunner runner;
    return runner;
}

const QString kPdfFilter = QStringLiteral("Документ PDF (*.pdf)");
const QString kPngFilter = QStringLiteral("Рисунок PNG (*.png)");

QString AskSaveNameWithDialog(QWidget* parent, const QStringList& filters)
{
    QFileDialog dialog(parent, QStringLiteral("Сохранить график как…"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilters(filters);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    QString name = dialog.selectedFiles().front();
    const QString suffix = QFileInfo(name).suffix().toLower();
    // The type goes by the extension; a name typed without one takes the chosen type's.
    if (suffix != QLatin1String("pdf") && suffix != QLatin1String("png"))
        name += dialog.selectedNameFilter() == kPngFilter ? QStringLiteral(".png") : QStringLiteral(".pdf");
    return name;
}

} // namespace

QString ChartSheetTitle(const ChartSheet& sheet)
{
    const QString whose = sheet.Name.isEmpty() ? QString() : sheet.Name + QStringLiteral(", ");
    return QStringLiteral("Биоритмы: %1дата рождения %2, график с %3")
        .arg(whose, DateText(sheet.Birth), DateText(DaysFrom(sheet.Chosen, -kDaysEachSide)));
}

void PaintChartSheet(QPainter& painter, const QRect& area, const ChartSheet& sheet)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // Everything is sized from the sheet's width; the screen's chart is 476 pixels wide
    // beside a 30-pixel scale, so `u` is one screen pixel here.
    const qreal u = area.width() / 520.0;
    const int unit = std::max(1, qRound(u));

    // The title line.
    const QFont titleFont = SheetFont(QStringLiteral("Arial"), 15 * u, true);
    painter.setFont(titleFont);
    painter.setPen(Qt::black);
    const int titleHeight = qRound(QFontMetricsF(titleFont).height() * 1.4);
    painter.drawText(QRect(area.left(), area.top(), area.width(), titleHeight), Qt::AlignLeft | Qt::AlignTop,
                     ChartSheetTitle(sheet));

    // Below the chart: a row of dates and the legend box.
    const QFont smallFont = SheetFont(QStringLiteral("Arial"), 11 * u);
    const int datesHeight = qRound(QFontMetricsF(smallFont).height() * 1.6);
    const int legendHeight = qRound(56 * u);
    const int scaleWidth = qRound(30 * u);
    const int chartWidth = area.width() - scaleWidth - qRound(4 * u);
    // The chart grows into the height the page leaves it, up to half its width.
    const int chartHeight = std::clamp(area.height() - titleHeight - datesHeight - legendHeight - qRound(8 * u),
                                       qRound(126 * u), chartWidth / 2);
    const QRect chart(area.left() + scaleWidth, area.top() + titleHeight, chartWidth, chartHeight);

    // The scale beside the chart: the top, the axis and the bottom.
    painter.setFont(SheetFont(QStringLiteral("Verdana"), 11 * u, true));
    painter.setPen(Qt::red);
    const int labelHeight = qRound(16 * u);
    const QRect scale(area.left(), chart.top(), scaleWidth, chart.height());
    painter.drawText(QRect(scale.left(), scale.top(), scale.width(), labelHeight), Qt::AlignLeft | Qt::AlignTop,
                     QStringLiteral("HI"));
    painter.drawText(QRect(scale.left(), chart.top() + chart.height() / 2 - labelHeight / 2, scale.width(), labelHeight),
                     Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("0"));
    painter.drawText(QRect(scale.left(), scale.bottom() - labelHeight, scale.width(), labelHeight),
                     Qt::AlignLeft | Qt::AlignBottom, QStringLiteral("LO"));

    // The chart itself, in its own pixels.
    painter.save();
    painter.translate(chart.topLeft());
    painter.setClipRect(QRect(0, 0, chart.width(), chart.height()));
    const std::int32_t D = ChartDayCount(sheet.Chosen, sheet.Birth);
    {
        PainterTarget target(painter, chart.width(), chart.height(), unit);
        DrawChart(target, chart.width(), chart.height(), D, kPaper, unit);
    }
    painter.restore();
    painter.setPen(QPen(Qt::gray, u * 0.5));
    painter.drawRect(chart);

    // The first day, the chosen day under its dashed line, the last day.
    painter.setFont(smallFont);
    painter.setPen(Qt::black);
    const int dayPitch = chart.width() / 33;
    const int centre = chart.left() + chart.width() / 2;
    const QRect datesRow(chart.left(), chart.bottom() + 1, chart.width(), datesHeight);
    painter.drawText(datesRow, Qt::AlignLeft | Qt::AlignVCenter, DateText(DaysFrom(sheet.Chosen, -kDaysEachSide)));
    painter.drawText(QRect(centre - chart.width() / 4, datesRow.top(), chart.width() / 2, datesHeight),
                     Qt::AlignCenter, DateText(sheet.Chosen));
    painter.drawText(QRect(chart.left(), datesRow.top(),
                           std::min(chart.width(), chart.width() / 2 + kDaysEachSide * dayPitch), datesHeight),
                     Qt::AlignRight | Qt::AlignVCenter, DateText(DaysFrom(sheet.Chosen, kDaysEachSide)));

    // The legend, laid out as the window's: a square in each curve's colour beside its name.
    const QRect legend(chart.left() + qRound(30 * u), datesRow.bottom() + 1, qRound(401 * u), legendHeight);
    painter.setPen(QPen(Qt::gray, u * 0.5));
    painter.drawRect(legend);
    const auto swatches = LegendSwatchesAt(0, 0);
    for (std::size_t i = 0; i < swatches.size(); ++i) {
        const LegendSwatch& swatch = swatches[i];
        const QRectF square(legend.left() + swatch.Left * u, legend.top() + swatch.Top * u, 10 * u, 10 * u);
        painter.fillRect(square, QColor::fromRgb(swatch.Colour));
        painter.setPen(Qt::black);
        painter.drawText(QRectF(square.right() + 10 * u, square.top() - 4 * u, 180 * u, 18 * u),
                         Qt::AlignLeft | Qt::AlignVCenter, QString::fromUtf8(kLegendCaptions[i]));
    }
    painter.restore();
}

QImage ChartSheetImage(const ChartSheet& sheet)
{
    const QSize size = QPageSize(QPageSize::A4).sizePixels(kImageDpi).transposed();
    QImage image(size, QImage::Format_RGB32);
    const int dotsPerMeter = qRound(kImageDpi / 0.0254);
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    image.fill(Qt::white);
    const int margin = qRound(kMarginMm / 25.4 * kImageDpi);
    QPainter painter(&image);
    PaintChartSheet(painter, image.rect().adjusted(margin, margin, -margin, -margin), sheet);
    return image;
}

bool SaveChartSheet(const QString& path, const ChartSheet& sheet)
{
    if (QFileInfo(path).suffix().compare(QLatin1String("png"), Qt::CaseInsensitive) == 0)
        return ChartSheetImage(sheet).save(path, "PNG");

    QPdfWriter pdf(path);
    pdf.setCreator(QStringLiteral("Ortavi"));
    pdf.setTitle(ChartSheetTitle(sheet));
    pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape,
                                  QMarginsF(kMarginMm, kMarginMm, kMarginMm, kMarginMm), QPageLayout::Millimeter));
    QPainter painter;
    if (!painter.begin(&pdf))
        return false;
    // As on a printer, the painter's origin is the corner inside the margins.
    PaintChartSheet(painter, QRect(QPoint(0, 0), pdf.pageLayout().paintRectPixels(pdf.resolution()).size()), sheet);
    return painter.end();
}

bool PrintChartSheet(QPrinter& printer, const ChartSheet& sheet)
{
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    // The painter's origin is the corner of the printable area.
    const QRect printable = printer.pageLayout().paintRectPixels(printer.resolution());
    PaintChartSheet(painter, QRect(QPoint(0, 0), printable.size()), sheet);
    return painter.end();
}

QString AskChartSaveName(QWidget* parent)
{
    if (SaveAsker())
        return SaveAsker()(parent);
    return AskSaveNameWithDialog(parent, {kPdfFilter, kPngFilter});
}

SaveNameAsker SetSaveNameAsker(SaveNameAsker asker)
{
    return std::exchange(SaveAsker(), std::move(asker));
}

bool RunPrintDialog(QPrinter& printer, QWidget* parent)
{
    if (PrintRunner())
        return PrintRunner()(printer, parent);
    // Qt's own print dialog always offers a PDF file; a system's dialog with no printer to
    // offer may not, so there the PDF file is asked for directly.
    if (printer.outputFormat() == QPrinter::NativeFormat && QPrinterInfo::availablePrinters().isEmpty()) {
        const QString name = AskSaveNameWithDialog(parent, {kPdfFilter});
        if (name.isEmpty())
            return false;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(name);
        return true;
    }
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(QStringLiteral("Печать графика"));
    return dialog.exec() == QDialog::Accepted;
}

PrintDialogRunner SetPrintDialogRunner(PrintDialogRunner runner)
{
    return std::exchange(PrintRunner(), std::move(runner));
}

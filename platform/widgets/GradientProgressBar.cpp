#include "platform/widgets/GradientProgressBar.h"

#include "platform/widgets/Accessibility.h"
#include "platform/widgets/LaidOutLine.h"

#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <qdrawutil.h>

namespace {

constexpr int kFrame = 2;

QColor Mix(const QColor& from, const QColor& to, double t)
{
    auto channel = [t](int a, int b) { return qRound(a + (b - a) * t); };
    return QColor(channel(from.red(), to.red()), channel(from.green(), to.green()),
                  channel(from.blue(), to.blue()));
}

// The sunken two-pixel Windows panel, as qDrawWinPanel draws it: its lines as filled rectangles,
// a fraction of the work of the polylines (the splash paints the bar at every start-up step). On a
// scaled device Qt draws the lines its own way, so there it draws them itself.
void DrawSunkenPanel(QPainter& painter, const QRect& r, const QPalette& pal)
{
    if (painter.device()->devicePixelRatio() != 1.0 || r.width() <= 4 || r.height() <= 4) {
        qDrawWinPanel(&painter, r, pal, true);
        return;
    }
    const int x = r.x(), y = r.y(), w = r.width(), h = r.height();
    const QColor dark = pal.color(QPalette::Dark), light = pal.color(QPalette::Light);
    const QColor shadow = pal.color(QPalette::Shadow), midlight = pal.color(QPalette::Midlight);
    painter.fillRect(x, y, w - 1, 1, dark);
    painter.fillRect(x, y, 1, h - 1, dark);
    painter.fillRect(x, y + h - 1, w, 1, light);
    painter.fillRect(x + w - 1, y, 1, h, light);
    painter.fillRect(x + 1, y + 1, w - 3, 1, shadow);
    painter.fillRect(x + 1, y + 1, 1, h - 3, shadow);
    painter.fillRect(x + 1, y + h - 2, w - 2, 1, midlight);
    painter.fillRect(x + w - 2, y + 1, 1, h - 2, midlight);
}

} // namespace

GradientProgressBar::GradientProgressBar(QWidget* parent) : QWidget(parent)
{
    EnsureAccessibleWidgets();
    // The bar paints every pixel of itself, so a new value repaints only the bar, not the
    // window behind it (the splash paints the bar at every start-up step).
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void GradientProgressBar::setRange(int minimum, int maximum)
{
    minimum_ = minimum;
    maximum_ = qMax(minimum, maximum);
    const int old = value_;
    value_ = qBound(minimum_, value_, maximum_);
    update();
    if (value_ != old)
        emit valueChanged(value_);
}

void GradientProgressBar::setValue(int value)
{
    value = qBound(minimum_, value, maximum_);
    if (value_ == value)
        return;
    value_ = value;
    update();
    emit valueChanged(value_);
}

void GradientProgressBar::setStartColor(const QColor& color)
{
    startColor_ = color;
    update();
}

void GradientProgressBar::setEndColor(const QColor& color)
{
    endColor_ = color;
    update();
}

void GradientProgressBar::setShowPercentage(bool show)
{
    showPercentage_ = show;
    update();
}

int GradientProgressBar::percent() const
{
    const qint64 span = qint64(maximum_) - minimum_;
    if (span == 0)
        return 0;
    return int((qint64(value_) - minimum_) * 100 / span);
}

QString GradientProgressBar::percentText() const
{
    return QString::number(percent()) + QLatin1Char('%');
}

QSize GradientProgressBar::sizeHint() const
{
    return {150, fontMetrics().height() + 2 * (kFrame + 2)};
}

QSize GradientProgressBar::minimumSizeHint() const
{
    return {fontMetrics().horizontalAdvance(QStringLiteral("100%")) + 2 * (kFrame + 2),
            fontMetrics().height() + 2 * kFrame};
}

void GradientProgressBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QPalette& pal = palette();
    DrawSunkenPanel(painter, rect(), pal);

    const QRect inner = rect().adjusted(kFrame, kFrame, -kFrame, -kFrame);
    if (inner.isEmpty())
        return;
    // A textured window brush would not line up with the window's own tiling, so fall back to a plain face.
    const QBrush& window = pal.window();
    painter.fillRect(inner,
                     window.style() == Qt::SolidPattern ? window.color() : pal.color(QPalette::Button));

    const qint64 span = qint64(maximum_) - minimum_;
    const int filledWidth = span == 0 ? 0 : int(inner.width() * (qint64(value_) - minimum_) / span);
    const QRect filled(inner.left(), inner.top(), filledWidth, inner.height());
    const bool opaque = startColor_.alpha() == 255 && endColor_.alpha() == 255;
    if (opaque && painter.device()->devicePixelRatio() == 1.0) {
        if (shade_.size() != inner.size() || shadeStart_ != startColor_ || shadeEnd_ != endColor_) {
            QImage image(inner.size(), QImage::Format_RGB32);
            QPainter shadePainter(&image);
            QLinearGradient shade(0, 0, inner.width(), 0);
            shade.setColorAt(0, startColor_);
            shade.setColorAt(1, endColor_);
            shadePainter.fillRect(image.rect(), shade);
            shadePainter.end();
            shade_ = QPixmap::fromImage(image);
            shadeStart_ = startColor_;
            shadeEnd_ = endColor_;
        }
        if (filledWidth > 0)
            painter.drawPixmap(filled.topLeft(), shade_, QRect(0, 0, filledWidth, inner.height()));
    } else {
        QLinearGradient shade(inner.left(), 0, inner.left() + inner.width(), 0);
        shade.setColorAt(0, startColor_);
        shade.setColorAt(1, endColor_);
        painter.fillRect(filled, shade);
    }

    if (!showPercentage_)
        return;
    // The text is always centred, so the shade behind it is always the middle of the gradient.
    const QColor middle = Mix(startColor_, endColor_, 0.5);
    const QColor onFilled = middle.lightnessF() < 0.5 ? QColor(Qt::white) : QColor(Qt::black);
    // The text is laid out once and drawn twice, where drawText would lay it out for each
    // colour; it lands where drawText(inner, Qt::AlignCenter, text) puts it.
    const LaidOutLine line(percentText(), painter.font(), painter.device());
    const QPointF at(inner.x() + (inner.width() - line.advance()) / 2,
                     inner.y() + (inner.height() - line.height()) / 2);
    painter.setClipRect(filled);
    painter.setPen(onFilled);
    line.draw(painter, at);
    painter.setClipRect(QRect(filled.right() + 1, inner.top(), inner.width() - filledWidth, inner.height()));
    painter.setPen(pal.color(QPalette::WindowText));
    line.draw(painter, at);
}

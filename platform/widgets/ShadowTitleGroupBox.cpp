/*
 * Paints a group box itself. The etched frame's top line runs through the middle of the title and
 * breaks around it. The title is drawn twice: first in the shadow colour one pixel down and right,
 * then in the title colour. The colour setters only store the colour and repaint.
 */
#include "platform/widgets/ShadowTitleGroupBox.h"

#include <QPainter>

namespace {
constexpr int kTitleLeft = 8;
constexpr int kTitlePadding = 2;
} // namespace

ShadowTitleGroupBox::ShadowTitleGroupBox(const QString& title, QWidget* parent) : QGroupBox(title, parent)
{
}

void ShadowTitleGroupBox::setTitleColor(const QColor& color)
{
    titleColor_ = color;
    update();
}

void ShadowTitleGroupBox::setShadowColor(const QColor& color)
{
    shadowColor_ = color;
    update();
}

void ShadowTitleGroupBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QFontMetrics fm(font());
    const int top = fm.height() / 2;
    // The gap is the text advance plus one pixel plus padding on both sides; for example, a
    // 50-pixel title gives 55, so the top line breaks from x 6 to x 61.
    const int titleWidth = title().isEmpty() ? 0 : fm.horizontalAdvance(title()) + 1 + 2 * kTitlePadding;
    const int gapFrom = kTitleLeft - kTitlePadding;
    const int gapTo = gapFrom + titleWidth;
    // Two pixels in from the edge, so the light pass, drawn one pixel lower and further right,
    // still lands inside the widget.
    const int right = width() - 2;
    const int bottom = height() - 2;

    // The etched frame: a dark line with a light one beside it, broken where the title stands.
    const QColor dark = palette().color(QPalette::Mid);
    const QColor light = palette().color(QPalette::Light);
    for (int pass = 0; pass < 2; ++pass) {
        painter.setPen(pass == 0 ? dark : light);
        const int d = pass;
        painter.drawLine(d, top + d, d, bottom + d);
        painter.drawLine(d, bottom + d, right + d, bottom + d);
        painter.drawLine(right + d, top + d, right + d, bottom + d);
        if (titleWidth == 0) {
            painter.drawLine(d, top + d, right + d, top + d);
        } else {
            painter.drawLine(d, top + d, gapFrom, top + d);
            painter.drawLine(gapTo, top + d, right + d, top + d);
        }
    }

    if (title().isEmpty())
        return;
    // One row more than the line for the shadow under the descenders («р», «у», «ф»).
    const QRect titleRect(kTitleLeft, 0, titleWidth, fm.height() + 1);
    painter.setFont(font());
    painter.setPen(shadowColor_);
    painter.drawText(titleRect.translated(1, 1), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, title());
    // A disabled box ignores the title colour and takes the palette's disabled text colour; the
    // shadow is drawn either way.
    painter.setPen(isEnabled() ? titleColor_ : palette().color(QPalette::Disabled, QPalette::WindowText));
    painter.drawText(titleRect, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, title());
}

/*
 * Implements FlatButton, a button that paints its own bevel, icon and caption, together with
 * helpers the windows use to place such buttons, make pixel-sized fonts and colour label text. The
 * hover state follows enter, leave and hide events, and the button repaints only when that state
 * changes. The caption's size is cached in mutable members and reused by both sizeHint and
 * paintEvent. PlaceFlatButton builds a button and then narrows its font when the caption is wider
 * than the button's inner width.
 */
#include "platform/widgets/FlatButton.h"

#include "platform/qt/QtPlatform.h"
#include "platform/widgets/Hints.h"

#include <QColor>
#include <QEnterEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QPalette>
#include <qdrawutil.h>

namespace {

constexpr int kBevel = 1;
constexpr int kPaddingX = 6;
constexpr int kPaddingY = 3;
constexpr int kGlyphSpacing = 4;
constexpr int kTextFlags = Qt::TextShowMnemonic | Qt::TextSingleLine;

} // namespace

FlatButton::FlatButton(QWidget* parent) : QAbstractButton(parent)
{
    setFocusPolicy(Qt::TabFocus);
}

FlatButton::FlatButton(const QString& text, QWidget* parent) : FlatButton(parent)
{
    setText(text);
}

void FlatButton::setTextColor(const QColor& color)
{
    QPalette pal = palette();
    pal.setColor(QPalette::Active, foregroundRole(), color);
    pal.setColor(QPalette::Inactive, foregroundRole(), color);
    setPalette(pal);
}

QSize FlatButton::textSize() const
{
    if (text().isEmpty())
        return {};
    // measuredSize_ starts invalid, so the first call always measures.
    if (text() != measuredText_ || font() != measuredFont_ || logicalDpiY() != measuredDpi_ || !measuredSize_.isValid()) {
        measuredSize_ = fontMetrics().size(kTextFlags, text());
        measuredText_ = text();
        measuredFont_ = font();
        measuredDpi_ = logicalDpiY();
    }
    return measuredSize_;
}

QSize FlatButton::sizeHint() const
{
    const QSize textSize = this->textSize();
    const QSize glyph = icon().isNull() ? QSize() : iconSize();
    const int spacing = (!glyph.isEmpty() && !textSize.isEmpty()) ? kGlyphSpacing : 0;
    const int width = glyph.width() + spacing + textSize.width();
    // With no caption the font's line height still sets the height, so buttons with and without
    // captions in one font stand equally tall.
    const int height = qMax(glyph.height(), textSize.isEmpty() ? fontMetrics().height() : textSize.height());
    // A 16×16 icon and a 40×14 caption give a width of (16 + 4 + 40) + 14 = 74 and a height of 16
    // + 8 = 24.
    return {width + 2 * (kBevel + kPaddingX), height + 2 * (kBevel + kPaddingY)};
}

QSize FlatButton::minimumSizeHint() const
{
    // Layouts may not shrink the button below its preferred size.
    return sizeHint();
}

void FlatButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QPalette& pal = palette();
    // A checked button stays sunken, as a latched speed button does.
    const bool sunken = isDown() || isChecked();
    if (sunken)
        qDrawShadePanel(&painter, rect(), pal, true, kBevel);
    else if (hovered_ && isEnabled())
        qDrawShadePanel(&painter, rect(), pal, false, kBevel);

    // The content keeps one pixel clear inside the bevel, and a sunken button shifts it one pixel
    // right and down so the face looks pressed.
    QRect content = rect().adjusted(kBevel + 1, kBevel + 1, -(kBevel + 1), -(kBevel + 1));
    if (sunken)
        content.translate(1, 1);

    const QIcon::Mode mode = isEnabled() ? QIcon::Normal : QIcon::Disabled;
    const QPixmap glyph = icon().isNull() ? QPixmap() : icon().pixmap(iconSize(), devicePixelRatio(), mode);
    // The device-independent size keeps the centring right on scaled screens, where the pixmap
    // holds more pixels than it covers.
    const QSize glyphSize = glyph.isNull() ? QSize(0, 0) : glyph.deviceIndependentSize().toSize();
    const QSize textSize = text().isEmpty() ? QSize(0, 0) : this->textSize();
    const int spacing = (glyphSize.width() > 0 && textSize.width() > 0) ? kGlyphSpacing : 0;
    const int groupWidth = glyphSize.width() + spacing + textSize.width();
    // Icon and caption are centred as one group, and the caption rectangle is only as wide as the
    // measured text.
    const int left = content.left() + (content.width() - groupWidth) / 2;

    if (!glyph.isNull())
        painter.drawPixmap(left, content.top() + (content.height() - glyphSize.height()) / 2, glyph);

    if (textSize.width() > 0) {
        const QRect textRect(left + glyphSize.width() + spacing, content.top(), textSize.width(),
                             content.height());
        const int flags = kTextFlags | Qt::AlignLeft | Qt::AlignVCenter;
        if (isEnabled()) {
            painter.setPen(pal.color(foregroundRole()));
            painter.drawText(textRect, flags, text());
        } else {
            // The engraved look of a disabled Windows caption: a light copy under a grey one.
            painter.setPen(pal.color(QPalette::Active, QPalette::Light));
            painter.drawText(textRect.translated(1, 1), flags, text());
            painter.setPen(pal.color(QPalette::Active, QPalette::Dark));
            painter.drawText(textRect, flags, text());
        }
    }

    if (hasFocus()) {
        QPen pen(pal.color(foregroundRole()));
        pen.setStyle(Qt::DotLine);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(rect().adjusted(kBevel + 1, kBevel + 1, -(kBevel + 2), -(kBevel + 2)));
    }
}

void FlatButton::enterEvent(QEnterEvent* event)
{
    setHovered(true);
    QAbstractButton::enterEvent(event);
}

void FlatButton::leaveEvent(QEvent* event)
{
    setHovered(false);
    QAbstractButton::leaveEvent(event);
}

void FlatButton::hideEvent(QHideEvent* event)
{
    // A hidden widget gets no Leave, so it would come back still looking hovered.
    setHovered(false);
    QAbstractButton::hideEvent(event);
}

void FlatButton::keyPressEvent(QKeyEvent* event)
{
    // Auto-repeats go on to the base class, so holding the key does not click again and again
    // here.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !event->isAutoRepeat()) {
        click();
        event->accept();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

void FlatButton::setHovered(bool hovered)
{
    if (hovered_ == hovered)
        return;
    hovered_ = hovered;
    update();
}

FlatButton* PlaceFlatButton(QWidget* parent, const char* objectName, const QString& caption, const QString& hint,
                            QRect place, const QFont& font, const QColor& textColor)
{
    auto* button = new FlatButton(parent);
    button->setObjectName(QLatin1String(objectName));
    button->setText(caption);
    button->setFont(font);
    // An invalid colour, the default, leaves the palette's text colour alone.
    if (textColor.isValid())
        button->setTextColor(textColor);
    button->setCursor(Qt::PointingHandCursor);
    button->setGeometry(place);
    // The caption may run into the padding, as a speed button's does, but not over the bevel.
    const int room = place.width() - 2 * kBevel;
    // The caption is measured in the font just set on the button. The advance > 0 test keeps a
    // zero advance out of the division when room is negative.
    if (const int advance = button->fontMetrics().horizontalAdvance(caption); advance > room && advance > 0) {
        QFont narrowed = font;
        // Stretch is a percentage: a 100-pixel caption in a button 80 wide has room 78 and is
        // drawn at stretch 78.
        narrowed.setStretch(100 * room / advance);
        button->setFont(narrowed);
    }
    // Sets the same text as both tool tip and status tip.
    HintService::setHint(button, hint);
    return button;
}

QFont PixelFont(const QString& family, int pixels, bool bold)
{
    QFont font(DrawingFamily(family));
    // A pixel size, unlike a point size, does not change with the logical DPI.
    font.setPixelSize(pixels);
    font.setBold(bold);
#ifdef Q_OS_WIN
    // The widths the windows were laid out with: hinted to whole pixels a letter at a time, a
    // long result line of the look-alike font runs wider than its window.
    font.setHintingPreference(QFont::PreferVerticalHinting);
#endif
    return font;
}

void SetTextColor(QWidget* widget, const QColor& color)
{
    // A palette, not a style sheet: style sheets make every window slower to create.
    QPalette palette = widget->palette();
    // Only the WindowText role changes, the one labels draw their text in.
    palette.setColor(QPalette::WindowText, color);
    widget->setPalette(palette);
}

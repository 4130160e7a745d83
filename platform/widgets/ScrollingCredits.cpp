/*
 * Paints a list of text entries stacked upward from the bottom edge. While its timer runs, it
 * moves them up one pixel per tick until the whole text has passed the top edge, then starts again
 * below the bottom. The setters store a value and repaint. The timer is created stopped, so
 * nothing moves until setScrolling(true).
 */
#include "platform/widgets/ScrollingCredits.h"

#include "platform/widgets/Accessibility.h"

#include <QPainter>
#include <QTimer>

namespace {
constexpr int kMargin = 6;
constexpr int kEntrySpacing = 10;
constexpr int kTextFlags = Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap;
} // namespace

ScrollingCredits::ScrollingCredits(QWidget* parent) : QWidget(parent), timer_(new QTimer(this))
{
    EnsureAccessibleWidgets();
    // The default tick is 25 ms, so the text moves about 40 pixels a second.
    timer_->setInterval(25);
    connect(timer_, &QTimer::timeout, this, &ScrollingCredits::step);
}

void ScrollingCredits::setEntries(const QList<Entry>& entries)
{
    entries_ = entries;
    update();
}

void ScrollingCredits::setFillColor(const QColor& color)
{
    fillColor_ = color;
    update();
}

int ScrollingCredits::interval() const
{
    return timer_->interval();
}

void ScrollingCredits::setInterval(int ms)
{
    timer_->setInterval(ms);
}

bool ScrollingCredits::isScrolling() const
{
    return timer_->isActive();
}

void ScrollingCredits::setScrolling(bool on)
{
    if (on)
        timer_->start();
    else
        timer_->stop();
}

void ScrollingCredits::setOffset(int offset)
{
    offset_ = offset;
    update();
}

int ScrollingCredits::entryHeight(const Entry& entry) const
{
    const QFontMetrics fm(entry.font);
    // The rect is tall enough that wrapped text is never clipped, and qMax keeps the wrap width
    // positive on a widget narrower than both margins.
    return fm.boundingRect(QRect(0, 0, qMax(1, width() - 2 * kMargin), 100000), kTextFlags, entry.text)
        .height();
}

int ScrollingCredits::contentHeight() const
{
    int height = 0;
    for (const Entry& entry : entries_)
        height += entryHeight(entry) + kEntrySpacing;
    return height;
}

// Example: with height 200 and content 300, the offset wraps back at 501, when the last entry's
// spacing ends one pixel above the top.
void ScrollingCredits::step()
{
    // The text has gone once the whole of it is above the top edge.
    if (++offset_ > height() + contentHeight())
        offset_ = 0;
    update();
}

void ScrollingCredits::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), fillColor_);
    int y = height() - offset_;
    for (const Entry& entry : entries_) {
        const int h = entryHeight(entry);
        // Entries wholly above or below the widget are not drawn, but they still advance y.
        if (y + h > 0 && y < height()) {
            painter.setFont(entry.font);
            painter.setPen(entry.color);
            painter.drawText(QRect(kMargin, y, width() - 2 * kMargin, h), kTextFlags, entry.text);
        }
        y += h + kEntrySpacing;
    }
}

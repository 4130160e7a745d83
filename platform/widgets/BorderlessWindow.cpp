/*
 * Clips a window to a rounded rectangle, and lets the window be dragged by pressing the left
 * button anywhere on its body. The drag first asks the window system to move the window. When the
 * system declines, the filter records where the press landed and moves the window with the mouse
 * until the button is released.
 */
#include "platform/widgets/BorderlessWindow.h"

#include <QMouseEvent>
#include <QRegion>
#include <QWidget>
#include <QWindow>

void ClipToRoundedRect(QWidget& window, int ellipseWidth, int ellipseHeight)
{
    const int w = window.width();
    const int h = window.height();
    // The ellipse is clamped to the window, so a small window becomes at most an ellipse.
    const int ew = qMin(ellipseWidth, w);
    const int eh = qMin(ellipseHeight, h);
    // Two crossing rectangles cover everything except the corners. Halving then doubling rounds
    // odd sizes down: with w = 100 and ew = 15, the first rectangle starts at 7 and is 86 wide.
    QRegion region(ew / 2, 0, w - ew / 2 * 2, h);
    region += QRegion(0, eh / 2, w, h - eh / 2 * 2);
    // One ellipse, moved to each corner: working out an ellipse's spans is the costly part.
    const QRegion corner(0, 0, ew, eh, QRegion::Ellipse);
    region += corner;
    region += corner.translated(w - ew, 0);
    region += corner.translated(0, h - eh);
    region += corner.translated(w - ew, h - eh);
    // The mask is built from the size at call time.
    window.setMask(region);
}

BodyDrag::BodyDrag(QWidget* window) : QObject(window), window_(window)
{
    // The filter is a child of the window, so it goes with the window.
    window->installEventFilter(this);
}

bool BodyDrag::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != window_)
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::LeftButton)
            return false;
        // The window manager moves the window where it can (Wayland allows nothing else);
        // elsewhere the window follows the mouse itself.
        if (QWindow* handle = window_->windowHandle(); handle != nullptr && handle->startSystemMove())
            return true;
        // The press's offset from the frame's top-left corner is kept, so the window keeps its
        // place under the cursor while it moves.
        grab_ = mouse->globalPosition().toPoint() - window_->frameGeometry().topLeft();
        dragging_ = true;
        return true;
    }
    case QEvent::MouseMove:
        if (dragging_) {
            window_->move(static_cast<QMouseEvent*>(event)->globalPosition().toPoint() - grab_);
            return true;
        }
        return false;
    case QEvent::MouseButtonRelease:
        // Only a left release ends the drag. Other releases pass through.
        if (dragging_ && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            dragging_ = false;
            return true;
        }
        return false;
    default:
        // All other events are passed on untouched.
        return false;
    }
}

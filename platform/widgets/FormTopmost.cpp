#include "platform/widgets/FormTopmost.h"

#include <QWidget>
#include <QWindow>

FormTopmost::FormTopmost(QWidget* window) : QObject(window), window_(window)
{
}

bool FormTopmost::isTopmost() const
{
    return window_->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
}

void FormTopmost::setTopmost(bool topmost)
{
    if (topmost == isTopmost())
        return;
    Qt::WindowFlags flags = window_->windowFlags();
    flags.setFlag(Qt::WindowStaysOnTopHint, topmost);
    if (QWindow* native = window_->windowHandle(); native && window_->testAttribute(Qt::WA_WState_Created)) {
        // Changed through the widget, the flag would hide the window and make its native window
        // anew, which comes back above a modal window over it and no longer owns that window.
        // The native window takes the flag as it is.
        window_->overrideWindowFlags(flags);
        native->setFlags(flags);
    } else {
        window_->setWindowFlags(flags);
    }
    emit topmostChanged(topmost);
}

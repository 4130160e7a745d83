#include "platform/qt/DeferredControls.h"

#include <QEvent>
#include <QWidget>

namespace {

int g_deferring = 0;

class BuildOnPolish : public QObject {
public:
    BuildOnPolish(QWidget* window, std::function<void()> build) : QObject(window), build_(std::move(build)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Every new widget asks the event loop to polish it; this window waits until it is shown
        // or measured, which polishes it directly.
        if (event->type() == QEvent::PolishRequest && build_)
            return true;
        if (event->type() == QEvent::Polish && build_) {
            // Children made now are polished right after the window, and shown with it.
            const std::function<void()> build = std::move(build_);
            build_ = nullptr;
            watched->removeEventFilter(this);
            build();
            deleteLater();
        }
        return false;
    }

private:
    std::function<void()> build_;
};

} // namespace

DeferControls::DeferControls()
{
    ++g_deferring;
}

DeferControls::~DeferControls()
{
    --g_deferring;
}

bool DeferControls::Active()
{
    return g_deferring > 0;
}

void BuildWhenNeeded(QWidget* window, std::function<void()> build)
{
    if (!DeferControls::Active()) {
        build();
        return;
    }
    window->installEventFilter(new BuildOnPolish(window, std::move(build)));
}

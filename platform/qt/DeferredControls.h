#pragma once

#include <functional>

class QWidget;

// The windows the start-up makes and no command ever shows (the long-lived instances) need only
// what their creation handler does; building their controls costs more than the rest of the
// start together. While a DeferControls scope is open, a window that builds its controls through
// BuildWhenNeeded does so when it is first polished (as it is first shown or measured), if ever;
// outside such a scope, at once.
class DeferControls {
public:
    DeferControls();
    ~DeferControls();
    DeferControls(const DeferControls&) = delete;
    DeferControls& operator=(const DeferControls&) = delete;

    static bool Active();
};

// Runs build now, or, inside a DeferControls scope, when window is first polished. The window's
// creation handler tells the two apart by whether its controls exist.
void BuildWhenNeeded(QWidget* window, std::function<void()> build);

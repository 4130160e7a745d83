#pragma once

// Our own widgets as a screen reader meets them. Qt describes its standard widgets itself; the
// ones that paint their content (the multi-row tabs, the 3-D label, the drums of the timer,
// the gauge, the credits) would otherwise be nameless panes. Each of those widgets calls this
// when it is made; the descriptions are registered with Qt once.
void EnsureAccessibleWidgets();

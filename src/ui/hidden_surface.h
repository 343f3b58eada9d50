// A top-level window hidden for a while (the connection window through a whole match, the
// computer dialog after Set sail!) gives back its drawing surface: the window system's window
// and the backing store of its pixels, the size of the window four bytes over. Showing it again
// makes new ones, where it stood.
#pragma once

#include <functional>

class QHideEvent;
class QWidget;

namespace kestrabay::ui {

// Called from `window`'s hideEvent(); `destroy` is the window's own QWidget::destroy(), run once
// the event loop turns if the window is still hidden then. A window minimised keeps its surface.
void ReleaseSurfaceWhenHidden(QWidget* window, const QHideEvent& event,
                              std::function<void()> destroy);

}  // namespace kestrabay::ui

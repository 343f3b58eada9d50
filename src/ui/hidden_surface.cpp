#include "ui/hidden_surface.h"

#include <QHideEvent>
#include <QTimer>
#include <QWidget>

namespace kestrabay::ui {

void ReleaseSurfaceWhenHidden(QWidget* window, const QHideEvent& event,
                              std::function<void()> destroy) {
    if (event.spontaneous() || !window->isWindow()) {
        return;
    }
    // Not from inside hide(): whoever hid it may still be working with the window.
    QTimer::singleShot(0, window, [window, destroy = std::move(destroy)] {
        if (!window->isVisible() && window->testAttribute(Qt::WA_WState_Created)) {
            destroy();
        }
    });
}

}  // namespace kestrabay::ui

/*
 * PlaceBeside is pure geometry: it tries the window's right, then its left, then shifting the
 * window so both fit, then below, then above. Docking installs itself as an event filter on the
 * window passed to beside(). It reruns follow() on each move or resize and hides the panel when
 * the window hides. follow() applies the placement and may first move the window itself.
 */
#include "ui/docking.h"

#include <QEvent>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace kestrabay::ui {

DockPlacement PlaceBeside(const QRect& window, const QSize& panel, const QRect& room) {
    constexpr int kGap = 2;
    // QRect::right() is left + width - 1, hence the +1. A window at x 0 and 400 wide puts the
    // panel at 402.
    const int right = window.right() + 1 + kGap;
    if (right + panel.width() <= room.right() + 1) {
        return {{right, window.top()}, std::nullopt};
    }
    const int left = window.left() - kGap - panel.width();
    if (left >= room.left()) {
        return {{left, window.top()}, std::nullopt};
    }
    const int both = window.width() + kGap + panel.width();
    if (both <= room.width()) {
        // Side by side, the pair centred where the window was.
        const int start = std::clamp(window.center().x() - both / 2, room.left(),
                                     room.right() + 1 - both);
        const QPoint moved(start, window.top());
        return {{start + window.width() + kGap, window.top()}, moved};
    }
    // Below or above, the panel's left edge stays inside the room.
    const int x = std::clamp(window.left(), room.left(), room.right() + 1 - panel.width());
    if (window.bottom() + 1 + kGap + panel.height() <= room.bottom() + 1) {
        return {{x, window.bottom() + 1 + kGap}, std::nullopt};
    }
    if (window.top() - kGap - panel.height() >= room.top()) {
        return {{x, window.top() - kGap - panel.height()}, std::nullopt};
    }
    // Nothing fits: flush with the room's right edge, level with the window's top, overlapping it.
    return {{room.right() + 1 - panel.width(), window.top()}, std::nullopt};
}

Docking::Docking(QWidget* panel) : QObject(panel), panel_(panel) {}

void Docking::beside(QWidget* window) {
    if (window_) {
        window_->removeEventFilter(this);
    }
    window_ = window;
    watchedWindow_ = window;
    window->installEventFilter(this);
    follow();
}

void Docking::follow() {
    if (!window_) {
        return;
    }
    const QRect window = window_->frameGeometry();
    const QScreen* screen = window_->screen();
    if (!screen) {
        // Without a screen there is no room to test: just 2 px right of the window.
        panel_->move(window.topRight() + QPoint(2, 0));
        return;
    }
    const DockPlacement place =
        PlaceBeside(window, panel_->frameGeometry().size(), screen->availableGeometry());
    if (place.window && panel_->isVisible()) {
        // Only a shown panel moves the window; the move brings this back here.
        window_->move(*place.window);
    }
    panel_->move(place.panel);
}

bool Docking::eventFilter(QObject* watched, QEvent* event) {
    // A plain object comparison: filters also see the events of the window's destruction.
    if (watched == watchedWindow_) {
        if (event->type() == QEvent::Move || event->type() == QEvent::Resize) {
            follow();
        } else if (event->type() == QEvent::Hide) {
            // Goes with the window it belongs to.
            panel_->hide();
        }
    }
    // Events are only observed, never consumed.
    return QObject::eventFilter(watched, event);
}

}  // namespace kestrabay::ui

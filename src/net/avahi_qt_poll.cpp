/*
 * Implements Avahi's AvahiPoll table on Qt's event loop. Each watch owns a read and a write
 * QSocketNotifier on its descriptor, switched on according to the events Avahi asks for, and each
 * time-out owns a single-shot QTimer. A firing notifier runs Dispatch, which records the event so
 * that WatchGetEvents can report it while the callback runs. Freeing from inside a callback is the
 * delicate case: a watch defers its delete through the freed flag, which is checked after the
 * callback returns, and a time-out defers through a zero-delay single shot. QtAvahiPoll hands out
 * the static table that avahi_client_new takes.
 */
#include "net/avahi_qt_poll.h"

#include <avahi-common/watch.h>
#include <sys/time.h>

#include <QObject>
#include <QSocketNotifier>
#include <QTimer>

#include <chrono>
#include <memory>

// Avahi declares these as opaque structs; the poll implementation defines them.
struct AvahiWatch {
    int fd = -1;
    AvahiWatchEvent wanted = AvahiWatchEvent(0);
    AvahiWatchEvent happened = AvahiWatchEvent(0);
    AvahiWatchCallback callback = nullptr;
    void* userdata = nullptr;
    std::unique_ptr<QSocketNotifier> read;
    std::unique_ptr<QSocketNotifier> write;
    // Together with freed, this lets WatchFree run inside the watch's own callback without
    // deleting the struct while Dispatch still uses it.
    bool inCallback = false;
    bool freed = false;
};

struct AvahiTimeout {
    QTimer timer;
    AvahiTimeoutCallback callback = nullptr;
    void* userdata = nullptr;
};

namespace kestrabay::net {

namespace {

void Dispatch(AvahiWatch* w, AvahiWatchEvent event) {
    // happened is non-zero only while the callback runs, so WatchGetEvents called at any other
    // time reports no event.
    w->happened = event;
    w->inCallback = true;
    w->callback(w, w->fd, event, w->userdata);
    w->inCallback = false;
    w->happened = AvahiWatchEvent(0);
    // WatchFree called during the callback only set the flag, so the delete happens here, after
    // the last access to w.
    if (w->freed) {
        delete w;
    }
}

void ApplyEvents(AvahiWatch* w, AvahiWatchEvent event) {
    w->wanted = event;
    // Both notifiers always exist, and the wanted mask only enables or disables them. For example,
    // AVAHI_WATCH_IN alone turns read on and write off.
    w->read->setEnabled(event & AVAHI_WATCH_IN);
    w->write->setEnabled(event & AVAHI_WATCH_OUT);
}

AvahiWatch* WatchNew(const AvahiPoll*, int fd, AvahiWatchEvent event, AvahiWatchCallback callback,
                     void* userdata) {
    auto* w = new AvahiWatch;
    w->fd = fd;
    w->callback = callback;
    w->userdata = userdata;
    w->read = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read);
    w->write = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Write);
    // The lambdas capture the raw watch pointer. They live as long as the notifiers, which
    // WatchFree disables before handing them to deleteLater.
    QObject::connect(w->read.get(), &QSocketNotifier::activated,
                     [w] { Dispatch(w, AVAHI_WATCH_IN); });
    QObject::connect(w->write.get(), &QSocketNotifier::activated,
                     [w] { Dispatch(w, AVAHI_WATCH_OUT); });
    ApplyEvents(w, event);
    return w;
}

void WatchUpdate(AvahiWatch* w, AvahiWatchEvent event) {
    ApplyEvents(w, event);
}

AvahiWatchEvent WatchGetEvents(AvahiWatch* w) {
    return w->happened;
}

void WatchFree(AvahiWatch* w) {
    // The notifier may be the one emitting right now: let Qt delete it once it is done.
    w->read->setEnabled(false);
    w->write->setEnabled(false);
    w->read.release()->deleteLater();
    w->write.release()->deleteLater();
    // Freed from inside its own callback: Dispatch still reads it, and deletes it afterwards.
    if (w->inCallback) {
        w->freed = true;
    } else {
        delete w;
    }
}

// Avahi gives absolute wall-clock times; a null time disarms the time-out.
void Arm(AvahiTimeout* t, const struct timeval* tv) {
    if (tv == nullptr) {
        t->timer.stop();
        return;
    }
    struct timeval now {};
    gettimeofday(&now, nullptr);
    // Example: a deadline of 100.250 s with now at 99.900 s gives (100-99)*1000 +
    // (250000-900000)/1000 = 1000 - 650 = 350 ms. A deadline already past clamps to 0 and fires on
    // the next pass of the event loop.
    const long long ms = (static_cast<long long>(tv->tv_sec) - now.tv_sec) * 1000 +
                         (static_cast<long long>(tv->tv_usec) - now.tv_usec) / 1000;
    t->timer.start(std::chrono::milliseconds(ms < 0 ? 0 : ms));
}

AvahiTimeout* TimeoutNew(const AvahiPoll*, const struct timeval* tv, AvahiTimeoutCallback callback,
                         void* userdata) {
    auto* t = new AvahiTimeout;
    t->callback = callback;
    t->userdata = userdata;
    // The timer fires once per arming. TimeoutUpdate arms it again when Avahi asks.
    t->timer.setSingleShot(true);
    QObject::connect(&t->timer, &QTimer::timeout, [t] { t->callback(t, t->userdata); });
    Arm(t, tv);
    return t;
}

void TimeoutUpdate(AvahiTimeout* t, const struct timeval* tv) {
    Arm(t, tv);
}

void TimeoutFree(AvahiTimeout* t) {
    t->timer.stop();
    // May be called from inside the timer's own timeout signal.
    t->timer.disconnect();
    // Because the timer was disconnected first, no further timeout reaches the callback. The
    // delete waits for the event loop, so a call from inside the timeout signal does not destroy
    // the timer while it is still emitting.
    QTimer::singleShot(0, [t] { delete t; });
}

// The first entry, userdata, stays null, because none of these functions reads its AvahiPoll
// argument.
const AvahiPoll kTable = {nullptr,   WatchNew,   WatchUpdate,   WatchGetEvents,
                          WatchFree, TimeoutNew, TimeoutUpdate, TimeoutFree};

}  // namespace

const AvahiPoll* QtAvahiPoll() {
    return &kTable;
}

}  // namespace kestrabay::net

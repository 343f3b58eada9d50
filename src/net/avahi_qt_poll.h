// Avahi's main-loop interface served by Qt's event loop: file descriptors through
// QSocketNotifier, time-outs through QTimer. Every Avahi callback then runs on the Qt thread that
// created the client, so the objects using it need no locks and no hand-over between threads.
#pragma once

struct AvahiPoll;

namespace kestrabay::net {

// The table lives for the whole program. Use it from one thread with a Qt event loop.
const AvahiPoll* QtAvahiPoll();

}  // namespace kestrabay::net

#include "seat/remote_seat.h"

namespace kestrabay::seat {

RemoteSeat::RemoteSeat(QObject* parent) : Seat(parent), link_(new link::PeerLink(this)) {
    connect(link_, &link::PeerLink::hostingResumed, this, &RemoteSeat::hostingResumed);
    connect(link_, &link::PeerLink::connected, this, &Seat::connected);
    connect(link_, &link::PeerLink::connectFailed, this, &Seat::connectFailed);
    connect(link_, &link::PeerLink::messageReceived, this, &Seat::messageReceived);
    connect(link_, &link::PeerLink::chatContinued, this, &Seat::chatContinued);
    connect(link_, &link::PeerLink::connectionLost, this, &Seat::connectionLost);
}

}  // namespace kestrabay::seat

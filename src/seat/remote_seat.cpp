#include "seat/remote_seat.h"

namespace kestrabay::seat {

RemoteSeat::RemoteSeat(link::PeerLink* link, QObject* parent) : Seat(parent), link_(link) {
    connect(link_, &link::PeerLink::connected, this, &Seat::connected);
    connect(link_, &link::PeerLink::connectFailed, this, &Seat::connectFailed);
    connect(link_, &link::PeerLink::messageReceived, this, &Seat::messageReceived);
    connect(link_, &link::PeerLink::chatContinued, this, &Seat::chatContinued);
    connect(link_, &link::PeerLink::connectionLost, this, &Seat::connectionLost);
}

}  // namespace kestrabay::seat

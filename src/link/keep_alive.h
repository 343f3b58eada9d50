// TCP keep-alive on a connected socket, so that a peer that vanished without a word (a pulled
// cable, a closed laptop) is noticed: after `idleS` quiet seconds the system probes every
// `intervalS` seconds, and gives up after `count` unanswered probes. Data left unacknowledged
// that long ends the connection too.
#pragma once

class QAbstractSocket;

namespace kestrabay::link {

struct KeepAlive {
    int idleS = 20;
    int intervalS = 5;
    int count = 5;
    // The longest a vanished peer can go unnoticed.
    int WorstCaseS() const { return idleS + intervalS * count; }
};

// Sets the options on the socket's descriptor. False when the system refused any of them.
bool ApplyKeepAlive(QAbstractSocket& socket, const KeepAlive& keepAlive);

}  // namespace kestrabay::link

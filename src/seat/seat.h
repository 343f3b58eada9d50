// The opponent as a session sees it: whole messages go out, whole messages (and the rest of a
// chat line still coming in) come back. Behind it sits a remote copy over TCP or the computer
// in this process; whoever holds a Seat cannot tell which.
#pragma once

#include <QObject>
#include <QString>

#include <string>

#include "link/framer.h"

namespace kestrabay::seat {

class Seat : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // Sends one whole message. Does nothing without an opponent.
    virtual void send(const std::string& message) = 0;
    virtual bool isConnected() const = 0;
    // What may end a received chat line (see link::Framer).
    virtual void setNextJudge(link::NextJudge judge) = 0;
    // Drops the opponent, without a signal.
    virtual void reset() = 0;

signals:
    void connected(bool asHost);
    void connectFailed(const QString& reason);
    // A whole message, or the beginning of a chat line.
    void messageReceived(const std::string& message);
    // More bytes of the chat line last received.
    void chatContinued(const std::string& bytes);
    void connectionLost();
};

}  // namespace kestrabay::seat

// The opponent that is another copy of the game, over the one TCP connection.
#pragma once

#include "link/peer_link.h"
#include "seat/seat.h"

namespace kestrabay::seat {

class RemoteSeat final : public Seat {
    Q_OBJECT
public:
    // With a TCP link of its own: listen or connect through the seat.
    explicit RemoteSeat(QObject* parent = nullptr);

    link::PeerLink* link() const { return link_; }
    bool listen(quint16 port, QString* error) { return link_->listen(port, error); }
    void connectTo(const QString& host, quint16 port) { link_->connectTo(host, port); }
    // The port of the last listen.
    quint16 listenPort() const { return link_->listenPort(); }

    void send(const std::string& message) override { link_->send(message); }
    bool isConnected() const override { return link_->isConnected(); }
    void setNextJudge(link::NextJudge judge) override { link_->setNextJudge(std::move(judge)); }
    void reset() override { link_->reset(); }

signals:
    // The joiner left before sending a single byte: the seat listens on the same port again.
    void hostingResumed();

private:
    link::PeerLink* link_;
};

}  // namespace kestrabay::seat

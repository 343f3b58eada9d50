// The opponent that is another copy of the game, over the one TCP connection. When both copies
// greeted each other at the start, a dropped connection does not end the match: the seat waits a
// while for the other copy, the host listening again on its port and the joiner calling again
// with back-off, and when they meet each side hands over again what the other never got. Until
// then messages to send wait in line.
#pragma once

#include <QTimer>

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "link/greeting.h"
#include "link/peer_link.h"
#include "seat/seat.h"

namespace kestrabay::seat {

// A match this seat's copy played before a quit or a crash, to be taken up again.
struct Rejoin {
    bool host = true;
    QString address;  // the joiner's: the host to call
    quint16 port = 0;  // the host's port
    std::string match;
    std::uint64_t sent = 0;
    std::uint64_t received = 0;
    std::vector<std::string> lastSent;  // the last of them is message number `sent`
};

struct ResumeTimings {
    int windowMs = 3 * 60 * 1000;  // how long a dropped match waits for the other copy
    int meetMs = 5000;             // how long a new connection may take to greet
    int firstRetryMs = 500;        // the joiner calls again after this, doubling each time
    int maxRetryMs = 8000;         // up to this
};

class RemoteSeat final : public Seat {
    Q_OBJECT
public:
    // Messages kept for the other copy in case a drop swallows them.
    static constexpr std::size_t kKeptMessages = 512;

    // With a TCP link of its own: listen or connect through the seat.
    explicit RemoteSeat(QObject* parent = nullptr);

    link::PeerLink* link() const { return link_; }
    void setResumeTimings(const ResumeTimings& timings) { timings_ = timings; }
    // Off: the seat speaks only the game's messages, never greeting nor answering a greeting,
    // as a copy that knows nothing of taking matches up; a drop then ends the match.
    void setGreets(bool greets) { greets_ = greets; }
    bool listen(quint16 port, QString* error);
    void connectTo(const QString& host, quint16 port);
    // The port of the last listen.
    quint16 listenPort() const { return link_->listenPort(); }

    void send(const std::string& message) override;
    // There is an opponent: connected, or away and waited for.
    bool isConnected() const override;
    void setNextJudge(link::NextJudge judge) override { link_->setNextJudge(std::move(judge)); }
    void reset() override;

    // The connection dropped and the other copy is waited for.
    bool isAway() const { return phase_ == Phase::Away || phase_ == Phase::Meeting; }
    // How long it is still waited for, in ms.
    int awayMsLeft() const;
    // Both copies greeted each other: a drop can be survived.
    bool canResume() const { return !match_.empty(); }
    bool isHost() const { return host_; }
    // Stops waiting for the other copy: connectionLost() follows.
    void giveUp();

    // Waits for the other copy of a match kept from an earlier run, as after a drop: away()
    // follows, then resumed() or connectionLost().
    void takeUp(const Rejoin& rejoin);
    // What a match needs to be taken up again after a quit; the last `count` messages sent.
    Rejoin rejoin(std::size_t count) const;

    // Messages of this match sent and received so far.
    std::uint64_t sentCount() const { return sent_; }
    std::uint64_t receivedCount() const { return received_; }

signals:
    // The joiner left before sending a single byte: the seat listens on the same port again.
    void hostingResumed();
    // The connection dropped; the other copy is waited for (until connectionLost() or resumed()).
    void away();
    // The two copies met again and play on; what the other side missed is on its way.
    void resumed();

private:
    enum class Phase { Idle, Playing, Away, Meeting };

    void onLinkConnected(bool asHost);
    void onGreeted(const std::string& line);
    void onMessage(const std::string& message);
    void onLinkLost();
    void onConnectFailed(const QString& reason);
    // A connection that is a new match: counting starts over.
    void beginFresh(bool asHost, const std::string& match);
    void goAway();
    void meetAgain();
    void resumeFrom(std::uint64_t peerReceived);
    void endAway();


    link::PeerLink* link_;
    ResumeTimings timings_;
    bool greets_ = true;
    Phase phase_ = Phase::Idle;
    bool host_ = false;
    QString peerHost_;
    quint16 port_ = 0;
    std::string match_;    // the name both greeted with; empty: the other copy does not greet
    std::string offered_;  // the joiner's name for a new match, until the host answers
    std::uint64_t sent_ = 0;
    std::uint64_t received_ = 0;
    std::deque<std::string> kept_;  // the last messages sent, up to sent_
    QTimer window_;
    QTimer retry_;
    QTimer meet_;
    int retryMs_ = 0;
};

}  // namespace kestrabay::seat

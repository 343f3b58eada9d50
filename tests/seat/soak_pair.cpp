/*
 * Runs two computer players against each other and checks that they stay in step while they do.
 * The constructor wires every send of one player to a queue of the sender's position for that
 * direction. Each message the other player handles takes the front of that queue and compares it
 * with what the receiver now holds. play opens the connection and turns the event loop until the
 * host has ended the target number of matches and quiet() holds; then the counters tell how many
 * messages passed and how many mismatched.
 */
#include "soak_pair.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QHostAddress>
#include <QTcpServer>

namespace soak {

using kestrabay::match::Position;
using kestrabay::seat::ComputerOptions;
using kestrabay::seat::Headless;

namespace {

// No pace and no turn-start delay, so matches run as fast as the event loop allows; the seed makes
// each player's choices repeatable.
ComputerOptions Options(kestrabay::ai::Level level, std::uint64_t seed, int rematchAfterMs) {
    ComputerOptions options;
    options.level = level;
    options.paceMs = 0;
    options.turnStartMs = 0;
    options.seed = seed;
    options.rematchAfterMs = rematchAfterMs;
    return options;
}

// One line for the mismatch text; coin states are run together as digits, so coins 0, 1 and 2 read
// "012".
QString Describe(const Position& p) {
    QString coins;
    for (const auto coin : p.coinStates) {
        coins += QString::number(int(coin));
    }
    return QStringLiteral("ships %1/%2 pirate %3 turn %4 coins %5")
        .arg(p.player1Space)
        .arg(p.player2Space)
        .arg(p.pirateSpace)
        .arg(p.currentPlayer)
        .arg(coins);
}

}  // namespace

Pair::Pair(kestrabay::ai::Level hostLevel, kestrabay::ai::Level joinerLevel, std::uint64_t seed,
           const QString& hostMatches)
    // Only the host asks for the rematches: two requests crossing are another test's matter.
    : host_(std::make_unique<Headless>(Options(hostLevel, seed, 0), hostMatches)),
      joiner_(std::make_unique<Headless>(Options(joinerLevel, seed + 1, -1))) {
    // Each direction has its own queue, so the host's and the joiner's messages in flight never
    // mix.
    watch(*host_, *joiner_, hostToJoiner_);
    watch(*joiner_, *host_, joinerToHost_);
    // Once the host's ended count reaches target_, setting -1 stops further rematch requests; with
    // play(20), the 20th end switches them off, so no 21st match starts.
    connect(host_->player(), &kestrabay::seat::ComputerPlayer::matchEnded, this, [this] {
        const int ended = host_->player()->matchesEnded();
        if (ended >= target_) {
            host_->player()->setRematchAfter(-1);
        }
        if (onMatchEnded) {
            onMatchEnded(ended);
        }
    });
    // A finished signal from either side marks the run lost, which ends play's loop with false.
    for (Headless* side : {host_.get(), joiner_.get()}) {
        connect(side, &Headless::finished, this, [this] { lost_ = true; });
    }
}

Pair::~Pair() = default;

// Pairing is first in, first out: it holds only if the receiver handles messages in the order the
// sender sent them, as one TCP stream delivers them.
void Pair::watch(Headless& from, Headless& to, Direction& way) {
    kestrabay::seat::ComputerPlayer* sender = from.player();
    kestrabay::seat::ComputerPlayer* receiver = to.player();
    connect(sender, &kestrabay::seat::ComputerPlayer::send, this, [sender, &way] {
        // A finished match's board is gone: what follows it starts from the beginning.
        way.expected.push_back(sender->match().Over()
                                   ? Position{}
                                   : kestrabay::match::PositionOf(sender->match().State()));
    });
    connect(receiver, &kestrabay::seat::ComputerPlayer::handled, this,
            [this, receiver, &way](const std::string& message) {
                // Every handled message is counted, even one with no expectation waiting.
                ++messages_;
                if (way.expected.empty()) {
                    ++mismatches_;
                    firstMismatch_ = QStringLiteral("unexpected message");
                    return;
                }
                const Position expected = way.expected.front();
                way.expected.pop_front();
                const Position held = kestrabay::match::PositionOf(receiver->match().State());
                if (held != expected) {
                    // Only the first mismatch is described; later ones only raise the count. The
                    // message is cut to 40 characters for the text.
                    if (mismatches_++ == 0) {
                        firstMismatch_ = QStringLiteral("after %1: held %2, expected %3")
                                             .arg(QString::fromStdString(message.substr(0, 40)),
                                                  Describe(held), Describe(expected));
                    }
                }
            });
}

// Empty queues mean every sent message has been handled on the other side.
bool Pair::quiet() const {
    return hostToJoiner_.expected.empty() && joinerToHost_.expected.empty() &&
           !host_->player()->waiting() && !joiner_->player()->waiting();
}

bool Pair::play(int matches, int timeoutMs) {
    target_ = matches;
    // Binding port 0 lets the system pick a free port; the probe is closed so that the host can
    // listen on that same port.
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    const quint16 port = probe.serverPort();
    probe.close();
    QString error;
    if (!host_->listen(port, &error)) {
        return false;
    }
    joiner_->connectTo(QStringLiteral("127.0.0.1"), port);
    QDeadlineTimer deadline(timeoutMs);
    // Each round waits up to 50 ms for events; the loop stops on a loss, at the deadline, or at
    // the target once quiet.
    while (!lost_ && !deadline.hasExpired() &&
           !(host_->player()->matchesEnded() >= matches && quiet())) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    }
    // Rechecked after the loop, so a run that hit the deadline reports false.
    return !lost_ && host_->player()->matchesEnded() >= matches && quiet();
}

// A line such as "VmRSS:   123456 kB" gives "123456 kB" after the tag is cut and trimmed, and its
// first word gives 123456. Returns 0 when the file cannot be opened or has no such line.
long ResidentKiB() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) {
        return 0;
    }
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:")) {
            return line.mid(6).trimmed().split(' ').value(0).toLong();
        }
    }
    return 0;
}

}  // namespace soak

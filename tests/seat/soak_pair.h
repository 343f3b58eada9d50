// Two computer players over real TCP on loopback, one listening and one joining, playing whole
// matches and rematches. Every message is checked as it is handled: the receiver then holds the
// positions, turn and coins the sender held when it sent it (the starting ones once a match is
// over). Shared by the soak test and the soak benchmark.
#pragma once

#include <QObject>
#include <QString>

#include <deque>
#include <memory>

#include "match/outcomes.h"
#include "seat/headless.h"

namespace soak {

class Pair : public QObject {
    Q_OBJECT
public:
    // The host keeps its matches in `hostMatches` when one is given.
    Pair(kestrabay::ai::Level hostLevel, kestrabay::ai::Level joinerLevel, std::uint64_t seed,
         const QString& hostMatches = {});
    ~Pair() override;

    // Connects the two and plays until `matches` have ended, then lets the last messages settle.
    // False when the connection failed or the time ran out.
    bool play(int matches, int timeoutMs);

    kestrabay::seat::Headless& host() { return *host_; }
    kestrabay::seat::Headless& joiner() { return *joiner_; }
    long messages() const { return messages_; }
    long mismatches() const { return mismatches_; }
    const QString& firstMismatch() const { return firstMismatch_; }
    // Nothing sent is still unhandled, and neither player has anything still to do.
    bool quiet() const;
    // Called after each ended match with the number ended so far (the host's count).
    std::function<void(int)> onMatchEnded;

private:
    // Per direction: what each message still under way should leave on the other side.
    struct Direction {
        std::deque<kestrabay::match::Position> expected;
    };
    void watch(kestrabay::seat::Headless& from, kestrabay::seat::Headless& to, Direction& way);

    std::unique_ptr<kestrabay::seat::Headless> host_;
    std::unique_ptr<kestrabay::seat::Headless> joiner_;
    Direction hostToJoiner_;
    Direction joinerToHost_;
    long messages_ = 0;
    long mismatches_ = 0;
    QString firstMismatch_;
    int target_ = 0;
    bool lost_ = false;
};

// The resident memory of this process, in KiB, from /proc/self/status; 0 when unknown.
long ResidentKiB();

}  // namespace soak

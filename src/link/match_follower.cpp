/*
 * Keeps a running view of the match from both directions of the wire. Sent records what this copy
 * wrote, and Received applies what the framer cut from the peer. MayComeNext asks a throwaway copy
 * of the peer check whether a candidate would be accepted, changing nothing. The state, the turn,
 * the pending roll and the rematch flags feed every later judgement, so each message must reach
 * Received or Sent in wire order.
 */
#include "link/match_follower.h"

#include <optional>

#include "link/messages.h"
#include "match/outcomes.h"

namespace kestrabay::link {

// Starts with a default state and check; only the seat depends on whether this copy listened.
MatchFollower::MatchFollower(bool host) : host_(host), local_(match::Match::ConnectionSeat(host)) {}

// Leaves rematchAsked_ alone: Sent sets it right after, and Received only calls here when it is
// already false.
void MatchFollower::NewMatch(int local) {
    local_ = local;
    state_ = {};
    check_ = {};
    localRolled_ = false;
    over_ = false;
}

bool MatchFollower::MayComeNext(std::string_view message) const {
    if (!IsWellFormedMessage(message)) {
        return false;
    }
    // A copy, so probing a candidate never advances the real check, which moves only in Received.
    match::PeerCheck check = check_;
    switch (Recognise(message)) {
        case MessageKind::TxtMsg:
            return true;
        case MessageKind::RematchExact:
        case MessageKind::Rematch:
            // A rematch is accepted only after a defeat notice, or while this copy's own request
            // is still unanswered.
            return over_ || rematchAsked_;
        case MessageKind::Dice: {
            const std::optional<std::string> face = ParseDice(message);
            return face && !check.OnDice(state_, local_, localRolled_, *face).fault;
        }
        case MessageKind::Blocked:
            return !check.OnBlocked(state_, local_).fault;
        case MessageKind::Loser:
            return check.OnLoser(state_, local_).act;
        case MessageKind::Data: {
            const std::optional<match::Snapshot> snapshot = ParseData(message);
            if (!snapshot) {
                return false;
            }
            const match::Position received = match::PositionOf(*snapshot);
            // Every match ends and begins with this state, and the copies need not agree on
            // exactly when.
            if (received == match::StartingPosition()) {
                return true;
            }
            // The coins are the sender's to settle; a raid it left open is called out later,
            // not taken for words.
            const std::optional<match::PeerFault> fault =
                check.OnData(state_, local_, received).fault;
            return !fault || fault->kind == match::PeerFault::Kind::CoinsWrong;
        }
        case MessageKind::Unknown:
            return false;
    }
    return false;
}

void MatchFollower::Received(std::string_view message) {
    const MessageKind kind = Recognise(message);
    // Anything else from the peer withdraws this copy's open request, so a crossed rematch is seen
    // only when the exact tag is the peer's very next message.
    if (kind != MessageKind::RematchExact) {
        rematchAsked_ = false;
    }
    switch (kind) {
        case MessageKind::RematchExact:
            if (rematchAsked_) {
                // Both asked at once: the copy that listened plays first.
                rematchAsked_ = false;
                // Sent already reset the match when the request went out, so only the seat changes
                // here.
                local_ = match::Match::RematchSeat(match::RematchRole::Crossed, host_);
            } else {
                NewMatch(match::Match::RematchSeat(match::RematchRole::Answered, host_));
            }
            break;
        case MessageKind::Rematch:
            local_ = match::Match::RematchSeat(match::RematchRole::Answered, host_);
            break;
        case MessageKind::Dice:
            if (const std::optional<std::string> face = ParseDice(message)) {
                (void)check_.OnDice(state_, local_, localRolled_, *face);
            }
            break;
        case MessageKind::Blocked:
            (void)check_.OnBlocked(state_, local_);
            // A blocked peer hands the turn to this copy.
            state_.currentPlayer = static_cast<std::int16_t>(local_);
            break;
        case MessageKind::Loser:
            over_ = over_ || check_.OnLoser(state_, local_).act;
            break;
        case MessageKind::Data:
            if (const std::optional<match::Snapshot> snapshot = ParseData(message)) {
                (void)check_.OnData(state_, local_, match::PositionOf(*snapshot));
                // The check sees the old state first; then the received position replaces it
                // wholesale.
                state_ = match::StateOf(match::PositionOf(*snapshot));
            }
            break;
        case MessageKind::TxtMsg:
        case MessageKind::Unknown:
            break;
    }
}

void MatchFollower::Sent(std::string_view message) {
    switch (Recognise(message)) {
        case MessageKind::RematchExact:
        case MessageKind::Rematch:
            NewMatch(match::Match::RematchSeat(match::RematchRole::Asked, host_));
            rematchAsked_ = true;
            break;
        case MessageKind::Dice:
            // A roll now waits for its move; a state, a block or a defeat notice clears it.
            localRolled_ = true;
            break;
        case MessageKind::Blocked:
            localRolled_ = false;
            state_.currentPlayer = static_cast<std::int16_t>(match::Opponent(local_));
            break;
        case MessageKind::Loser:
            localRolled_ = false;
            over_ = true;
            break;
        case MessageKind::Data:
            localRolled_ = false;
            if (const std::optional<match::Snapshot> snapshot = ParseData(message)) {
                state_ = match::StateOf(match::PositionOf(*snapshot));
            }
            break;
        case MessageKind::TxtMsg:
        case MessageKind::Unknown:
            break;
    }
}

// Each lambda holds the shared pointer, so the follower lives as long as the judge.
NextJudge MatchFollower::JudgeFor(const std::shared_ptr<MatchFollower>& follower) {
    return NextJudge(
        [follower](std::string_view message) { return follower->MayComeNext(message); },
        [follower](std::string_view message) { follower->Received(message); });
}

}  // namespace kestrabay::link

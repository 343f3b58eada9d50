// Follows the match from the messages that cross the wire, both ways, so that the framer can tell
// a message the peer may send next from tag text typed into a chat line. It knows what the wire
// shows: the positions, the turn, the coins, a roll waiting for its move, a match that is over,
// a rematch asked for. Where a peer that plays fair could be ahead of it, it gives the benefit of
// the doubt: a starting state may always come, and so may a rematch once one is in the air.
#pragma once

#include <memory>
#include <string_view>

#include "link/framer.h"
#include "match/match_state.h"
#include "match/peer_check.h"

namespace kestrabay::link {

class MatchFollower {
public:
    // A new connection: the copy that listened plays first.
    explicit MatchFollower(bool host);

    // Whether a complete message, as the framer cuts it, may come from the peer now.
    bool MayComeNext(std::string_view message) const;
    // A message from the peer, as the framer cut it; a chat line by its opening.
    void Received(std::string_view message);
    // A message this copy sent.
    void Sent(std::string_view message);

    int LocalPlayer() const { return local_; }
    const match::MatchState& State() const { return state_; }

    // A judge for the framer that asks this follower and tells it what was cut.
    static NextJudge JudgeFor(const std::shared_ptr<MatchFollower>& follower);

private:
    void NewMatch(int local);

    bool host_;
    int local_;
    match::MatchState state_;
    match::PeerCheck check_;
    bool localRolled_ = false;   // this copy has sent its roll and not yet its move
    bool over_ = false;          // a defeat notice went one way or the other
    bool rematchAsked_ = false;  // this copy asked, and nothing has come from the peer since
};

}  // namespace kestrabay::link

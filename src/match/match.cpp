#include "match/match.h"

#include <algorithm>

#include "match/moves.h"
#include "match/outcomes.h"
#include "match/raids.h"
#include "match/roll.h"
#include "match/targets.h"

namespace kestrabay::match {

int Match::RematchSeat(RematchRole role, bool host) {
    switch (role) {
        case RematchRole::Asked:
            return 1;
        case RematchRole::Answered:
            return 2;
        case RematchRole::Crossed:
            return host ? 1 : 2;
    }
    return 1;
}

std::span<const SpaceId> Match::Offered() const {
    if (!offering_) {
        return {};
    }
    return OfferedTargets(state_, local_);
}

bool Match::IsOffered(SpaceId space) const {
    const std::span<const SpaceId> offered = Offered();
    return std::find(offered.begin(), offered.end(), space) != offered.end();
}

bool Match::IsBarred(SpaceId space) const {
    return IsOffered(space) && !state_.movingPirate &&
           ShipRefusal(space, state_.pirateSpace).has_value();
}

void Match::SetStatus(Effects& effects, Status::Kind kind) {
    status_.kind = std::move(kind);
    effects.statusChanged = true;
}

Effects Match::StartTurn() {
    Effects effects;
    if (local_ == state_.currentPlayer) {
        hasDie_ = true;
        effects.dieChanged = true;
    }
    turnStarted_ = true;
    SetStatus(effects, Status::TurnStart{state_.currentPlayer});
    return effects;
}

Effects Match::BeginRoll(int raw) {
    Effects effects;
    if (!DieEnabled()) {
        return effects;
    }
    rolling_ = true;
    effects.dieChanged = true;
    state_.blockedIn = false;
    state_.dieValue = static_cast<std::int16_t>(MapDieValue(raw));
    if (state_.dieValue == kSkull) {
        state_.movingPirate = true;
    }
    effects.send.push_back({Outgoing::Kind::Dice, state_.dieValue});
    return effects;
}

Effects Match::ResolveRoll() {
    Effects effects;
    if (!rolling_) {
        return effects;
    }
    rolling_ = false;
    const int roller = state_.currentPlayer;
    if (roller == 1 || roller == 2) {
        if (state_.movingPirate) {
            // A ship shut in on an island may still move the pirate away.
            SetStatus(effects, Status::Rolled{roller, kSkull});
            offering_ = true;
        } else if (IsBlockedIn(ShipSpace(state_, roller), state_.pirateSpace)) {
            SetStatus(effects, Status::BlockedIn{});
            effects.send.push_back({Outgoing::Kind::Blocked});
        } else {
            SetStatus(effects, Status::Rolled{roller, state_.dieValue});
            offering_ = true;
        }
        effects.offerChanged = offering_;
    }
    // The turn passes at the roll, not at the end of the move.
    state_.currentPlayer = static_cast<std::int16_t>(Opponent(state_.currentPlayer));
    hasDie_ = false;
    effects.dieChanged = true;
    return effects;
}

Effects Match::ClickSpace(SpaceId space) {
    if (over_ || !IsOffered(space)) {
        return {};
    }
    if (!state_.movingPirate) {
        if (const std::optional<Refusal> refusal = ShipRefusal(space, state_.pirateSpace)) {
            Effects effects;
            effects.refused = RefusedMove{*refusal, space};
            return effects;  // the targets stay offered
        }
    }
    // The move with its pick-up, store and raids is the very outcome the peer check and the
    // computer see for this roll.
    const OutcomeKind kind = state_.movingPirate ? OutcomeKind::PirateMove : OutcomeKind::ShipMove;
    const OutcomeList outcomes = TurnOutcomes(state_, local_, state_.dieValue);
    const Outcome* chosen = nullptr;
    for (const Outcome& outcome : outcomes) {
        if (outcome.kind == kind && outcome.to == space) {
            chosen = &outcome;
        }
    }
    if (!chosen) {
        return {};
    }
    offering_ = false;
    state_.movingPirate = false;
    TakePosition(state_, chosen->after);
    if (!chosen->win) {
        Effects effects = EndMove();
        effects.moved = *chosen;
        return effects;
    }
    over_ = true;
    Effects effects;
    effects.moved = *chosen;
    effects.boardChanged = true;
    effects.offerChanged = true;
    effects.victory = true;
    // The winning move closes like any other, on the fresh match that follows this one: the
    // peer gets the starting state after the defeat notice.
    effects.send.push_back({Outgoing::Kind::Loser});
    effects.send.push_back({Outgoing::Kind::State, 0, MatchState{},
                            Status{Status::TurnOf{MatchState{}.currentPlayer}}});
    return effects;
}

Effects Match::EndMove() {
    Effects effects;
    effects.boardChanged = true;
    effects.offerChanged = true;
    SetStatus(effects, Status::TurnOf{state_.currentPlayer});
    effects.send.push_back({Outgoing::Kind::State, 0, state_, status_});
    return effects;
}

Effects Match::ApplyState(const Position& position, const std::string& status) {
    Effects effects;
    effects.boardChanged = true;
    TakePosition(state_, position);
    // The sender settles every raid before it sends; the receiver makes the same test, player 1
    // first, so that one left over still robs (and is the sender's fault to report).
    effects.robbed = SettleRaidAfterMove(state_);
    SetStatus(effects, Status::FromPeer{status});
    hasDie_ = true;
    effects.dieChanged = true;
    return effects;
}

Effects Match::ApplyBlocked() {
    Effects effects;
    state_.blockedIn = false;
    state_.currentPlayer = static_cast<std::int16_t>(local_);
    SetStatus(effects, Status::OpponentBlocked{Opponent(local_)});
    hasDie_ = true;
    effects.dieChanged = true;
    return effects;
}

Effects Match::ApplyDice(const std::string& face) {
    Effects effects;
    SetStatus(effects, Status::OpponentRolled{face});
    return effects;
}

Effects Match::Lose() {
    Effects effects;
    over_ = true;
    effects.defeat = true;
    return effects;
}

Effects Match::Rematch(RematchRole role, bool host) {
    Effects effects;
    local_ = RematchSeat(role, host);
    switch (role) {
        case RematchRole::Asked:
            turnStarted_ = false;
            effects.turnTimerRestarts = true;
            effects.send.push_back({Outgoing::Kind::Rematch});
            break;
        case RematchRole::Answered:
            break;
        case RematchRole::Crossed:
            // The first turn may already have handed this copy the die as player 1.
            if (local_ != 1 && hasDie_ && !rolling_) {
                hasDie_ = false;
                effects.dieChanged = true;
            }
            break;
    }
    effects.boardChanged = true;  // the coin panel follows the seat
    return effects;
}

}  // namespace kestrabay::match

/*
 * Enumerates every result of one roll as a fixed list of Outcome entries, each holding its own
 * copy of the position after the move and its raids. TurnOutcomes hands the turn over first, then
 * builds pirate moves, a single Blocked entry or ship moves from the target tables. The predicates
 * below filter that list to judge what a peer may send and whether a face can win.
 */
#include "match/outcomes.h"

#include "match/moves.h"
#include "match/raids.h"
#include "match/roll.h"
#include "match/targets.h"

namespace kestrabay::match {
namespace {

Outcome& AddOutcome(OutcomeList& list, OutcomeKind kind, const Position& before, SpaceId from,
                    SpaceId to) {
    // Every field not set here keeps the default of a fresh Outcome, and after starts as the
    // position with the turn already passed.
    Outcome& outcome = list.Add();
    outcome = Outcome{};
    outcome.kind = kind;
    outcome.from = from;
    outcome.to = to;
    outcome.after = before;
    return outcome;
}

void SettleRaid(Outcome& outcome) {
    const std::array<int, 2> robbed = SettleRaidAfterMove(outcome.after);
    for (std::size_t i = 0; i < robbed.size(); ++i) {
        // Each count is at most five, the coins one player can carry, so the narrowing cannot lose
        // it.
        outcome.robbed[i] = static_cast<std::int8_t>(robbed[i]);
    }
}

void AddShipMove(OutcomeList& list, const Position& before, int mover, SpaceId from, SpaceId to) {
    // Refused targets get no entry at all, so the list holds only moves the rules allow.
    if (ShipRefusal(to, before.pirateSpace)) {
        return;
    }
    Outcome& outcome = AddOutcome(list, OutcomeKind::ShipMove, before, from, to);
    const Arrival arrival = ArriveShip(outcome.after, mover, to);
    outcome.pickedUp = static_cast<std::int8_t>(arrival.pickedUp);
    outcome.stored = static_cast<std::int8_t>(arrival.stored);
    outcome.win = arrival.victory;
    // The raid runs after the arrival, on the coins as the pick-up and the store left them.
    SettleRaid(outcome);
}

void AddPirateMove(OutcomeList& list, const Position& before, SpaceId from, SpaceId to) {
    Outcome& outcome = AddOutcome(list, OutcomeKind::PirateMove, before, from, to);
    outcome.after.pirateSpace = to;
    SettleRaid(outcome);
}

}  // namespace

OutcomeList TurnOutcomes(const Position& position, int mover, int face) {
    OutcomeList list;
    if ((mover != 1 && mover != 2) || face < 1 || face > kSkull) {
        return list;
    }
    // The turn passes at the roll, so every outcome already names the opponent.
    Position before = position;
    // 3 - mover turns 1 into 2 and 2 into 1.
    before.currentPlayer = static_cast<std::int16_t>(3 - mover);

    const SpaceId pirate = before.pirateSpace;
    if (face == kSkull) {
        // A ship shut in may still move the pirate.
        for (const SpaceId to : PirateTargets(pirate)) {
            AddPirateMove(list, before, pirate, to);
        }
        return list;
    }
    const SpaceId ship = ShipSpace(before, mover);
    // A blockade yields exactly one entry, with from and to both the ship's space, so CanBeBlocked
    // can recognise it by size and kind.
    if (IsBlockedIn(ship, pirate)) {
        AddOutcome(list, OutcomeKind::Blocked, before, ship, ship);
        return list;
    }
    for (const SpaceId to : ShipTargets(ship, face)) {
        AddShipMove(list, before, mover, ship, to);
    }
    return list;
}

OutcomeList TurnOutcomes(const MatchState& state, int mover, int face) {
    return TurnOutcomes(PositionOf(state), mover, face);
}

const Outcome* FindOutcome(const OutcomeList& outcomes, const Position& received) {
    for (const Outcome& outcome : outcomes) {
        // The returned pointer points into outcomes, so that list must outlive it; the first match
        // wins.
        if (outcome.after == received) {
            return &outcome;
        }
    }
    return nullptr;
}

bool CanBeDataOutcome(const Position& before, int mover, int face, const Position& received) {
    const OutcomeList outcomes = TurnOutcomes(before, mover, face);
    for (const Outcome& outcome : outcomes) {
        if (outcome.kind != OutcomeKind::Blocked && !outcome.win && outcome.after == received) {
            return true;
        }
    }
    return false;
}

bool CanBeDataOutcomeOfAnyFace(const Position& before, int mover, const Position& received) {
    // Faces run from 1 to kSkull, so the skull's pirate moves are tried too.
    for (int face = 1; face <= kSkull; ++face) {
        if (CanBeDataOutcome(before, mover, face, received)) {
            return true;
        }
    }
    return false;
}

bool CanBeBlocked(const Position& before, int mover, int face) {
    const OutcomeList outcomes = TurnOutcomes(before, mover, face);
    return outcomes.size() == 1 && outcomes[0].kind == OutcomeKind::Blocked;
}

bool CanWin(const Position& before, int mover, int face) {
    for (const Outcome& outcome : TurnOutcomes(before, mover, face)) {
        if (outcome.win) {
            return true;
        }
    }
    return false;
}

bool CanWinWithAnyFace(const Position& before, int mover) {
    for (int face = 1; face <= kSkull; ++face) {
        if (CanWin(before, mover, face)) {
            return true;
        }
    }
    return false;
}

}  // namespace kestrabay::match

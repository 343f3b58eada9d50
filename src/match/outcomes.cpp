#include "match/outcomes.h"

#include "match/raids.h"
#include "match/roll.h"
#include "match/targets.h"

namespace kestrabay::match {
namespace {

SpaceId& ShipSpaceRef(Position& position, int player) {
    return player == 1 ? position.player1Space : position.player2Space;
}

Outcome& AddOutcome(OutcomeList& list, OutcomeKind kind, const Position& before, SpaceId from,
                    SpaceId to) {
    Outcome& outcome = list.Add();
    outcome = Outcome{};
    outcome.kind = kind;
    outcome.from = from;
    outcome.to = to;
    outcome.after = before;
    return outcome;
}

void SettleRaid(Outcome& outcome) {
    Position& after = outcome.after;
    const std::array<int, 2> robbed = match::SettleRaid(after.coinStates, after.player1Space,
                                                        after.player2Space, after.pirateSpace);
    for (std::size_t i = 0; i < robbed.size(); ++i) {
        outcome.robbed[i] = static_cast<std::int8_t>(robbed[i]);
    }
}

bool AllStored(const Position& position, int player) {
    for (int island = 0; island < kCoinIslandCount; ++island) {
        if (position.coinStates[static_cast<std::size_t>(CoinSlot(player, island))] !=
            CoinState::Stored) {
            return false;
        }
    }
    return true;
}

void AddShipMove(OutcomeList& list, const Position& before, int mover, SpaceId from, SpaceId to) {
    // The two refusals: a ship never lands on the pirate, nor enters a blockaded island.
    if (IsWater(to) && to == before.pirateSpace) {
        return;
    }
    if (IsIsland(to) && Space(to).entrance == before.pirateSpace) {
        return;
    }
    Outcome& outcome = AddOutcome(list, OutcomeKind::ShipMove, before, from, to);
    Position& after = outcome.after;
    ShipSpaceRef(after, mover) = to;

    const int island = CoinIslandIndex(to);
    if (island >= 0) {
        CoinState& coin = after.coinStates[static_cast<std::size_t>(CoinSlot(mover, island))];
        if (coin == CoinState::OnIsland) {
            coin = CoinState::Carried;
            outcome.pickedUp = 1;
        }
    }
    if (to == kSaseno) {
        for (int i = 0; i < kCoinIslandCount; ++i) {
            CoinState& coin = after.coinStates[static_cast<std::size_t>(CoinSlot(mover, i))];
            if (coin == CoinState::Carried) {
                coin = CoinState::Stored;
                ++outcome.stored;
            }
        }
        outcome.win = AllStored(after, mover);
    }
    SettleRaid(outcome);
}

void AddPirateMove(OutcomeList& list, const Position& before, SpaceId from, SpaceId to) {
    Outcome& outcome = AddOutcome(list, OutcomeKind::PirateMove, before, from, to);
    outcome.after.pirateSpace = to;
    SettleRaid(outcome);
}

// The fields a state message carries, from whatever holds them to whatever takes them.
template <typename To, typename From>
To Carried(const From& from) {
    To to;
    to.player1Space = from.player1Space;
    to.player2Space = from.player2Space;
    to.pirateSpace = from.pirateSpace;
    to.currentPlayer = from.currentPlayer;
    to.coinStates = from.coinStates;
    return to;
}

}  // namespace

Position PositionOf(const MatchState& state) {
    return Carried<Position>(state);
}

Position PositionOf(const Snapshot& snapshot) {
    return Carried<Position>(snapshot);
}

MatchState StateOf(const Position& position) {
    return Carried<MatchState>(position);
}

SpaceId ShipSpace(const Position& position, int player) {
    return player == 1 ? position.player1Space : position.player2Space;
}

OutcomeList TurnOutcomes(const Position& position, int mover, int face) {
    OutcomeList list;
    if ((mover != 1 && mover != 2) || face < 1 || face > kSkull) {
        return list;
    }
    // The turn passes at the roll, so every outcome already names the opponent.
    Position before = position;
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

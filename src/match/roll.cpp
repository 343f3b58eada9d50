#include "match/roll.h"

#include <cmath>

namespace kestrabay::match {

int RawDraw(double uniform) {
    int raw = static_cast<int>(std::floor(uniform * 8)) + 1;
    // Guard the ends in case a generator ever hands out 1.0 or a negative value.
    if (raw < 1) {
        raw = 1;
    }
    if (raw > 8) {
        raw = 8;
    }
    return raw;
}

int MapDieValue(int raw) {
    int value = raw;
    if (value == 8) {
        value = 1;
    }
    if (value == 7) {
        value = 2;
    }
    if (value == 6) {
        value = 1;
    }
    if (value == 5) {
        value = 2;
    }
    return value;
}

bool IsBlockedIn(SpaceId ship, SpaceId pirate) {
    return IsIsland(ship) && Space(ship).entrance == pirate;
}

void CheckBlockedIn(MatchState& state, int player) {
    state.blockedIn = false;
    const SpaceId ship = player == 1 ? state.player1Space : state.player2Space;
    if (IsBlockedIn(ship, state.pirateSpace)) {
        state.blockedIn = true;
    }
}

int BeginRoll(MatchState& state, int raw) {
    state.blockedIn = false;
    state.dieValue = static_cast<std::int16_t>(MapDieValue(raw));
    if (state.dieValue == kSkull) {
        state.movingPirate = true;
    }
    return state.dieValue;
}

RollResolution ResolveRoll(MatchState& state) {
    RollResolution result;
    const int player = state.currentPlayer;
    if (player != 1 && player != 2) {
        return result;
    }
    result.resolved = true;
    const std::string who = "Player " + std::to_string(player);
    if (state.movingPirate) {
        // A ship shut in on an island may still move the pirate away.
        result.status = who + " rolled the skull.  Move the pirate up to 3 spaces!";
        result.offerTargets = true;
        return result;
    }
    CheckBlockedIn(state, player);
    if (state.blockedIn) {
        result.status = kBlockedInStatus;
        state.blockedIn = false;
        result.sendBlocked = true;
        return result;
    }
    result.status = who + " rolled a " + std::to_string(state.dieValue);
    result.offerTargets = true;
    return result;
}

void HandOver(MatchState& state) {
    state.currentPlayer = state.currentPlayer == 1 ? 2 : 1;
}

std::string TurnStartStatus(int currentPlayer) {
    return "It's player " + std::to_string(currentPlayer) + "'s turn.  Please roll the dice.";
}

std::string NextTurnStatus(int currentPlayer) {
    return "It's player " + std::to_string(currentPlayer) + "'s turn.  Roll the dice.";
}

std::string OpponentRollStatus(const std::string& face) {
    if (face == "4") {
        return "Opponent rolled the skull.  They can move the pirate up to 3 spaces!";
    }
    return "Opponent rolled a " + face;
}

bool TurnStartGivesDie(int localPlayer, int currentPlayer) {
    return localPlayer == currentPlayer;
}

std::string ApplyBlockedNotice(MatchState& state, int localPlayer) {
    state.blockedIn = false;
    state.currentPlayer = static_cast<std::int16_t>(localPlayer);
    if (localPlayer == 1) {
        return "Player 2 is blocked in by the pirate.  Roll the dice.";
    }
    if (localPlayer == 2) {
        return "Player 1 is blocked in by the pirate.  Roll the dice.";
    }
    return {};
}

}  // namespace kestrabay::match

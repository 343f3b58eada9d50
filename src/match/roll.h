// The die: the raw draw, the faces, the blocked-in test and what a finished roll leads to.
#pragma once

#include <string>

#include "match/match_state.h"

namespace kestrabay::match {

inline constexpr int kSkull = 4;

// A uniform real in [0, 1) to the raw draw 1..8.
int RawDraw(double uniform);

// The raw draw 1..8 to the face: 1, 2, 3, or 4 for the skull.
int MapDieValue(int raw);

// True when a ship on an island is shut in by the pirate on that island's entrance.
bool IsBlockedIn(SpaceId ship, SpaceId pirate);

// Sets blockedIn for the given player's ship (1 or 2).
void CheckBlockedIn(MatchState& state, int player);

// The first half of a roll, before the pause: clears blockedIn, stores the face and, on the
// skull, hands the roller the pirate. Returns the face.
int BeginRoll(MatchState& state, int raw);

struct RollResolution {
    bool resolved = false;      // false when currentPlayer named neither player
    std::string status;         // the new status line
    bool offerTargets = false;  // start the target timer
    bool sendBlocked = false;   // the roller is shut in: tell the peer
};

// The second half, after the pause, for the player named by currentPlayer.
RollResolution ResolveRoll(MatchState& state);

// The turn passes at the roll, not at the end of the move.
void HandOver(MatchState& state);

// Status texts of the turn.
std::string TurnStartStatus(int currentPlayer);
std::string NextTurnStatus(int currentPlayer);
std::string OpponentRollStatus(const std::string& face);
inline constexpr const char* kBlockedInStatus =
    "You are blocked in by the pirate.  You are stuck until the pirate moves!";

// The turn start: whether this copy gets the die.
bool TurnStartGivesDie(int localPlayer, int currentPlayer);

// The opponent lost a roll to the blockade: this copy takes the turn. Returns the status line.
std::string ApplyBlockedNotice(MatchState& state, int localPlayer);

}  // namespace kestrabay::match

// Everything the mover's copy can send after one roll: each allowed ship or pirate move with its
// pick-up, store, win and raids, or the hand-over of a ship shut in on its island. The peer check
// and the computer players both work from this list, so it is built from the tables directly,
// allocation-free.
#pragma once

#include <array>
#include <cstdint>

#include "match/match_state.h"

namespace kestrabay::match {

enum class OutcomeKind : std::uint8_t {
    ShipMove,    // the mover's ship sailed from `from` to `to` (possibly staying put)
    PirateMove,  // after a skull, the pirate sailed from `from` to `to`
    Blocked,     // the mover's ship is shut in: nothing moves, "<BLCK>" goes out, the turn passes
};

struct Outcome {
    OutcomeKind kind = OutcomeKind::ShipMove;
    SpaceId from = 0;
    SpaceId to = 0;
    // The state after the move and its raids, with the turn already handed to the opponent.
    // For a win this is the board at the winning arrival; the copy then sends "<LOSER!>" and the
    // starting state instead of it.
    Position after;
    bool win = false;
    std::int8_t pickedUp = 0;             // the mover's coins that went from OnIsland to Carried
    std::int8_t stored = 0;               // the mover's coins that went from Carried to Stored
    std::array<std::int8_t, 2> robbed{};  // carried coins sent back, [player - 1]
};

inline constexpr int kMaxOutcomes = 16;  // the longest target row holds 15 spaces

// A fixed-capacity list, so that building the outcomes never touches the heap.
class OutcomeList {
public:
    const Outcome* begin() const { return items_.data(); }
    const Outcome* end() const { return items_.data() + count_; }
    int size() const { return count_; }
    bool empty() const { return count_ == 0; }
    const Outcome& operator[](int i) const { return items_[static_cast<std::size_t>(i)]; }
    Outcome& Add() { return items_[static_cast<std::size_t>(count_++)]; }

private:
    std::array<Outcome, kMaxOutcomes> items_{};
    int count_ = 0;
};

// Every outcome of `mover` (1 or 2) rolling `face` (1, 2, 3 or kSkull) from `position`. Refused
// ship moves (onto the pirate, into an island whose entrance the pirate holds) are left out.
// Empty for a mover or face out of range.
OutcomeList TurnOutcomes(const Position& position, int mover, int face);
OutcomeList TurnOutcomes(const MatchState& state, int mover, int face);

// The outcome whose resulting state is `received`, if any; null otherwise.
const Outcome* FindOutcome(const OutcomeList& outcomes, const Position& received);

// Whether a received "<DATA>" can follow `mover` rolling `face` from `before`. A win is not such
// an outcome (it is followed by "<LOSER!>" and the starting state), nor is the blocked hand-over
// (that sends "<BLCK>").
bool CanBeDataOutcome(const Position& before, int mover, int face, const Position& received);
// The same when the die face never arrived: any face that could give `received`.
bool CanBeDataOutcomeOfAnyFace(const Position& before, int mover, const Position& received);

// Whether "<BLCK>" can follow `mover` rolling `face`.
bool CanBeBlocked(const Position& before, int mover, int face);

// Whether the mover can store its fifth coin with `face` (a "<LOSER!>" may follow), and with any
// face at all.
bool CanWin(const Position& before, int mover, int face);
bool CanWinWithAnyFace(const Position& before, int mover);

}  // namespace kestrabay::match

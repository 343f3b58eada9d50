// What the other copy may send at each point of a match, checked against the rules: a roll only
// in its turn, a state only as an outcome of that roll, a blockade only when its ship is shut
// in, a defeat notice only when it can have stored its fifth coin. Plain C++: the board says the
// finding in words.
#pragma once

#include <optional>
#include <string_view>

#include "match/match_state.h"
#include "match/outcomes.h"

namespace kestrabay::match {

// Why a peer message cannot be what the rules produce here.
struct PeerFault {
    enum class Kind {
        RolledOutOfTurn,  // "<DICE>" while the turn is not the peer's
        NoSuchFace,       // "<DICE>" with a face no die shows
        MovedUnrolled,    // "<DATA>", "<BLCK>" or "<LOSER!>" without a roll before it
        ShipSailed,       // the peer's ship went from `from` to `to`, which `face` does not allow
        PirateSailed,     // the pirate went from `from` to `to`, which `face` does not allow
        OtherShipMoved,   // this copy's ship was moved, from `from` to `to`
        CoinsWrong,       // the tokens may stand so, but the coins cannot
        TurnKept,         // the state does not hand the turn over
        NotBlocked,       // "<BLCK>" while its ship is not shut in
        NoVictory,        // "<LOSER!>" without a fifth coin to store
        RaidUnsettled,    // a fair move, but a ship on the pirate's space kept its coins
        RematchMidMatch,  // "<REMATCH>" while a match is under way
    };
    Kind kind;
    int player = 0;  // the peer's player number
    int face = 0;    // the face rolled, kSkull for the skull
    SpaceId from = 0;
    SpaceId to = 0;

    friend bool operator==(const PeerFault&, const PeerFault&) = default;
};

// The verdict on one message: a fault to call out, or none. `act` is false only for a defeat
// notice the rules rule out.
struct PeerVerdict {
    std::optional<PeerFault> fault;
    bool act = true;
};

class PeerCheck {
public:
    // `state` is this copy's match before the message is applied; `local` is this copy's seat;
    // `localBusy` says this copy has rolled and not yet sent its move.
    PeerVerdict OnDice(const MatchState& state, int local, bool localBusy, std::string_view face);
    PeerVerdict OnData(const MatchState& state, int local, const Position& received);
    PeerVerdict OnBlocked(const MatchState& state, int local);
    PeerVerdict OnLoser(const MatchState& state, int local);

    // The face the peer rolled and has not yet moved by; 0 when none.
    int PendingFace() const { return face_; }

private:
    int face_ = 0;
    bool afterVictory_ = false;
};

// The position every match starts from, as the winner's closing state carries it.
Position StartingPosition();

}  // namespace kestrabay::match

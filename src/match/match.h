// One copy's match: the state, this copy's seat, the roll under way, the offered targets and
// whether the match is over. Every operation returns what it changed; the caller sends, shows
// and paces. Plain C++: the windows render a const Match& and the link carries its messages.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "match/match_state.h"
#include "match/moves.h"
#include "match/outcomes.h"

namespace kestrabay::match {

// What the status line says, as a kind; the words belong to the windows.
struct Status {
    struct Initializing {
        friend bool operator==(const Initializing&, const Initializing&) = default;
    };
    struct TurnStart {  // the first turn of a match
        int player;
        friend bool operator==(const TurnStart&, const TurnStart&) = default;
    };
    struct TurnOf {  // after a move
        int player;
        friend bool operator==(const TurnOf&, const TurnOf&) = default;
    };
    struct Rolled {  // this copy's roll; face kSkull for the skull
        int player;
        int face;
        friend bool operator==(const Rolled&, const Rolled&) = default;
    };
    struct BlockedIn {  // this copy's ship lost its roll
        friend bool operator==(const BlockedIn&, const BlockedIn&) = default;
    };
    struct OpponentBlocked {  // the other ship lost its roll; this copy has the die
        int player;
        friend bool operator==(const OpponentBlocked&, const OpponentBlocked&) = default;
    };
    struct OpponentRolled {  // the face as the peer sent it
        std::string face;
        friend bool operator==(const OpponentRolled&, const OpponentRolled&) = default;
    };
    struct FromPeer {  // the status line that came with a received state, shown as it came
        std::string text;
        friend bool operator==(const FromPeer&, const FromPeer&) = default;
    };
    using Kind = std::variant<Initializing, TurnStart, TurnOf, Rolled, BlockedIn, OpponentBlocked,
                              OpponentRolled, FromPeer>;

    Kind kind = Initializing{};
    friend bool operator==(const Status&, const Status&) = default;
};

// A message for the peer, as a value; the link turns it into its text.
struct Outgoing {
    enum class Kind { Dice, State, Blocked, Loser, Rematch };
    Kind kind;
    int face = 0;        // Dice
    MatchState state{};  // State: what is sent, with `status` as its status line
    Status status{};

    friend bool operator==(const Outgoing&, const Outgoing&) = default;
};

struct RefusedMove {
    Refusal refusal;
    SpaceId space;
    friend bool operator==(const RefusedMove&, const RefusedMove&) = default;
};

// What one operation changed. The state itself is read back from the Match.
struct Effects {
    std::vector<Outgoing> send;          // in this order
    bool statusChanged = false;          // Match::CurrentStatus()
    bool offerChanged = false;           // Match::Offered() began or ended
    bool boardChanged = false;           // tokens or coins
    bool dieChanged = false;             // Match::DieEnabled()
    bool turnTimerRestarts = false;      // the start of a rematch: the first turn comes again
    std::optional<RefusedMove> refused;  // the box that tells the player off
    std::optional<Outcome> moved;        // this copy's move, with its pick-up, store and raids
    bool victory = false;                // this copy stored its fifth coin
    bool defeat = false;                 // the peer did
    std::array<int, 2> robbed{};         // a received state's raid settled here, [player - 1]
};

// Who sits where in a rematch.
enum class RematchRole {
    Asked,     // this copy pressed Rematch
    Answered,  // the peer did
    Crossed,   // both did before either request arrived
};

class Match {
public:
    // A fresh match in its starting state, this copy as player 1 until told otherwise.
    Match() = default;

    // The seat a connection gives: the copy that listened plays first.
    static int ConnectionSeat(bool host) { return host ? 1 : 2; }
    // The seat of a copy in a rematch: the asker plays first; when both ask at once, the copy
    // that listened does.
    static int RematchSeat(RematchRole role, bool host);

    const MatchState& State() const { return state_; }
    int LocalPlayer() const { return local_; }
    const Status& CurrentStatus() const { return status_; }
    CoinMarks Marks() const { return MarksOf(state_.coinStates, local_); }
    // The spaces offered to the roller's click: empty unless a finished roll waits for a move.
    std::span<const SpaceId> Offered() const;
    bool IsOffered(SpaceId space) const;
    // An offered space that a click would be refused: the pirate holds it, or the way into its
    // island. A pirate move is never barred.
    bool IsBarred(SpaceId space) const;
    bool DieEnabled() const { return hasDie_ && !rolling_ && !over_; }
    bool Rolling() const { return rolling_; }
    bool Offering() const { return offering_; }
    bool TurnStarted() const { return turnStarted_; }
    bool Over() const { return over_; }

    void SetLocalPlayer(int player) { local_ = player; }
    // A position to play on from, as an analysis or a test sets it up.
    void SetState(const MatchState& state) { state_ = state; }

    // The first turn of the match: the player to move gets the die.
    Effects StartTurn();
    // The click on the die: the face is drawn and sent at once, the roll resolves after a pause.
    Effects BeginRoll(int raw);
    Effects ResolveRoll();
    // A click on a space; anything not offered is ignored.
    Effects ClickSpace(SpaceId space);

    // What the peer sends. A raid the sender left open is settled as the state is taken.
    Effects ApplyState(const Position& position, const std::string& status);
    Effects ApplyBlocked();
    Effects ApplyDice(const std::string& face);
    Effects Lose();

    Effects Rematch(RematchRole role, bool host);

private:
    Effects EndMove();
    void SetStatus(Effects& effects, Status::Kind kind);

    MatchState state_;
    int local_ = 1;
    Status status_;
    bool hasDie_ = false;
    bool rolling_ = false;
    bool offering_ = false;
    bool turnStarted_ = false;
    bool over_ = false;
};

}  // namespace kestrabay::match

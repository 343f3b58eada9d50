// One copy's side of the conversation with the other copy: the match, the rules check of every
// message the peer sends, what the peer may send next, the rematch and who sits where, and the
// chat. A decoded message from the peer or a local action goes in; the messages to send and what
// happened, in the match's own terms, come out. The board, the computer and the headless player
// all drive one, so all of them hear the peer the same way. Plain C++.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "link/messages.h"
#include "match/match.h"
#include "match/outcomes.h"
#include "match/peer_check.h"

namespace kestrabay::table {

// Something that is not foul play but is worth a word: the peer's messages can be read two ways.
enum class NoteKind {
    RolledAgain,  // a second roll before a move: the first was most likely chat words
    StalePlay,    // the peer played on before both rematch requests crossed: it does not count
};

struct Event {
    enum class Kind {
        TurnStarted,   // `player` rolls first
        Rolled,        // `player` rolled `face` (match::kSkull for the skull)
        ShipMoved,     // `player`'s ship sailed `from` -> `to` (possibly staying put)
        PirateMoved,   // `player` sailed the pirate `from` -> `to`
        PickedUp,      // `player` took a coin on board at `to`
        Stored,        // `player` stored `count` coins, `total` of five now home
        Raided,        // the pirate sent `count` of `player`'s carried coins back
        Blocked,       // `player` is shut in and loses the roll
        Won,           // this copy's `player` stored the fifth coin
        Lost,          // the peer, `player`, stored its fifth coin
        CalledOut,     // the peer sent what the rules cannot produce: `fault`
        Noted,         // `note`, about `player`
        Chat,          // a chat line from `player`, whole as shown: `text`
        ChatMore,      // more of the peer's last chat line: `text`
        RematchBegun,  // a new match; this copy plays `player`; `role` says who asked
        Refused,       // this copy's click was refused: `refused`
    };
    Kind kind;
    int player = 0;
    bool local = false;  // this copy's player did it
    int face = 0;
    match::SpaceId from = 0;
    match::SpaceId to = 0;
    int count = 0;
    int total = 0;
    std::optional<match::PeerFault> fault;
    NoteKind note = NoteKind::RolledAgain;
    std::optional<match::RefusedMove> refused;
    match::RematchRole role = match::RematchRole::Asked;
    std::string text;
};

// What one input gives.
struct Output {
    std::vector<std::string> send;  // whole messages, in this order
    std::vector<Event> events;
    match::Effects effects;  // for whoever paces and draws the board
    // Of a message from the peer: its kind, as the one decoder told it.
    link::MessageKind received = link::MessageKind::Unknown;
    // It had not the shape of any message a fair peer sends, and changed nothing.
    bool rejected = false;

    bool Has(Event::Kind kind) const;
};

// One call of a table as it passed: what went in and what came of it, for a recorder.
struct Passage {
    enum class Kind {
        StartTurn,
        Roll,  // `value`: the raw draw
        ResolveRoll,
        Click,  // `value`: the space
        Chat,   // `text`: the line as typed
        AskRematch,
        Received,       // `text`: the message as the framer cut it
        ChatContinued,  // `text`: the bytes
    };
    Kind kind;
    int value = 0;
    std::string_view text;
    const Output& out;
};
using Tap = std::function<void(const Passage&)>;

struct TableOptions {
    // The sender's time of day as the last field of a state; empty: the hours as the C library
    // gives them.
    std::function<std::string()> timeOfDay;
    // Sees every call and what it gave, after the table has taken it; empty: nobody.
    Tap tap;
};

class Table {
public:
    // A new connection: the copy that listened plays player 1.
    explicit Table(bool host, TableOptions options = {});

    const match::Match& Match() const { return match_; }
    int LocalPlayer() const { return match_.LocalPlayer(); }
    int Peer() const { return match::Opponent(match_.LocalPlayer()); }
    bool Host() const { return host_; }
    // A match has ended and no new one has begun.
    bool Over() const { return over_; }
    // This copy asked for a rematch and has heard nothing of the new match from the peer since.
    bool RematchAsked() const { return asked_; }

    // ---- local actions ----
    // The turn-start clock has run out.
    Output StartTurn();
    // The click on the die, with a raw draw 1..8.
    Output Roll(int raw);
    // The roll's pause has ended.
    Output ResolveRoll();
    Output Click(match::SpaceId space);
    // A line typed into the chat input, as UTF-8.
    Output Chat(std::string_view typed);
    // The Rematch button of a game-over window.
    Output AskRematch();

    // ---- the peer ----
    // One whole message as the framer cut it (of a chat line, its beginning).
    Output Receive(std::string_view message);
    // More bytes of the peer's chat line last begun.
    Output ContinueChat(std::string_view bytes);

    // Whether a complete message may come from the peer now: what ends a chat line.
    bool MayComeNext(std::string_view message) const;

    // Who sees every call from now on (see TableOptions::tap).
    void SetTap(Tap tap) { options_.tap = std::move(tap); }
    // A position to play on from, as an analysis or a test sets it up.
    void SetState(const match::MatchState& state) { match_.SetState(state); }
    // As the table stands after a match in which this copy played `seat`: waiting for a
    // rematch. A replay of a later match of one connection starts from here.
    void AwaitRematch(int seat);

    // The chat input's limit, in UTF-16 units as the input counts them.
    static constexpr int kMaxTypedUnits = 150;

private:
    Output Tapped(Passage::Kind kind, int value, std::string_view text, Output out) const;
    Output OnStartTurn();
    Output OnRoll(int raw);
    Output OnResolveRoll();
    Output OnClick(match::SpaceId space);
    Output OnChat(std::string_view typed);
    Output OnAskRematch();
    Output OnReceive(std::string_view message);
    Output OnContinueChat(std::string_view bytes);
    void Send(Output& out, const match::Effects& effects);
    void Call(Output& out, const match::PeerFault& fault);
    void Fair() { lastFault_.reset(); }
    void Note(Output& out, NoteKind note);
    void NewMatch(int seat);
    void MoveEvents(Output& out, const match::Outcome& outcome, int mover, bool local) const;
    Output ReceiveDecoded(const link::Message& message);
    Output ReceiveDice(const link::Message& message);
    Output ReceiveState(const link::Message& message);
    Output ReceiveBlocked();
    Output ReceiveLoser();
    Output ReceiveRematch();
    Output ReceiveChat(const link::Message& message);

    bool host_;
    TableOptions options_;
    match::Match match_;
    match::PeerCheck check_;
    bool over_ = false;
    bool asked_ = false;
    // Both rematch requests crossed and this copy kept the first roll: until the peer's first
    // fair message, what it played as player 1 before it heard of the crossing is left behind.
    bool crossedFirst_ = false;
    std::optional<match::PeerFault> lastFault_;  // the same fault over and over is said once
    int chatUnitsLeft_ = 0;                      // of the peer's chat line under way
};

// ---- the chat's words ----

// A typed line made safe to send: tag text in it can no longer be read as a message, because a
// look-alike takes the place of the "<" that opens a tag. Plain text stays byte for byte.
std::string DefusedChat(std::string_view typed);
// Control characters and line or paragraph separators become U+FFFD, tabs blanks, and bytes that
// are no UTF-8 U+FFFD; at most `units` UTF-16 units are kept, never half a character. `units` is
// lowered by what was kept.
std::string ShownChat(std::string_view bytes, int& units);

}  // namespace kestrabay::table

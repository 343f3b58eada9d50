// The six text messages the two copies exchange: building them byte for byte, telling them
// apart and reading their fields. Everything read here comes from the peer and is untrusted.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "match/match.h"
#include "match/match_state.h"

namespace kestrabay::link {

inline constexpr std::string_view kDataTag = "<DATA>";
inline constexpr std::string_view kDiceTag = "<DICE>";
inline constexpr std::string_view kBlockedTag = "<BLCK>";
inline constexpr std::string_view kLoserTag = "<LOSER!>";
inline constexpr std::string_view kRematchTag = "<REMATCH>";
inline constexpr std::string_view kTxtMsgTag = "<TXTMSG>";

// These three travel as the bare tag.
inline constexpr std::string_view kBlockedMessage = kBlockedTag;
inline constexpr std::string_view kLoserMessage = kLoserTag;
inline constexpr std::string_view kRematchMessage = kRematchTag;

// The state snapshot sent after every move: positions, turn, status, the ten coins, the time.
std::string BuildData(const match::MatchState& state, std::string_view status,
                      std::string_view timeOfDay);
std::string BuildDice(int dieValue);
std::string BuildTxtMsg(std::string_view chatLine);
// The status line a state carries, always in English: "It's player 2's turn.  Roll the dice."
std::string TurnLine(int player);
// The text of a message the match asks to send; a state carries the turn line of the player it
// hands the die to.
std::string BuildOutgoing(const match::Outgoing& out, std::string_view timeOfDay);
// "<Player1> " or "<Player2> " followed by the typed words.
std::string ChatLine(int localPlayer, std::string_view typed);

// A received state: the position it carries and the status line that came with it.
struct StateMessage {
    match::Position position;
    std::string status;
};

enum class MessageKind { RematchExact, Rematch, Blocked, Loser, Dice, Data, TxtMsg, Unknown };

// The six tags in the order a chunk is tested against them: the first that opens it decides.
// The framer's recogniser walks the same table.
struct TagEntry {
    std::string_view tag;
    MessageKind kind;
    bool bare;  // the message is the tag alone
};
inline constexpr TagEntry kTagTable[] = {
    {kRematchTag, MessageKind::Rematch, true}, {kBlockedTag, MessageKind::Blocked, true},
    {kLoserTag, MessageKind::Loser, true},     {kDiceTag, MessageKind::Dice, false},
    {kDataTag, MessageKind::Data, false},      {kTxtMsgTag, MessageKind::TxtMsg, false},
};

// Tells a received chunk's message by its tag; the first match in this order wins.
MessageKind Recognise(std::string_view chunk);

// Whether the first bytes a peer sends can be the start of a message: they open one of the
// tags, or are the beginning of one. An HTTP request, a TLS hello or noise cannot.
bool CouldOpenMessage(std::string_view first);

// One received message as a value: its kind, decided here and nowhere else, and its fields.
struct Message {
    MessageKind kind = MessageKind::Unknown;
    // Whether it has the shape a fair peer sends (see IsWellFormedMessage).
    bool wellFormed = false;
    int face = 0;                   // Dice: the face when it is one digit, else 0
    std::string faceText;           // Dice: piece 1 as received
    std::optional<StateMessage> state;  // Data: when fields 1 to 15 parse
    std::string chatLine;           // TxtMsg: the whole line after the tag's asterisk, cut
    bool hasChatLine = false;       // TxtMsg: the asterisk is there
};

Message Decode(std::string_view message);

// The pieces between the asterisks, empty ones included. The views point into `text`.
std::vector<std::string_view> SplitFields(std::string_view text);

// A state only when every field read is well-formed and in range; otherwise nothing, and the
// whole message is to be ignored.
std::optional<StateMessage> ParseData(std::string_view chunk);
// Piece 1 as received; nothing when there is none.
std::optional<std::string> ParseDice(std::string_view chunk);
// The chat line up to its first asterisk; nothing when there is no piece 1.
std::optional<std::string> ParseTxtMsg(std::string_view chunk);
// The chat input takes 150 characters, counted as UTF-16 units.
inline constexpr std::size_t kMaxTypedUnits = 150;

// The whole chat line as the writer built it, asterisks included: everything after the tag's
// asterisk, cut after "<PlayerN> " and 150 typed characters (160 units in all), never inside a
// character. Nothing when there is no asterisk.
std::optional<std::string> ChatText(std::string_view chunk);

// Whether a message has the shape a fair peer sends: a bare "<BLCK>", "<LOSER!>" or
// "<REMATCH>", "<DICE>*" with a face from 1 to 4, a "<DATA>" whose fields 1 to 15 parse (the
// sender's time may follow its sixteenth asterisk), a "<TXTMSG>" opened by "<Player1> " or
// "<Player2> ".
bool IsWellFormedMessage(std::string_view message);

}  // namespace kestrabay::link

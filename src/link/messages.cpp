/*
 * Turns match data into the tag-and-asterisk texts sent to the peer, and reads such texts back. A
 * message is a tag from kTagTable followed by pieces split on '*'. A state carries the two player
 * spaces, the pirate space, the current player, a status line, one piece per coin slot and the
 * sender's time. Building writes those pieces in the order ParseData reads them, and strips
 * asterisks from free text so fields cannot shift. Reading accepts only plain, bounded, in-range
 * digits, and a chat line is cut to the length the chat input allows.
 */
#include "link/messages.h"

#include <algorithm>

#include <utility>

#include "match/board.h"

namespace kestrabay::link {

namespace {

constexpr char kSeparator = '*';
constexpr std::size_t kStatusPiece = 5;
constexpr std::size_t kFirstCoinPiece = 6;
// Pieces 0 to 15 are the tag, four numbers, the status and ten coins; the time after them is not
// read.
constexpr std::size_t kReadPieces = kFirstCoinPiece + match::kCoinSlotCount;  // 0..15

// Five digits cannot overflow an int, and no field needs more.
constexpr std::size_t kMaxDigits = 5;

// Digits only, with no sign or spaces: '007' gives 7, while '-1', '' or '123456' give nothing, and
// the largest accepted value is 99999.
std::optional<int> PlainNumber(std::string_view piece) {
    if (piece.empty() || piece.size() > kMaxDigits) {
        return std::nullopt;
    }
    int value = 0;
    for (char c : piece) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        value = value * 10 + (c - '0');
    }
    return value;
}

// Piece 1, between the first and the second asterisk.
std::optional<std::string> FirstField(std::string_view chunk) {
    // For '<DICE>*3' this yields '3'; for '<DICE>*' it yields an empty string, which is not the
    // same as nothing.
    const std::size_t star = chunk.find(kSeparator);
    if (star == std::string_view::npos) {
        return std::nullopt;
    }
    const std::string_view rest = chunk.substr(star + 1);
    return std::string(rest.substr(0, rest.find(kSeparator)));
}

// The bytes of the UTF-8 character at `at`; a byte that begins none counts alone.
std::size_t Utf8Length(std::string_view text, std::size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    // Lead bytes below 0xC0 (ASCII or a stray continuation byte) and from 0xF8 up count as one
    // byte.
    const std::size_t length = lead < 0xC0   ? 1
                               : lead < 0xE0 ? 2
                               : lead < 0xF0 ? 3
                               : lead < 0xF8 ? 4
                                             : 1;
    // A sequence cut short by the end of the text counts as one byte, as does one broken by a
    // non-continuation byte below.
    if (at + length > text.size()) {
        return 1;
    }
    for (std::size_t i = 1; i < length; ++i) {
        if ((static_cast<unsigned char>(text[at + i]) & 0xC0) != 0x80) {
            return 1;
        }
    }
    return length;
}

void AppendField(std::string& out, int value) {
    out += kSeparator;
    out += std::to_string(value);
}

// A stray asterisk would shift every later field at the receiver.
void AppendText(std::string& out, std::string_view text, std::string_view banned) {
    out += kSeparator;
    // Banned bytes are dropped, not escaped, so 'a*b' travels as 'ab'.
    for (char c : text) {
        if (banned.find(c) == std::string_view::npos) {
            out += c;
        }
    }
}

// Whether piece `index` (1-4 or 6-15) of a "<DATA>" is a plain decimal the state can hold.
bool IsValidDataNumber(std::size_t index, std::string_view piece) {
    const std::optional<int> value = PlainNumber(piece);
    if (!value) {
        return false;
    }
    switch (index) {
        case 1:
        case 2:
            return match::IsSpace(*value);
        case 3:
            return match::IsWater(*value);
        case 4:
            return *value == 1 || *value == 2;
        default:
            // Coin pieces are 6 to 15 and hold 1 to 3; piece 5, the status, is skipped by the
            // caller, and any other index fails.
            return index >= kFirstCoinPiece && index < kReadPieces && *value >= 1 && *value <= 3;
    }
}

}  // namespace

std::string BuildData(const match::MatchState& state, std::string_view status,
                      std::string_view timeOfDay) {
    std::string out(kDataTag);
    AppendField(out, state.player1Space);
    AppendField(out, state.player2Space);
    AppendField(out, state.pirateSpace);
    AppendField(out, state.currentPlayer);
    AppendText(out, status, "*");
    // The coins go in slot order from piece 6 on, as ParseData reads them back.
    for (match::CoinState coin : state.coinStates) {
        AppendField(out, static_cast<int>(coin));
    }
    // The receiver's framer relies on the time never holding a '<'.
    AppendText(out, timeOfDay, "*<");
    return out;
}

std::string BuildDice(int dieValue) {
    std::string out(kDiceTag);
    AppendField(out, dieValue);
    return out;
}

std::string TurnLine(int player) {
    return "It's player " + std::to_string(player) + "'s turn.  Roll the dice.";
}

std::string BuildOutgoing(const match::Outgoing& out, std::string_view timeOfDay) {
    switch (out.kind) {
        case match::Outgoing::Kind::Dice:
            return BuildDice(out.face);
        case match::Outgoing::Kind::State:
            return BuildData(out.state, TurnLine(out.state.currentPlayer), timeOfDay);
        case match::Outgoing::Kind::Blocked:
            return std::string(kBlockedMessage);
        case match::Outgoing::Kind::Loser:
            return std::string(kLoserMessage);
        case match::Outgoing::Kind::Rematch:
            return std::string(kRematchMessage);
    }
    // An enum value outside the five cases yields an empty string.
    return {};
}

std::string BuildTxtMsg(std::string_view chatLine) {
    std::string out(kTxtMsgTag);
    out += kSeparator;
    out += chatLine;
    return out;
}

std::string ChatLine(int localPlayer, std::string_view typed) {
    // For player 1 typing 'hi' this gives '<Player1> hi', the line BuildTxtMsg then wraps.
    std::string out = "<Player" + std::to_string(localPlayer) + "> ";
    out += typed;
    return out;
}

bool CouldOpenMessage(std::string_view first) {
    for (const TagEntry& entry : kTagTable) {
        // Only the shared prefix is compared: '<DA' matches '<DATA>', '<DATA>*3' does too, and
        // empty input matches every tag.
        const std::size_t n = std::min(first.size(), entry.tag.size());
        if (first.substr(0, n) == entry.tag.substr(0, n)) {
            return true;
        }
    }
    return false;
}

MessageKind Recognise(std::string_view chunk) {
    // The bare '<REMATCH>' is told apart first; a longer chunk that merely opens with it falls to
    // the table as Rematch.
    if (chunk == kRematchTag) {
        return MessageKind::RematchExact;
    }
    for (const TagEntry& entry : kTagTable) {
        if (chunk.starts_with(entry.tag)) {
            return entry.kind;
        }
    }
    return MessageKind::Unknown;
}

Message Decode(std::string_view message) {
    Message decoded;
    decoded.kind = Recognise(message);
    decoded.wellFormed = IsWellFormedMessage(message);
    switch (decoded.kind) {
        case MessageKind::Dice:
            if (std::optional<std::string> face = ParseDice(message)) {
                decoded.faceText = std::move(*face);
                // Only a single digit sets face: '<DICE>*12' keeps faceText '12' and face 0.
                if (decoded.faceText.size() == 1 && decoded.faceText[0] >= '0' &&
                    decoded.faceText[0] <= '9') {
                    decoded.face = decoded.faceText[0] - '0';
                }
            }
            break;
        case MessageKind::Data:
            decoded.state = ParseData(message);
            break;
        case MessageKind::TxtMsg:
            if (std::optional<std::string> line = ChatText(message)) {
                decoded.chatLine = std::move(*line);
                decoded.hasChatLine = true;
            }
            break;
        default:
            break;
    }
    return decoded;
}

std::vector<std::string_view> SplitFields(std::string_view text) {
    std::vector<std::string_view> pieces;
    std::size_t from = 0;
    // N asterisks give N + 1 pieces: 'a**b' yields 'a', '' and 'b', and a trailing asterisk adds
    // an empty last piece.
    for (;;) {
        const std::size_t star = text.find(kSeparator, from);
        if (star == std::string_view::npos) {
            pieces.push_back(text.substr(from));
            return pieces;
        }
        pieces.push_back(text.substr(from, star - from));
        from = star + 1;
    }
}

std::optional<StateMessage> ParseData(std::string_view chunk) {
    const std::vector<std::string_view> pieces = SplitFields(chunk);
    // Fewer than 16 pieces is no state; pieces after the fifteenth are ignored.
    if (pieces.size() < kReadPieces) {
        return std::nullopt;
    }
    for (std::size_t i = 1; i < kReadPieces; ++i) {
        if (i != kStatusPiece && !IsValidDataNumber(i, pieces[i])) {
            return std::nullopt;
        }
    }
    const auto number = [&](std::size_t i) {
        // Every piece passed here was checked above, so PlainNumber has a value.
        return static_cast<std::int16_t>(*PlainNumber(pieces[i]));
    };
    StateMessage state;
    match::Position& position = state.position;
    position.player1Space = number(1);
    position.player2Space = number(2);
    position.pirateSpace = number(3);
    position.currentPlayer = number(4);
    state.status = std::string(pieces[kStatusPiece]);
    for (std::size_t slot = 0; slot < position.coinStates.size(); ++slot) {
        position.coinStates[slot] = static_cast<match::CoinState>(number(kFirstCoinPiece + slot));
    }
    return state;
}

std::optional<std::string> ParseDice(std::string_view chunk) {
    return FirstField(chunk);
}

std::optional<std::string> ParseTxtMsg(std::string_view chunk) {
    return FirstField(chunk);
}

std::optional<std::string> ChatText(std::string_view chunk) {
    const std::size_t star = chunk.find(kSeparator);
    if (star == std::string_view::npos) {
        return std::nullopt;
    }
    const std::string_view line = chunk.substr(star + 1);
    // "<PlayerN> " is ten units of its own.
    std::size_t units = kMaxTypedUnits + 10;
    std::size_t at = 0;
    while (at < line.size()) {
        const std::size_t length = Utf8Length(line, at);
        // A four-byte character is a surrogate pair in UTF-16 and costs two units; every other
        // character, or a lone byte, costs one.
        const std::size_t need = length == 4 ? 2 : 1;
        // The cut stops before the first character that does not fit, so 170 ASCII bytes after the
        // asterisk keep their first 160.
        if (need > units) {
            break;
        }
        units -= need;
        at += length;
    }
    return std::string(line.substr(0, at));
}

bool IsWellFormedMessage(std::string_view message) {
    if (message == kBlockedMessage || message == kLoserMessage || message == kRematchMessage) {
        return true;
    }
    if (message.starts_with(kDiceTag)) {
        // Exactly eight bytes: '<DICE>*4' passes, while '<DICE>*5', '<DICE>*44' and '<DICE>-4' do
        // not.
        return message.size() == kDiceTag.size() + 2 && message[kDiceTag.size()] == kSeparator &&
               message.back() >= '1' && message.back() <= '4';
    }
    if (message.starts_with(kDataTag)) {
        // Sixteen asterisks at least: the time field has begun.
        return SplitFields(message).size() > kReadPieces && ParseData(message).has_value();
    }
    if (message.starts_with(kTxtMsgTag)) {
        const std::string_view line = message.substr(kTxtMsgTag.size());
        // Nothing but the asterisk and a player tag may follow the tag; 'Player3' or a missing
        // space fails.
        return line.starts_with("*<Player1> ") || line.starts_with("*<Player2> ");
    }
    return false;
}

}  // namespace kestrabay::link

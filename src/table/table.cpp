/*
 * Puts a match between the local player and the peer. Local actions (StartTurn, Roll, Click, Chat,
 * AskRematch) and received text go through Tapped, which shows each Output to the optional tap.
 * The On and Receive methods then return the match effects, the messages to send and the events to
 * log. Received play is judged by check_, and a fault is called out instead of applied. over_,
 * asked_ and crossedFirst_ track the time between matches, and rematch requests from both sides at
 * once. MayComeNext judges a message on a copy of that state without changing it.
 */
#include "table/table.h"

#include <algorithm>
#include <ctime>

#include "match/raids.h"
#include "match/roll.h"

namespace kestrabay::table {
namespace {

using Kind = Event::Kind;
using match::PeerFault;

Event Make(Kind kind, int player, bool local) {
    Event event;
    event.kind = kind;
    event.player = player;
    event.local = local;
    return event;
}

// localtime_r is POSIX, and the text buffer fits the eight characters HH:MM:SS.
std::string CTimeOfDay() {
    const std::time_t now = std::time(nullptr);
    std::tm parts{};
    localtime_r(&now, &parts);
    char text[16] = {};
    std::strftime(text, sizeof text, "%H:%M:%S", &parts);
    return text;
}

// The start of a UTF-8 character at `at` and its code point; a byte that begins none is U+FFFD.
std::pair<char32_t, std::size_t> NextCodePoint(std::string_view text, std::size_t at) {
    // Overlong forms, surrogates and values above U+10FFFF become U+FFFD too, and each bad byte
    // costs one byte. For example, C3 A9 gives a lead of 0xC3 & 0x1F = 3, then (3 << 6) | 0x29 =
    // U+00E9.
    const auto lead = static_cast<unsigned char>(text[at]);
    if (lead < 0x80) {
        return {lead, 1};
    }
    // Lead bytes 0xC0, 0xC1 and 0xF5 and above, and bare continuation bytes, give length 0.
    const std::size_t length = lead >= 0xC2 && lead < 0xE0   ? 2
                               : lead >= 0xE0 && lead < 0xF0 ? 3
                               : lead >= 0xF0 && lead < 0xF5 ? 4
                                                             : 0;
    if (length == 0 || at + length > text.size()) {
        return {0xFFFD, 1};
    }
    // The mask keeps the payload bits of the lead: 0x1F for 2 bytes, 0x0F for 3 and 0x07 for 4.
    char32_t point = lead & (0xFF >> (length + 1));
    for (std::size_t i = 1; i < length; ++i) {
        const auto byte = static_cast<unsigned char>(text[at + i]);
        if ((byte & 0xC0) != 0x80) {
            return {0xFFFD, 1};
        }
        point = (point << 6) | (byte & 0x3F);
    }
    const char32_t least = length == 2 ? 0x80 : length == 3 ? 0x800 : 0x10000;
    if (point < least || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) {
        return {0xFFFD, 1};
    }
    return {point, length};
}

// The inverse of NextCodePoint. It is only given code points that NextCodePoint or ShownChat
// produced, so each is at most U+10FFFF.
void AppendUtf8(std::string& out, char32_t point) {
    if (point < 0x80) {
        out += static_cast<char>(point);
    } else if (point < 0x800) {
        out += static_cast<char>(0xC0 | (point >> 6));
        out += static_cast<char>(0x80 | (point & 0x3F));
    } else if (point < 0x10000) {
        out += static_cast<char>(0xE0 | (point >> 12));
        out += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (point & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (point >> 18));
        out += static_cast<char>(0x80 | ((point >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (point & 0x3F));
    }
}

// "‹", the single left-pointing angle quotation mark: every desktop font has it, and beside
// tag letters it reads as the "<" the player typed.
constexpr std::string_view kLookAlike = "\u2039";

}  // namespace

bool Output::Has(Event::Kind kind) const {
    return std::any_of(events.begin(), events.end(),
                       [kind](const Event& event) { return event.kind == kind; });
}

// Each byte position where any entry of link::kTagTable begins has its byte replaced by the
// look-alike, and the other bytes are copied as they are. The output may be longer than the
// reservation, since the look-alike takes three bytes.
std::string DefusedChat(std::string_view typed) {
    std::string out;
    out.reserve(typed.size());
    for (std::size_t at = 0; at < typed.size(); ++at) {
        const std::string_view rest = typed.substr(at);
        const bool opensTag =
            std::any_of(std::begin(link::kTagTable), std::end(link::kTagTable),
                        [rest](const link::TagEntry& entry) { return rest.starts_with(entry.tag); });
        if (opensTag) {
            out += kLookAlike;
        } else {
            out += typed[at];
        }
    }
    return out;
}

// The budget `units` counts a character above U+FFFF as two, as UTF-16 does. The first character
// that does not fit sets units to 0 and stops the text. With units 3 and "a😀b", the text stops
// after "a😀" and later continuations add nothing.
std::string ShownChat(std::string_view bytes, int& units) {
    std::string out;
    std::size_t at = 0;
    while (at < bytes.size()) {
        auto [point, length] = NextCodePoint(bytes, at);
        const int need = point >= 0x10000 ? 2 : 1;
        if (need > units) {
            units = 0;
            break;
        }
        units -= need;
        at += length;
        // A tab becomes a space. Other C0 and C1 controls and the line and paragraph separators
        // become U+FFFD, so a peer's line cannot break or reshape the log.
        if (point == U'\t') {
            point = U' ';
        } else if (point < 0x20 || (point >= 0x7F && point < 0xA0) || point == 0x2028 ||
                   point == 0x2029) {
            point = 0xFFFD;
        }
        AppendUtf8(out, point);
    }
    return out;
}

Table::Table(bool host, TableOptions options) : host_(host), options_(std::move(options)) {
    if (!options_.timeOfDay) {
        options_.timeOfDay = CTimeOfDay;
    }
    // The local player's seat follows from whether this copy hosts.
    match_.SetLocalPlayer(match::Match::ConnectionSeat(host));
}

void Table::Send(Output& out, const match::Effects& effects) {
    for (const match::Outgoing& message : effects.send) {
        out.send.push_back(link::BuildOutgoing(
            message, message.kind == match::Outgoing::Kind::State ? options_.timeOfDay()
                                                                  : std::string()));
    }
}

void Table::Call(Output& out, const PeerFault& fault) {
    // The same fault is called once, not again with each repeat. NewMatch clears the memory.
    if (fault == lastFault_) {
        return;
    }
    lastFault_ = fault;
    Event event = Make(Kind::CalledOut, fault.player, false);
    event.fault = fault;
    out.events.push_back(std::move(event));
}

void Table::Note(Output& out, NoteKind note) {
    Event event = Make(Kind::Noted, Peer(), false);
    event.note = note;
    out.events.push_back(std::move(event));
}

void Table::NewMatch(int seat) {
    match_ = match::Match{};
    match_.SetLocalPlayer(seat);
    check_ = {};
    lastFault_.reset();
}

// Events come in a fixed order: the move, then coins picked up, then coins stored, then a raid on
// each robbed player in turn. A raid is local when it hits the local player, whoever moved.
void Table::MoveEvents(Output& out, const match::Outcome& outcome, int mover, bool local) const {
    if (outcome.kind == match::OutcomeKind::Blocked) {
        out.events.push_back(Make(Kind::Blocked, mover, local));
        return;
    }
    Event moved = Make(
        outcome.kind == match::OutcomeKind::PirateMove ? Kind::PirateMoved : Kind::ShipMoved, mover,
        local);
    moved.from = outcome.from;
    moved.to = outcome.to;
    out.events.push_back(moved);
    if (outcome.pickedUp > 0) {
        Event picked = Make(Kind::PickedUp, mover, local);
        picked.to = outcome.to;
        picked.count = outcome.pickedUp;
        out.events.push_back(picked);
    }
    if (outcome.stored > 0) {
        Event stored = Make(Kind::Stored, mover, local);
        stored.count = outcome.stored;
        stored.total = match::StoredCount(outcome.after, mover);
        out.events.push_back(stored);
    }
    for (int player = 1; player <= 2; ++player) {
        // robbed holds player 1 at index 0 and player 2 at index 1.
        const int robbed = outcome.robbed[std::size_t(player - 1)];
        if (robbed > 0) {
            Event raid = Make(Kind::Raided, player, player == LocalPlayer());
            raid.to = outcome.to;
            raid.count = robbed;
            out.events.push_back(raid);
        }
    }
}

void Table::AwaitRematch(int seat) {
    NewMatch(seat);
    over_ = true;
    asked_ = false;
    crossedFirst_ = false;
}

// The tap sees the finished output, the kind and the raw input, and the output is returned
// unchanged.
Output Table::Tapped(Passage::Kind kind, int value, std::string_view text, Output out) const {
    if (options_.tap) {
        options_.tap(Passage{kind, value, text, out});
    }
    return out;
}

Output Table::StartTurn() {
    return Tapped(Passage::Kind::StartTurn, 0, {}, OnStartTurn());
}
Output Table::Roll(int raw) {
    return Tapped(Passage::Kind::Roll, raw, {}, OnRoll(raw));
}
Output Table::ResolveRoll() {
    return Tapped(Passage::Kind::ResolveRoll, 0, {}, OnResolveRoll());
}
Output Table::Click(match::SpaceId space) {
    return Tapped(Passage::Kind::Click, space, {}, OnClick(space));
}
Output Table::Chat(std::string_view typed) {
    return Tapped(Passage::Kind::Chat, 0, typed, OnChat(typed));
}
Output Table::AskRematch() {
    return Tapped(Passage::Kind::AskRematch, 0, {}, OnAskRematch());
}
Output Table::Receive(std::string_view message) {
    return Tapped(Passage::Kind::Received, 0, message, OnReceive(message));
}
Output Table::ContinueChat(std::string_view bytes) {
    return Tapped(Passage::Kind::ChatContinued, 0, bytes, OnContinueChat(bytes));
}

// ---- local actions ----

Output Table::OnStartTurn() {
    Output out;
    // It does nothing between matches or when the turn has already started, so a repeated call
    // adds no second event.
    if (over_ || match_.TurnStarted()) {
        return out;
    }
    out.effects = match_.StartTurn();
    out.events.push_back(Make(Kind::TurnStarted, match_.State().currentPlayer,
                              match_.State().currentPlayer == LocalPlayer()));
    return out;
}

Output Table::OnRoll(int raw) {
    Output out;
    if (!match_.DieEnabled()) {
        return out;
    }
    out.effects = match_.BeginRoll(raw);
    Send(out, out.effects);
    Event rolled = Make(Kind::Rolled, LocalPlayer(), true);
    rolled.face = match_.State().dieValue;
    out.events.push_back(rolled);
    return out;
}

Output Table::OnResolveRoll() {
    Output out;
    if (!match_.Rolling()) {
        return out;
    }
    out.effects = match_.ResolveRoll();
    Send(out, out.effects);
    if (std::holds_alternative<match::Status::BlockedIn>(match_.CurrentStatus().kind)) {
        out.events.push_back(Make(Kind::Blocked, LocalPlayer(), true));
    }
    return out;
}

Output Table::OnClick(match::SpaceId space) {
    Output out;
    if (over_ || !match_.IsOffered(space)) {
        return out;
    }
    const int me = LocalPlayer();
    out.effects = match_.ClickSpace(space);
    // A refused click sends nothing and changes nothing but adds a Refused event.
    if (out.effects.refused) {
        Event refused = Make(Kind::Refused, me, true);
        refused.refused = out.effects.refused;
        out.events.push_back(std::move(refused));
        return out;
    }
    Send(out, out.effects);
    if (out.effects.moved) {
        MoveEvents(out, *out.effects.moved, me, true);
    }
    if (out.effects.victory) {
        out.events.push_back(Make(Kind::Won, me, true));
        over_ = true;
        asked_ = false;
        // The winner's next match keeps its seat. over_ then waits for AskRematch or the peer's
        // request.
        NewMatch(me);
    }
    return out;
}

Output Table::OnChat(std::string_view typed) {
    Output out;
    const std::string words = DefusedChat(typed);
    const std::string line = link::ChatLine(LocalPlayer(), words);
    out.send.push_back(link::BuildTxtMsg(line));
    Event chat = Make(Kind::Chat, LocalPlayer(), true);
    chat.text = line;
    out.events.push_back(std::move(chat));
    return out;
}

Output Table::OnAskRematch() {
    Output out;
    if (!over_) {
        return out;
    }
    over_ = false;
    asked_ = true;
    crossedFirst_ = false;
    // The seat of the new match comes from the asker's role and from whether this copy hosts. The
    // match is cleared before Rematch runs on it.
    NewMatch(match::Match::RematchSeat(match::RematchRole::Asked, host_));
    out.effects = match_.Rematch(match::RematchRole::Asked, host_);
    Send(out, out.effects);
    Event begun = Make(Kind::RematchBegun, LocalPlayer(), true);
    begun.role = match::RematchRole::Asked;
    out.events.push_back(begun);
    return out;
}

// ---- the peer ----

Output Table::OnReceive(std::string_view text) {
    const link::Message message = link::Decode(text);
    Output out = ReceiveDecoded(message);
    out.received = message.kind;
    // A chat line or rematch request is never flagged as rejected, even when malformed. Unknown
    // text is flagged only when it is not well formed.
    out.rejected = !message.wellFormed && message.kind != link::MessageKind::TxtMsg &&
                   message.kind != link::MessageKind::RematchExact &&
                   message.kind != link::MessageKind::Rematch;
    return out;
}

Output Table::ReceiveDecoded(const link::Message& message) {
    switch (message.kind) {
        case link::MessageKind::RematchExact:
        case link::MessageKind::Rematch:
            return ReceiveRematch();
        case link::MessageKind::TxtMsg:
            return ReceiveChat(message);
        case link::MessageKind::Unknown:
            return {};
        default:
            break;
    }
    // Anything of a match tells that the peer has heard of the new match, if one was asked for.
    asked_ = false;
    Output out;
    switch (message.kind) {
        case link::MessageKind::Dice:
            out = ReceiveDice(message);
            break;
        case link::MessageKind::Data:
            out = ReceiveState(message);
            break;
        case link::MessageKind::Blocked:
            out = ReceiveBlocked();
            break;
        case link::MessageKind::Loser:
            out = ReceiveLoser();
            break;
        default:
            break;
    }
    // A CalledOut event becomes a StalePlay note with no fault. crossedFirst_ stays set only while
    // each message is stale, and the first one with no fault clears it.
    if (crossedFirst_) {
        // After crossing requests the peer may still have played as player 1 before it heard
        // of ours: not foul play, and not acted on. Its first fair message ends that.
        bool stale = false;
        for (Event& event : out.events) {
            if (event.kind == Kind::CalledOut) {
                event.kind = Kind::Noted;
                event.note = NoteKind::StalePlay;
                event.fault.reset();
                stale = true;
            }
        }
        if (stale) {
            // A roll of the void match is no roll of this one.
            check_ = {};
        }
        crossedFirst_ = stale;
    }
    return out;
}

Output Table::ReceiveDice(const link::Message& message) {
    Output out;
    if (over_) {
        Call(out, PeerFault{PeerFault::Kind::RolledOutOfTurn, Peer(), message.face});
        return out;
    }
    const bool busy = match_.Rolling() || match_.Offering();
    // A roll that came before, with no move after it, may have been words of a chat line that
    // happened to spell a roll: the later one is the roll.
    const bool again = check_.PendingFace() != 0 && !busy &&
                       match_.State().currentPlayer == Peer() && message.face >= 1 &&
                       message.face <= match::kSkull;
    if (again) {
        check_ = {};
    }
    const match::PeerVerdict verdict =
        check_.OnDice(match_.State(), LocalPlayer(), busy, message.faceText);
    if (verdict.fault) {
        Call(out, *verdict.fault);
        return out;
    }
    Fair();
    if (again) {
        // The note comes after Fair(), and before the Rolled event.
        Note(out, NoteKind::RolledAgain);
    }
    out.effects = match_.ApplyDice(message.faceText);
    Event rolled = Make(Kind::Rolled, Peer(), false);
    rolled.face = message.face;
    out.events.push_back(rolled);
    return out;
}

Output Table::ReceiveState(const link::Message& message) {
    Output out;
    if (!message.state) {
        return out;
    }
    const match::Position received = message.state->position;
    if (over_) {
        // The winner closes its match with the starting state; nothing else comes between
        // matches.
        if (received != match::StartingPosition()) {
            Call(out, PeerFault{PeerFault::Kind::MovedUnrolled, Peer()});
        }
        return out;
    }
    const match::MatchState before = match_.State();
    // Read before check_.OnData runs, so the face of the roll this state answers is kept whatever
    // that call does to check_.
    const int face = check_.PendingFace();
    // The state as the receiver's raid test leaves it: the same as received from a fair sender.
    match::Position settled = received;
    match::SettleRaidAfterMove(settled);
    match::PeerVerdict verdict = check_.OnData(before, LocalPlayer(), received);
    bool act = !verdict.fault;
    // A CoinsWrong fault is called as RaidUnsettled and the state is still applied. That happens
    // only after a roll, and only if the settled position is a legal outcome of that roll from the
    // earlier state.
    if (verdict.fault && verdict.fault->kind == PeerFault::Kind::CoinsWrong && face != 0) {
        // A raid the sender left open is settled here as the rules say, and said.
        if (match::CanBeDataOutcome(match::PositionOf(before), Peer(), face, settled)) {
            verdict.fault->kind = PeerFault::Kind::RaidUnsettled;
            act = true;
        }
    }
    if (verdict.fault) {
        Call(out, *verdict.fault);
    } else {
        Fair();
    }
    if (!act) {
        return out;
    }
    out.effects = match_.ApplyState(received, message.state->status);
    if (face != 0) {
        // The list outlives the pointer into it.
        const match::OutcomeList outcomes = match::TurnOutcomes(before, Peer(), face);
        // No event is added when the settled position matches no outcome of the roll.
        if (const match::Outcome* outcome = match::FindOutcome(outcomes, settled)) {
            MoveEvents(out, *outcome, Peer(), false);
        }
    }
    return out;
}

Output Table::ReceiveBlocked() {
    Output out;
    if (over_) {
        Call(out, PeerFault{PeerFault::Kind::MovedUnrolled, Peer()});
        return out;
    }
    const match::PeerVerdict verdict = check_.OnBlocked(match_.State(), LocalPlayer());
    if (verdict.fault) {
        Call(out, *verdict.fault);
        return out;
    }
    Fair();
    out.effects = match_.ApplyBlocked();
    out.events.push_back(Make(Kind::Blocked, Peer(), false));
    return out;
}

Output Table::ReceiveLoser() {
    Output out;
    if (over_) {
        Call(out, PeerFault{PeerFault::Kind::NoVictory, Peer()});
        return out;
    }
    const match::PeerVerdict verdict = check_.OnLoser(match_.State(), LocalPlayer());
    // A fault and an applied loss can come together: the fault is called, and verdict.act still
    // decides whether the loss is applied.
    if (verdict.fault) {
        Call(out, *verdict.fault);
    }
    if (!verdict.act) {
        return out;
    }
    Fair();
    const int peer = Peer();
    out.effects = match_.Lose();
    out.events.push_back(Make(Kind::Lost, peer, false));
    over_ = true;
    // Like the winner, the loser keeps its seat for the next match and waits in over_.
    NewMatch(LocalPlayer());
    return out;
}

Output Table::ReceiveRematch() {
    Output out;
    match::RematchRole role = match::RematchRole::Answered;
    if (asked_) {
        // Both asked before either request arrived: the copy that listened plays first.
        asked_ = false;
        role = match::RematchRole::Crossed;
        const int seat = match::Match::RematchSeat(role, host_);
        const match::MatchState& state = match_.State();
        // This copy has played in the current match if a die shows, a roll or an offer is open, or
        // the turn has left player 1.
        const bool played = state.dieValue != 0 || match_.Rolling() || match_.Offering() ||
                            state.currentPlayer != 1;
        if (seat == 2 && played) {
            // This copy already played as player 1: that match is void, a fresh one begins.
            NewMatch(seat);
            out.effects.turnTimerRestarts = true;
            out.effects.boardChanged = true;
            out.effects.dieChanged = true;
            out.effects.offerChanged = true;
            out.effects.statusChanged = true;
        } else {
            out.effects = match_.Rematch(role, host_);
        }
        // The copy that plays first may still get the peer's moves as player 1 from before the
        // peer heard its request, and ReceiveDecoded notes those moves as stale.
        crossedFirst_ = seat == 1;
    } else if (over_) {
        over_ = false;
        crossedFirst_ = false;
        NewMatch(match::Match::RematchSeat(role, host_));
        out.effects = match_.Rematch(role, host_);
        out.effects.turnTimerRestarts = true;
    } else {
        // A rematch request mid-match changes nothing and is only called out.
        Call(out, PeerFault{PeerFault::Kind::RematchMidMatch, Peer()});
        return out;
    }
    Fair();
    Event begun = Make(Kind::RematchBegun, LocalPlayer(), false);
    begun.role = role;
    out.events.push_back(begun);
    return out;
}

Output Table::ReceiveChat(const link::Message& message) {
    Output out;
    if (!message.hasChatLine) {
        return out;
    }
    std::string_view line = message.chatLine;
    // Whatever number the line claims, it is the peer's.
    for (const std::string_view claim : {"<Player1> ", "<Player2> "}) {
        if (line.starts_with(claim)) {
            line.remove_prefix(claim.size());
            break;
        }
    }
    // Each new line gets the full budget. ContinueChat draws on what is left, so a line and its
    // continuations together stay within kMaxTypedUnits.
    chatUnitsLeft_ = kMaxTypedUnits;
    Event chat = Make(Kind::Chat, Peer(), false);
    chat.text = link::ChatLine(Peer(), ShownChat(line, chatUnitsLeft_));
    out.events.push_back(std::move(chat));
    return out;
}

Output Table::OnContinueChat(std::string_view bytes) {
    Output out;
    const std::string more = ShownChat(bytes, chatUnitsLeft_);
    // Once the budget is spent, continuations add no event.
    if (!more.empty()) {
        Event chat = Make(Kind::ChatMore, Peer(), false);
        chat.text = more;
        out.events.push_back(std::move(chat));
    }
    return out;
}

// Decides whether `text` would be taken as the next real message. Anything not well formed is
// refused, chat always passes, and a rematch request passes only between matches or after this
// copy asked.
bool Table::MayComeNext(std::string_view text) const {
    const link::Message message = link::Decode(text);
    if (!message.wellFormed) {
        return false;
    }
    switch (message.kind) {
        case link::MessageKind::TxtMsg:
            return true;
        case link::MessageKind::RematchExact:
        case link::MessageKind::Rematch:
            return over_ || asked_;
        case link::MessageKind::Unknown:
            return false;
        default:
            break;
    }
    if (crossedFirst_) {
        // Real messages of the void match: they end a chat line as they did on the peer's side.
        return true;
    }
    if (over_) {
        return message.kind == link::MessageKind::Data && message.state &&
               message.state->position == match::StartingPosition();
    }
    // A copy of check_, so that judging leaves the real check as it was.
    match::PeerCheck check = check_;
    switch (message.kind) {
        case link::MessageKind::Dice: {
            // A second roll before a move is taken as one only outside a chat line: inside one
            // it stays words.
            const bool busy = match_.Rolling() || match_.Offering();
            return !check.OnDice(match_.State(), LocalPlayer(), busy, message.faceText).fault;
        }
        case link::MessageKind::Blocked:
            return !check.OnBlocked(match_.State(), LocalPlayer()).fault;
        case link::MessageKind::Loser:
            return check.OnLoser(match_.State(), LocalPlayer()).act;
        case link::MessageKind::Data: {
            if (!message.state) {
                return false;
            }
            const std::optional<PeerFault> fault =
                check.OnData(match_.State(), LocalPlayer(), message.state->position)
                    .fault;
            // The coins are the sender's to settle: a state that gets them wrong is still a
            // state, called out once it is applied.
            return !fault || fault->kind == PeerFault::Kind::CoinsWrong;
        }
        default:
            return false;
    }
}

}  // namespace kestrabay::table

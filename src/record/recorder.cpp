/*
 * Turns each passage through a table into entries of the match under way, and hands every finished
 * match to the keeper. Begin or Continue makes the recorder Live. Pass appends the action or
 * received text, then each message it sent, each stamped with milliseconds since start_. A Won or
 * Lost event calls Finish and then Open, so what follows is gathered in a Between record until a
 * RematchBegun event makes it Live again. bytes_ counts each entry's text plus 16 against
 * maxBytes; once cut is set, passages add no entries but their events still count.
 */
#include "record/recorder.h"

#include <algorithm>
#include <chrono>
#include <ctime>

namespace kestrabay::record {
namespace {

using Kind = table::Event::Kind;

// The default clock: steady_clock never goes back, so entry times never run backwards while one
// clock is used.
std::int64_t SteadyMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// The default date; gmtime_r is POSIX. The formatted text is 20 characters and the terminator,
// well inside the 32-byte buffer.
std::string UtcNow() {
    const std::time_t now = std::time(nullptr);
    std::tm parts{};
    gmtime_r(&now, &parts);
    char text[32] = {};
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &parts);
    return text;
}

// Whether a local action did anything at all: the die was not to be had, the click was on no
// offered space, and so on. Those are left out.
bool Idle(const table::Output& out) {
    const match::Effects& e = out.effects;
    // The output's own send and the effects' send are both checked; any one of these lists or
    // flags being set makes the passage worth recording.
    return out.send.empty() && out.events.empty() && e.send.empty() && !e.statusChanged &&
           !e.offerChanged && !e.boardChanged && !e.dieChanged && !e.turnTimerRestarts &&
           !e.refused && !e.moved && !e.victory && !e.defeat;
}

// Gives the text that Act in replay.cpp parses back: the number follows one blank, and chat keeps
// the typed bytes unchanged after "chat ". The default gives an empty text, which Act does not
// take.
std::string ActionText(const table::Passage& passage) {
    using P = table::Passage::Kind;
    switch (passage.kind) {
        case P::StartTurn:
            return "start";
        case P::Roll:
            return "roll " + std::to_string(passage.value);
        case P::ResolveRoll:
            return "resolve";
        case P::Click:
            return "click " + std::to_string(passage.value);
        case P::Chat:
            return "chat " + std::string(passage.text);
        case P::AskRematch:
            return "rematch";
        default:
            return {};
    }
}

}  // namespace

// Empty clock and date are filled here, so every later call can invoke them without a check.
Recorder::Recorder(Keep keep, RecorderOptions options)
    : keep_(std::move(keep)), options_(std::move(options)) {
    if (!options_.clock) {
        options_.clock = SteadyMs;
    }
    if (!options_.date) {
        options_.date = UtcNow;
    }
}

// The tap captures `this`: the recorder must outlive every table that holds it.
table::Tap Recorder::Tap() {
    return [this](const table::Passage& passage) { Pass(passage); };
}

// Starts an empty record with a fresh date and time zero. previousSeat 0 marks a connection's
// first match, and the cut flag is cleared with the rest.
void Recorder::Open(bool host, int seat, int previousSeat) {
    record_ = {};
    record_.header.host = host;
    record_.header.seat = seat;
    record_.header.previousSeat = previousSeat;
    record_.header.computer = computer_;
    record_.header.opponent = opponent_;
    record_.header.program = options_.program;
    record_.header.date = options_.date();
    start_ = options_.clock();
    bytes_ = 0;
}

// A live match of an earlier connection is kept as Disconnected before the new one begins.
void Recorder::Begin(bool host, bool computer, std::string opponent) {
    if (state_ == State::Live) {
        Finish(Result::Disconnected);
    }
    computer_ = computer;
    opponent_ = std::move(opponent);
    // The opponent is cut to kMaxOpponentBytes (60) bytes, so a header with it fits the reader's
    // limit.
    opponent_.resize(std::min(opponent_.size(), kMaxOpponentBytes));
    Open(host, match::Match::ConnectionSeat(host), 0);
    state_ = State::Live;
}

// A match still live is kept as Disconnected first. The state becomes Live even if the given
// record is cut, in which case Pass adds nothing more to it.
void Recorder::Continue(MatchRecord record) {
    if (state_ == State::Live) {
        Finish(Result::Disconnected);
    }
    computer_ = record.header.computer;
    opponent_ = record.header.opponent;
    const std::int64_t last = record.entries.empty() ? 0 : record.entries.back().ms;
    bytes_ = 0;
    for (const Entry& entry : record.entries) {
        // The same 16 bytes per entry that Add counts, so maxBytes applies to the kept entries
        // too.
        bytes_ += entry.text.size() + 16;
    }
    record_ = std::move(record);
    // Sets start_ back by the last entry's time, so times go on from there. For example, a last
    // entry at 90000 ms and a clock at 500000 give start_ 410000, and an entry added at once gets
    // 90000.
    start_ = options_.clock() - last;
    state_ = State::Live;
}

// A Between record (after a win or loss, before a rematch) is not Live and is dropped, not kept.
void Recorder::End(Result result) {
    if (state_ == State::Live) {
        Finish(result);
    }
    state_ = State::Off;
    record_ = {};
}

void Recorder::Add(Entry::Kind kind, std::string text) {
    // Clamped at 0, so a clock that reads before start_ still gives no negative time.
    const std::int64_t ms = std::max<std::int64_t>(0, options_.clock() - start_);
    bytes_ += text.size() + 16;
    record_.entries.push_back(Entry{ms, kind, std::move(text)});
}

void Recorder::Pass(const table::Passage& passage) {
    if (state_ == State::Off) {
        return;
    }
    const table::Output& out = passage.out;
    using P = table::Passage::Kind;
    // Received and ChatContinued passages are kept even when idle, because the replay must feed
    // the table every byte the peer sent.
    const bool received = passage.kind == P::Received || passage.kind == P::ChatContinued;
    if (!received && Idle(out)) {
        return;
    }
    // A passage goes in whole or not at all, so that what is kept always replays.
    const auto tooLong = [](std::string_view text) { return text.size() > kMaxTextBytes; };
    // Counts one entry for the passage and one per sent message. For example, 9998 entries,
    // maxEntries 10000 and two messages give 10001, so the record is cut.
    if (record_.entries.size() + 1 + out.send.size() > options_.maxEntries ||
        bytes_ + passage.text.size() > options_.maxBytes || tooLong(passage.text) ||
        std::any_of(out.send.begin(), out.send.end(), tooLong)) {
        // Cut stays set for the rest of this record; only Open or a new record clears it.
        record_.header.cut = true;
    }
    // When cut, no entry is added, but the events below are still handled, so turns, seat and
    // result stay right.
    if (!record_.header.cut) {
        if (passage.kind == P::Received) {
            Add(Entry::Kind::Received, std::string(passage.text));
        } else if (passage.kind == P::ChatContinued) {
            Add(Entry::Kind::ChatMore, std::string(passage.text));
        } else {
            Add(Entry::Kind::Action, ActionText(passage));
        }
        for (const std::string& message : out.send) {
            Add(Entry::Kind::Sent, message);
        }
    }
    for (const table::Event& event : out.events) {
        switch (event.kind) {
            case Kind::Rolled:
                // Turns counts Rolled events, so the rolls of both players are counted.
                ++record_.header.turns;
                break;
            case Kind::RematchBegun:
                // Between matches this begins the next one; in a match it is the crossing of
                // both requests, which may change the seats.
                record_.header.seat = event.player;
                // Only the first RematchBegun after a win or loss starts the next match, with a
                // new date. The entries gathered while Between stay at its front.
                if (state_ == State::Between) {
                    record_.header.date = options_.date();
                    state_ = State::Live;
                }
                break;
            case Kind::Won:
            case Kind::Lost:
                // Only a live match is finished, so a second Won or Lost while Between keeps
                // nothing.
                if (state_ == State::Live) {
                    const int seat = record_.header.seat;
                    const bool host = record_.header.host;
                    Finish(event.kind == Kind::Won ? Result::Won : Result::Lost);
                    // What comes before the next match is kept in front of it.
                    Open(host, seat, seat);
                    state_ = State::Between;
                }
                break;
            default:
                break;
        }
    }
}

// durationMs is the last entry's time, or 0 for a record with no entries.
void Recorder::Finish(Result result) {
    record_.header.result = result;
    record_.header.durationMs = record_.entries.empty() ? 0 : record_.entries.back().ms;
    // Handed over whole: the match is not copied on the thread that plays.
    MatchRecord finished = std::move(record_);
    // Reset after the move, so record_ is left in a known empty state. With no keeper, the
    // finished match is dropped.
    record_ = {};
    if (keep_) {
        keep_(std::move(finished));
    }
}

}  // namespace kestrabay::record

/*
 * Rebuilds a recorded match by driving a fresh table through every entry. Actions are taken again
 * by Act, received bytes go to Receive or ContinueChat, and each Sent entry must equal, in order,
 * what the last action made the table send. Play keeps a snapshot before the first entry and after
 * each entry, so Forward, Back and Jump only move an index. Restore drives a given table the same
 * way without snapshots, comparing states without their trailing time of day.
 */
#include "record/replay.h"

#include <algorithm>
#include <charconv>
#include <deque>
#include <string>

#include "link/messages.h"
#include "match/board.h"

namespace kestrabay::record {
namespace {

// The whole text must be one number within [least, most]. For example, "12" against 1..8, "3x" and
// "" all give nothing.
std::optional<int> Number(std::string_view text, int least, int most) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || value < least ||
        value > most) {
        return std::nullopt;
    }
    return value;
}

// Takes one recorded action again. Nothing when the entry names no action.
std::optional<table::Output> Act(table::Table& table, std::string_view action) {
    // Splits at the first blank: "start " is not bare and is refused, while "chat " gives an empty
    // chat.
    const std::size_t blank = action.find(' ');
    const std::string_view verb = action.substr(0, blank);
    const std::string_view rest =
        blank == std::string_view::npos ? std::string_view() : action.substr(blank + 1);
    const bool bare = blank == std::string_view::npos;
    if (verb == "start" && bare) {
        return table.StartTurn();
    }
    if (verb == "resolve" && bare) {
        return table.ResolveRoll();
    }
    if (verb == "rematch" && bare) {
        return table.AskRematch();
    }
    if (verb == "roll") {
        if (const std::optional<int> raw = Number(rest, 1, 8)) {
            return table.Roll(*raw);
        }
    } else if (verb == "click") {
        // Bounded to 0..1000 first, so IsSpace decides only on a number that fits an int.
        if (const std::optional<int> space = Number(rest, 0, 1000);
            space && match::IsSpace(*space)) {
            return table.Click(static_cast<match::SpaceId>(*space));
        }
    } else if (verb == "chat" && !bare) {
        return table.Chat(rest);
    }
    return std::nullopt;
}

// The sender's time of day a sent state ends with.
std::string TimeOfState(std::string_view message) {
    const std::size_t star = message.rfind('*');
    return star == std::string_view::npos ? std::string() : std::string(message.substr(star + 1));
}

// Two sent messages alike but for the time of day a state ends with.
bool SameMessage(std::string_view a, std::string_view b) {
    if (!a.starts_with(link::kDataTag) || !b.starts_with(link::kDataTag)) {
        return a == b;
    }
    return a.substr(0, a.rfind('*')) == b.substr(0, b.rfind('*'));
}

}  // namespace

// A parse failure passes its kind and line through unchanged.
ReplayLoad Replay::Load(std::string_view bytes) {
    ReadOutcome read = ReadMatch(bytes);
    if (!read.record) {
        return {std::nullopt, read.error, read.line};
    }
    return Play(std::move(*read.record), read.firstEntryLine);
}

// Returns false at the first mismatch and leaves the table wherever it got to. Sent states are
// compared without their time of day, since this table's clock makes its own.
bool Restore(table::Table& table, const MatchRecord& record) {
    if (record.header.previousSeat != 0) {
        table.AwaitRematch(record.header.previousSeat);
    }
    std::deque<std::string> expected;
    for (const Entry& entry : record.entries) {
        switch (entry.kind) {
            case Entry::Kind::Action: {
                // An action while sent messages are still unmet means the record and the table
                // have parted.
                if (!expected.empty()) {
                    return false;
                }
                std::optional<table::Output> out = Act(table, entry.text);
                if (!out) {
                    return false;
                }
                expected.assign(out->send.begin(), out->send.end());
                break;
            }
            case Entry::Kind::Sent:
                // The time a state went out with is the clock's, not the record's.
                if (expected.empty() || !SameMessage(expected.front(), entry.text)) {
                    return false;
                }
                expected.pop_front();
                break;
            case Entry::Kind::Received:
                if (!expected.empty()) {
                    return false;
                }
                table.Receive(entry.text);
                break;
            case Entry::Kind::ChatMore:
                if (!expected.empty()) {
                    return false;
                }
                table.ContinueChat(entry.text);
                break;
        }
    }
    // Messages left unmet at the end also fail.
    return expected.empty();
}

// Unlike Restore, Play compares sent messages exactly, because the queued times make the table
// send the recorded ones.
ReplayLoad Replay::Play(MatchRecord record, int firstEntryLine) {
    // The times of day this copy's states went out with, handed to the table as it sends them
    // again.
    std::deque<std::string> times;
    table::TableOptions options;
    // Each state the table sends takes the next queued time, and an empty one once the queue runs
    // out.
    options.timeOfDay = [&times] {
        std::string time;
        if (!times.empty()) {
            time = std::move(times.front());
            times.pop_front();
        }
        return time;
    };
    table::Table table(record.header.host, options);
    if (record.header.previousSeat != 0) {
        table.AwaitRematch(record.header.previousSeat);
    }

    Replay replay;
    // One step more than the entries: the state before the first entry, then one after each.
    replay.steps_.reserve(record.entries.size() + 1);
    replay.steps_.push_back({table.Match(), table.Over(), {}});
    std::deque<std::string> expected;  // what the last action sent, still to be met
    auto refuse = [firstEntryLine](std::size_t entry) {
        return ReplayLoad{std::nullopt, ReadError::DoesNotReplay,
                          firstEntryLine > 0 ? firstEntryLine + int(entry) : 0};
    };
    const std::vector<Entry>& entries = record.entries;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const Entry& entry = entries[i];
        std::vector<table::Event> events;
        switch (entry.kind) {
            case Entry::Kind::Action: {
                if (!expected.empty()) {
                    return refuse(i);
                }
                // Gathers the times from the run of tagged Sent entries right after this action,
                // in order, so the table sends its states again with the recorded times.
                times.clear();
                for (std::size_t j = i + 1;
                     j < entries.size() && entries[j].kind == Entry::Kind::Sent; ++j) {
                    if (entries[j].text.starts_with(link::kDataTag)) {
                        times.push_back(TimeOfState(entries[j].text));
                    }
                }
                std::optional<table::Output> out = Act(table, entry.text);
                if (!out) {
                    return refuse(i);
                }
                expected.assign(out->send.begin(), out->send.end());
                events = std::move(out->events);
                break;
            }
            case Entry::Kind::Sent:
                if (expected.empty() || expected.front() != entry.text) {
                    return refuse(i);
                }
                expected.pop_front();
                break;
            case Entry::Kind::Received:
            case Entry::Kind::ChatMore:
                if (!expected.empty()) {
                    return refuse(i);
                }
                events = entry.kind == Entry::Kind::Received
                             ? table.Receive(entry.text).events
                             : table.ContinueChat(entry.text).events;
                break;
        }
        // A step is kept for every entry, Sent ones included, which carry no events.
        replay.steps_.push_back({table.Match(), table.Over(), std::move(events)});
    }
    if (!expected.empty()) {
        // Points just past the last entry, where the missing messages would have been.
        return refuse(entries.size());
    }
    // The record is kept only once the whole of it has replayed.
    replay.record_ = std::move(record);
    return {std::move(replay), ReadError::None, 0};
}

bool Replay::Forward() {
    // at_ stays between 0 and Steps(); Forward and Back report false at either end instead of
    // moving.
    if (at_ >= Steps()) {
        return false;
    }
    ++at_;
    return true;
}

bool Replay::Back() {
    if (at_ <= 0) {
        return false;
    }
    --at_;
    return true;
}

void Replay::Jump(int step) {
    // Out-of-range steps are clamped: Jump(-5) goes to 0.
    at_ = std::clamp(step, 0, Steps());
}

}  // namespace kestrabay::record

// Keeps the match under way as it passes through a table: every call of the table becomes an
// entry (this copy's actions with the messages they sent, the peer's messages as received), and
// a match that ends becomes one record for the keeper. One recorder follows one copy from
// connection to connection. Plain C++.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "record/match_file.h"
#include "table/table.h"

namespace kestrabay::record {

struct RecorderOptions {
    // Milliseconds from any fixed point, never going back; empty: the steady clock.
    std::function<std::int64_t()> clock;
    // The date and time now, UTC, as a header has it; empty: the system's.
    std::function<std::string()> date;
    std::string program;  // the version that records
    // A match longer than this many entries or bytes keeps its beginning only.
    std::size_t maxEntries = kMaxEntries / 2;
    std::size_t maxBytes = kMaxFileBytes / 4;
};

class Recorder {
public:
    // `keep` takes each finished match, as it ends.
    using Keep = std::function<void(MatchRecord)>;
    explicit Recorder(Keep keep, RecorderOptions options = {});

    // A new connection: its first match begins. The opponent is the computer at a level, or the
    // remote copy at an address.
    void Begin(bool host, bool computer, std::string opponent);
    // The table's tap.
    void Pass(const table::Passage& passage);
    // The connection is over: a match under way is kept with `result`, and nothing more is
    // recorded until the next Begin.
    void End(Result result);

    // A match is under way (begun and not yet ended).
    bool Live() const { return state_ == State::Live; }
    // Entries of the match under way (or of what comes before the next one).
    std::size_t Entries() const { return record_.entries.size(); }
    // The match under way as recorded so far; null when none is, or it was cut.
    const MatchRecord* Current() const {
        return state_ == State::Live && !record_.header.cut ? &record_ : nullptr;
    }
    // Goes on recording a match kept earlier, as if it had never stopped.
    void Continue(MatchRecord record);
    // A tap for a table that passes everything to this recorder.
    table::Tap Tap();

private:
    enum class State { Off, Live, Between };
    void Add(Entry::Kind kind, std::string text);
    void Finish(Result result);
    void Open(bool host, int seat, int previousSeat);

    Keep keep_;
    RecorderOptions options_;
    State state_ = State::Off;
    bool computer_ = false;  // the opponent of this connection
    std::string opponent_;
    MatchRecord record_;
    std::int64_t start_ = 0;
    std::size_t bytes_ = 0;
};

}  // namespace kestrabay::record

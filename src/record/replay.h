// A recorded match played again through a table, the same code that played it: the peer's
// messages go in as received, this copy's actions are taken again and must send exactly what
// was sent then. Every step's match is kept, so stepping back and jumping cost nothing. Plain C++.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "match/match.h"
#include "record/match_file.h"
#include "table/table.h"

namespace kestrabay::record {

struct ReplayLoad;

class Replay {
public:
    // Reads a file and plays it through; a file that cannot be read or does not replay is
    // refused.
    static ReplayLoad Load(std::string_view bytes);
    // `firstEntryLine`: where the entries begin in the file, for the line of a refusal.
    static ReplayLoad Play(MatchRecord record, int firstEntryLine = 0);

    const Header& GetHeader() const { return record_.header; }
    const std::vector<Entry>& Entries() const { return record_.entries; }

    // Steps are the entries; step 0 is the match before the first of them.
    int Steps() const { return int(record_.entries.size()); }
    int At() const { return at_; }
    bool Forward();
    bool Back();
    // Goes to step `step`, held within 0..Steps().
    void Jump(int step);

    // The match after the current step, as this copy's table held it.
    const match::Match& Match() const { return steps_[std::size_t(at_)].match; }
    // A match has ended and no new one has begun.
    bool Over() const { return steps_[std::size_t(at_)].over; }
    // What the current step gave: rolls, moves, raids, chat lines. Empty at step 0 and for a
    // sent message, which its action already told.
    const std::vector<table::Event>& Events() const { return steps_[std::size_t(at_)].events; }

private:
    struct Step {
        match::Match match;
        bool over = false;
        std::vector<table::Event> events;
    };
    Replay() = default;

    MatchRecord record_;
    std::vector<Step> steps_;
    int at_ = 0;
};

// Brings a table to where a match stood: `table` is new, made for `record.header.host`, and every
// entry of the record goes through it again. False when the record does not replay.
bool Restore(table::Table& table, const MatchRecord& record);

struct ReplayLoad {
    std::optional<Replay> replay;
    ReadError error = ReadError::None;
    int line = 0;
};

}  // namespace kestrabay::record

// Two tables play each other over framers, with a recorder on the host's side: whole seeded
// matches to record, replay and tell.
#pragma once

#include <algorithm>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "link/framer.h"
#include "record/match_file.h"
#include "record/recorder.h"
#include "table/table.h"

namespace testing_played {

using namespace kestrabay;
using record::MatchRecord;
using record::Recorder;
using table::Output;
using table::Table;

// What a match looks like from one table at one moment.
struct Seen {
    // Snapshot fields taken from the match as the table shows it.
    match::MatchState state;
    match::Status status;
    int local = 0;
    bool over = false;
    bool die = false;
    bool rolling = false;
    std::vector<match::SpaceId> offered;

    // over comes from the table, not the match, so the caller passes it in; offered is copied into
    // a vector so that two snapshots compare by value.
    static Seen Of(const match::Match& match, bool over) {
        const auto offered = match.Offered();
        return {match.State(),
                match.CurrentStatus(),
                match.LocalPlayer(),
                over,
                match.DieEnabled(),
                match.Rolling(),
                {offered.begin(), offered.end()}};
    }
    // Compares every field, so a replayed snapshot must equal the recorded one in full.
    friend bool operator==(const Seen&, const Seen&) = default;
};

// The host carries the recorder; each entry it keeps comes with the host's match right after the
// call that made it.
struct Recorded {
    // One record per ended match, pushed by the recorder's callback.
    std::vector<MatchRecord> kept;
    // Starts with one empty list for the first match; Tap opens a new one each time a match ends,
    // so after the first match kept has 1 record and seenPerMatch has 2 lists.
    std::vector<std::vector<Seen>> seenPerMatch{1};
};

class Pair {
public:
    // Members are built in declaration order, so recorder_ exists before host_, whose tap calls
    // Tap. Only the host has a tap, so only its passages reach the recorder. Each framer checks
    // frames against the table that will receive them. Fixed clock strings keep records
    // repeatable.
    Pair(unsigned seed, Recorded& out)
        : recorded_(out),
          recorder_([this](MatchRecord record) { recorded_.kept.push_back(std::move(record)); },
                    Options()),
          host_(true, {[] { return std::string("21:50:43"); },
                       [this](const table::Passage& passage) { Tap(passage); }}),
          joiner_(false, {[] { return std::string("21:50:44"); }, {}}),
          toHost_([this](std::string_view m) { return host_.MayComeNext(m); }),
          toJoiner_([this](std::string_view m) { return joiner_.MayComeNext(m); }),
          rng_(seed) {
        // The recorder must begin before the first passage reaches it through Tap.
        recorder_.Begin(true, true, "normal");
    }

    Table& Host() { return host_; }
    Table& Joiner() { return joiner_; }
    Recorder& Rec() { return recorder_; }

    // Queues each outgoing message for the other table, then flushes at once. Flush calls Act for
    // every reply, so replies are delivered depth-first before this call returns.
    void Act(Table& side, const Output& out) {
        for (const std::string& message : out.send) {
            (&side == &host_ ? toJoiner_ : toHost_).Append(message);
        }
        Flush();
    }

    // Plays a whole match from its turn start; false when play gets stuck. Chat flies both ways
    // now and then, tag text and all.
    bool PlayOut() {
        // Both tables start their turns before the first roll.
        Act(host_, host_.StartTurn());
        Act(joiner_, joiner_.StartTurn());
        // Caps play at 20000 rounds; a match that has not ended by then counts as stuck.
        for (int turn = 0; turn < 20000; ++turn) {
            if (host_.Over() && joiner_.Over()) {
                return true;
            }
            const bool hostRolls = host_.Match().DieEnabled();
            // Exactly one table may hold the die; both or neither means the two disagree, and play
            // stops.
            if (hostRolls == joiner_.Match().DieEnabled()) {
                return false;
            }
            Table& mover = hostRolls ? host_ : joiner_;
            // The mover chats on rounds 3, 10, 17 and so on, and the other side on rounds 5, 16,
            // 27. The text mixes tag-like words, a backslash, non-ASCII bytes and a tab to
            // exercise framing.
            if (turn % 7 == 3) {
                Act(mover, mover.Chat("arr <DICE>*2 \\ \xC3\xA9\t<BLCK>"));
            }
            if (turn % 11 == 5) {
                Act(hostRolls ? joiner_ : host_, (hostRolls ? joiner_ : host_).Chat("ahoy"));
            }
            // Rolls 1 to 8 drawn from the seeded generator, so one seed always plays the same
            // match.
            Act(mover, mover.Roll(std::uniform_int_distribution<int>(1, 8)(rng_)));
            Act(mover, mover.ResolveRoll());
            // Offered spaces are tried in shuffled order. The first click that is not Refused is
            // sent on, and the output of a refused click is dropped.
            if (mover.Match().Offering()) {
                const auto offered = mover.Match().Offered();
                std::vector<match::SpaceId> order(offered.begin(), offered.end());
                std::shuffle(order.begin(), order.end(), rng_);
                for (const match::SpaceId space : order) {
                    const Output out = mover.Click(space);
                    if (!out.Has(table::Event::Kind::Refused)) {
                        Act(mover, out);
                        break;
                    }
                }
            }
        }
        return false;
    }

private:
    // The clock starts at 1000 and steps by 7 (1007, 1014, …); with the fixed date and program,
    // records made from one seed are identical.
    static record::RecorderOptions Options() {
        record::RecorderOptions options;
        options.clock = [tick = std::int64_t(1000)]() mutable { return tick += 7; };
        options.date = [] { return std::string("2026-12-13T16:44:55Z"); };
        options.program = "1.0";
        return options;
    }

    // After each passage the host's snapshot is copied into every entry the recorder added. If the
    // passage closed a record, the list is sized to that record's entries, and a fresh list is
    // opened for the next match.
    void Tap(const table::Passage& passage) {
        const std::size_t keptBefore = recorded_.kept.size();
        recorder_.Pass(passage);
        const Seen now = Seen::Of(host_.Match(), host_.Over());
        auto& seen = recorded_.seenPerMatch.back();
        if (recorded_.kept.size() != keptBefore) {
            // The passage ended a match: its entries are the last of that record.
            seen.resize(recorded_.kept.back().entries.size(), now);
            recorded_.seenPerMatch.emplace_back();
        } else {
            seen.resize(recorder_.Entries(), now);
        }
    }

    // Repeats until neither framer yields a frame. ChatMore frames continue a chat already under
    // way; every other frame is received as a new message.
    void Flush() {
        for (bool more = true; more;) {
            more = false;
            for (auto [framer, table] :
                 {std::pair{&toHost_, &host_}, std::pair{&toJoiner_, &joiner_}}) {
                while (std::optional<link::Frame> frame = framer->Next()) {
                    more = true;
                    const Output out = frame->kind == link::FrameKind::ChatMore
                                           ? table->ContinueChat(frame->bytes)
                                           : table->Receive(frame->bytes);
                    Act(*table, out);
                }
            }
        }
    }

    // A reference held to the caller's Recorded, which must outlive this Pair.
    Recorded& recorded_;
    Recorder recorder_;
    Table host_;
    Table joiner_;
    link::Framer toHost_;
    link::Framer toJoiner_;
    std::mt19937 rng_;
};

}  // namespace testing_played

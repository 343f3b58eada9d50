// Whole matches for the benchmarks: two tables with random dice and the normal computer's
// choices, the host recorded, as the program plays them.
#pragma once

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "ai/policy.h"
#include "match/outcomes.h"
#include "record/recorder.h"
#include "table/table.h"

namespace bench_matches {

using namespace kestrabay;

// One whole match between two tables, each move chosen by the normal computer, the host's
// recorded; a chat line now and then.
inline record::MatchRecord PlayOne(unsigned seed) {
    const std::unique_ptr<ai::Policy> policy = ai::MakePolicy(ai::Level::Normal, seed);
    std::vector<record::MatchRecord> kept;
    record::Recorder recorder([&kept](record::MatchRecord r) { kept.push_back(std::move(r)); },
                              {{}, {}, "1.0"});
    table::Table host(true, {{}, recorder.Tap()});
    table::Table joiner(false);
    recorder.Begin(true, false, "192.0.2.7:1981");
    std::mt19937 rng(seed);
    const auto deliver = [&](table::Table& from, const table::Output& out) {
        table::Table& to = &from == &host ? joiner : host;
        for (const std::string& message : out.send) {
            to.Receive(message);
        }
    };
    deliver(host, host.StartTurn());
    deliver(joiner, joiner.StartTurn());
    for (int turn = 0; turn < 20000 && kept.empty(); ++turn) {
        table::Table& mover = host.Match().DieEnabled() ? host : joiner;
        if (turn % 9 == 4) {
            deliver(mover, mover.Chat("Arr, ye'll not have me coins!"));
        }
        const match::Position from = match::PositionOf(mover.Match().State());
        const int me = mover.LocalPlayer();
        deliver(mover, mover.Roll(std::uniform_int_distribution<int>(1, 8)(rng)));
        const int face = mover.Match().State().dieValue;
        deliver(mover, mover.ResolveRoll());
        if (mover.Match().Offering()) {
            const match::OutcomeList outcomes = match::TurnOutcomes(from, me, face);
            const int chosen = outcomes.size() > 1 ? policy->Choose(from, me, face, outcomes) : 0;
            deliver(mover, mover.Click(outcomes[std::size_t(chosen)].to));
        }
    }
    recorder.End(record::Result::Disconnected);
    return kept.front();
}


}  // namespace bench_matches

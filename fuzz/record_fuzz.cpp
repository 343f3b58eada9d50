// Feeds arbitrary bytes to the match file reader and, when it takes them, to the replay through a
// table: neither may crash, hang or hold more than the file's bounds allow. What is taken must
// write back to the same record, its header must read alone the same, and every step of the
// replay holds a match the board can draw.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "match/board.h"
#include "record/match_file.h"
#include "record/replay.h"

using namespace kestrabay;

namespace {

void Require(bool holds) {
    if (!holds) {
        std::abort();
    }
}

void RequireSane(const match::Match& match) {
    const match::MatchState& state = match.State();
    Require(match::IsSpace(state.player1Space) && match::IsSpace(state.player2Space));
    Require(match::IsWater(state.pirateSpace));
    Require(state.currentPlayer == 1 || state.currentPlayer == 2);
    Require(match.LocalPlayer() == 1 || match.LocalPlayer() == 2);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);

    Require(record::Unescape(record::Escape(bytes)) == std::string(bytes));

    const record::ReadOutcome read = record::ReadMatch(bytes);
    const record::ReadOutcome head = record::ReadHeader(bytes);
    Require(bool(read.record) == (read.error == record::ReadError::None));
    if (!read.record) {
        return 0;
    }
    Require(head.record && head.record->header == read.record->header);
    const std::string written = record::WriteMatch(*read.record);
    const record::ReadOutcome again = record::ReadMatch(written);
    Require(again.record && *again.record == *read.record);

    record::ReplayLoad load = record::Replay::Play(*read.record, read.firstEntryLine);
    Require(bool(load.replay) == (load.error == record::ReadError::None));
    if (!load.replay) {
        Require(load.error == record::ReadError::DoesNotReplay);
        return 0;
    }
    record::Replay& replay = *load.replay;
    RequireSane(replay.Match());
    while (replay.Forward()) {
        RequireSane(replay.Match());
    }
    replay.Jump(int(size % std::size_t(replay.Steps() + 1)));
    RequireSane(replay.Match());
    return 0;
}

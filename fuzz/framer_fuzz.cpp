// Feeds arbitrary bytes to the framer, split three ways, and every message it cuts to the
// parsers and to a copy's table (the rules check and the state application), frame by frame as
// the program does. The first input byte picks the random split points, what may end a chat
// line and the receiving seat; the rest is the stream.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "link/framer.h"
#include "link/messages.h"
#include "match/match.h"
#include "match/match_state.h"
#include "match/outcomes.h"
#include "match/peer_check.h"
#include "table/table.h"

using namespace kestrabay;

namespace {

void Require(bool holds) {
    if (!holds) {
        std::abort();
    }
}

// A judge that depends on the message alone, as the rules of one moment do: it turns away some
// well-formed messages so that typed tag text also stays chat.
bool Picky(std::string_view message) {
    unsigned sum = 0;
    for (char c : message) {
        sum = sum * 31 + static_cast<unsigned char>(c);
    }
    return link::IsWellFormedMessage(message) && sum % 3 != 0;
}

// How a chat line may end: at any well-formed message, at those the picky judge lets through, or
// where a copy's table, fed every frame as it is cut, allows a message (as either seat).
enum class Ending { WellFormed, Picky, RulesAsHost, RulesAsJoiner };

// What a table holds is always a state the board can draw.
void RequireSane(const table::Table& table) {
    const match::MatchState& state = table.Match().State();
    Require(match::IsSpace(state.player1Space) && match::IsSpace(state.player2Space));
    Require(match::IsWater(state.pirateSpace));
    Require(state.currentPlayer == 1 || state.currentPlayer == 2);
    Require(table.LocalPlayer() == 1 || table.LocalPlayer() == 2);
    for (match::CoinState coin : state.coinStates) {
        Require(coin == match::CoinState::OnIsland || coin == match::CoinState::Carried ||
                coin == match::CoinState::Stored);
    }
}

std::vector<std::string> Cut(std::string_view stream, const std::vector<std::size_t>& reads,
                             Ending ending) {
    std::optional<table::Table> table;
    link::NextJudge judge;
    if (ending == Ending::Picky) {
        judge = Picky;
    } else if (ending != Ending::WellFormed) {
        table.emplace(ending == Ending::RulesAsHost);
        judge = [&table](std::string_view message) { return table->MayComeNext(message); };
    }
    link::Framer framer(judge);
    std::vector<link::Frame> frames;
    std::size_t at = 0;
    for (std::size_t size : reads) {
        framer.Append(stream.substr(at, size));
        while (std::optional<link::Frame> frame = framer.Next()) {
            Require(frame->kind != link::FrameKind::Message ||
                    link::Recognise(frame->bytes) != link::MessageKind::Unknown);
            Require(frame->kind != link::FrameKind::ChatLine ||
                    frame->bytes.starts_with(link::kTxtMsgTag));
            Require(frame->kind != link::FrameKind::ChatMore ||
                    (!frames.empty() && frames.back().kind != link::FrameKind::Message));
            if (table) {
                const table::Output out = frame->kind == link::FrameKind::ChatMore
                                              ? table->ContinueChat(frame->bytes)
                                              : table->Receive(frame->bytes);
                // Receiving alone never makes this copy send.
                Require(out.send.empty());
                RequireSane(*table);
            }
            frames.push_back(std::move(*frame));
        }
        at += size;
        Require(framer.HeldBytes() < 1024);
    }
    return link::JoinFrames(frames);
}

void Parse(const std::string& message) {
    Require(message.size() <= link::Framer::kMaxChatBytes);
    (void)link::ParseDice(message);
    (void)link::ParseTxtMsg(message);
    const std::optional<std::string> text = link::ChatText(message);
    Require(!text || text->size() <= (link::kMaxTypedUnits + 10) * 3);
    (void)link::IsWellFormedMessage(message);
    const std::optional<link::StateMessage> snapshot = link::ParseData(message);
    if (!snapshot) {
        return;
    }
    // What parses is what a fair peer could have built.
    const std::optional<link::StateMessage> again = link::ParseData(
        link::BuildData(match::StateOf(snapshot->position), snapshot->status, "12:00:00"));
    Require(again && again->status == snapshot->status &&
            again->position == snapshot->position);
    for (int localPlayer : {1, 2}) {
        match::Match applied;
        applied.SetLocalPlayer(localPlayer);
        (void)applied.ApplyState(snapshot->position, snapshot->status);
        (void)applied.Marks();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const unsigned seed = data[0];
    const std::string_view stream(reinterpret_cast<const char*>(data + 1), size - 1);
    const auto ending = static_cast<Ending>(seed & 3);

    const std::vector<std::string> whole = Cut(stream, {stream.size()}, ending);
    Require(Cut(stream, std::vector<std::size_t>(stream.size(), 1), ending) == whole);
    std::vector<std::size_t> reads;
    unsigned random = seed * 2654435761U + 1;
    for (std::size_t left = stream.size(); left > 0;) {
        random = random * 1103515245U + 12345U;
        const std::size_t read = std::min<std::size_t>(left, 1 + (random >> 16) % 64);
        reads.push_back(read);
        left -= read;
    }
    Require(Cut(stream, reads, ending) == whole);

    for (const std::string& message : whole) {
        Parse(message);
    }
    return 0;
}

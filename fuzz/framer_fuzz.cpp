// Feeds arbitrary bytes to the framer, split three ways, and every message it cuts to the
// parsers, the rules check and the state application. The first input byte picks the random
// split points, what may end a chat line and the receiving seat; the rest is the stream.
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
#include "link/match_follower.h"
#include "link/messages.h"
#include "match/match.h"
#include "match/match_state.h"
#include "match/outcomes.h"
#include "match/peer_check.h"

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
// where the rules of the match, followed from the stream itself, allow a message (as either seat).
enum class Ending { WellFormed, Picky, RulesAsHost, RulesAsJoiner };

link::NextJudge JudgeFor(Ending ending) {
    switch (ending) {
        case Ending::WellFormed:
            return {};
        case Ending::Picky:
            return Picky;
        case Ending::RulesAsHost:
        case Ending::RulesAsJoiner:
            return link::MatchFollower::JudgeFor(
                std::make_shared<link::MatchFollower>(ending == Ending::RulesAsHost));
    }
    return {};
}

std::vector<std::string> Cut(std::string_view stream, const std::vector<std::size_t>& reads,
                             Ending ending) {
    link::Framer framer(JudgeFor(ending));
    std::vector<link::Frame> frames;
    std::size_t at = 0;
    for (std::size_t size : reads) {
        for (link::Frame& frame : framer.Feed(stream.substr(at, size))) {
            Require(frame.kind != link::FrameKind::Message ||
                    link::Recognise(frame.bytes) != link::MessageKind::Unknown);
            Require(frame.kind != link::FrameKind::ChatLine ||
                    frame.bytes.starts_with(link::kTxtMsgTag));
            Require(frame.kind != link::FrameKind::ChatMore ||
                    (!frames.empty() && frames.back().kind != link::FrameKind::Message));
            frames.push_back(std::move(frame));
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
    const std::optional<match::Snapshot> snapshot = link::ParseData(message);
    if (!snapshot) {
        return;
    }
    // What parses is what a fair peer could have built.
    match::MatchState state;
    state.player1Space = snapshot->player1Space;
    state.player2Space = snapshot->player2Space;
    state.pirateSpace = snapshot->pirateSpace;
    state.currentPlayer = snapshot->currentPlayer;
    state.coinStates = snapshot->coinStates;
    const std::optional<match::Snapshot> again =
        link::ParseData(link::BuildData(state, snapshot->status, "12:00:00"));
    Require(again && again->status == snapshot->status &&
            again->coinStates == snapshot->coinStates &&
            again->player1Space == snapshot->player1Space &&
            again->pirateSpace == snapshot->pirateSpace);
    for (int localPlayer : {1, 2}) {
        match::Match applied;
        applied.SetLocalPlayer(localPlayer);
        (void)applied.ApplyState(*snapshot);
        (void)applied.Marks();
    }
}

// A copy in either seat receives the messages one after another, each judged against the rules
// before it is applied, as the board does. A refused defeat notice is not applied.
void Judge(const std::vector<std::string>& messages, int local) {
    match::Match copy;
    copy.SetLocalPlayer(local);
    match::PeerCheck check;
    for (const std::string& message : messages) {
        const match::MatchState before = copy.State();
        switch (link::Recognise(message)) {
            case link::MessageKind::Blocked:
                (void)check.OnBlocked(before, local);
                (void)copy.ApplyBlocked();
                break;
            case link::MessageKind::Loser: {
                const match::PeerVerdict verdict = check.OnLoser(before, local);
                Require(verdict.act || verdict.fault);
                if (verdict.act) {
                    (void)copy.Lose();
                }
                break;
            }
            case link::MessageKind::Dice:
                if (const auto face = link::ParseDice(message)) {
                    (void)check.OnDice(before, local, copy.Rolling() || copy.Offering(), *face);
                    (void)copy.ApplyDice(*face);
                }
                break;
            case link::MessageKind::Data:
                if (const auto snapshot = link::ParseData(message)) {
                    (void)check.OnData(before, local, match::PositionOf(*snapshot));
                    (void)copy.ApplyState(*snapshot);
                }
                break;
            default:
                break;
        }
        Require(check.PendingFace() >= 0 && check.PendingFace() <= 4);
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
    Judge(whole, 1 + (seed >> 2 & 1));
    return 0;
}

// Writes the seed corpus: streams of real matches built by the message builders, one file each.
// Run from the source tree: make_corpus fuzz/corpus
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "link/messages.h"
#include "match/match_state.h"

using namespace kestrabay;

namespace {

// The status text goes into each state message; for player 2 it reads "It's player 2's turn.  Roll
// the dice.", with the two spaces kept.
std::string Status(int currentPlayer) {
    return "It's player " + std::to_string(currentPlayer) + "'s turn.  Roll the dice.";
}

// Builds one state message; coins beyond the given list keep the state's default values.
std::string Data(match::SpaceId p1, match::SpaceId p2, match::SpaceId pirate, int next,
                 std::vector<int> coins, const std::string& time) {
    match::MatchState state;
    state.player1Space = p1;
    state.player2Space = p2;
    state.pirateSpace = pirate;
    state.currentPlayer = static_cast<std::int16_t>(next);
    // Copies only up to the shorter of the list and the state's coin count, so an over-long list
    // is cut off and not written past the end.
    for (std::size_t i = 0; i < coins.size() && i < state.coinStates.size(); ++i) {
        // Coin values are cast straight to CoinState; the streams here use only 1, 2 and 3.
        state.coinStates[i] = static_cast<match::CoinState>(coins[i]);
    }
    return link::BuildData(state, Status(next), time);
}

// The typed text is tagged with the player by ChatLine and then wrapped by the chat builder.
std::string Chat(int player, const std::string& typed) {
    return link::BuildTxtMsg(link::ChatLine(player, typed));
}

}  // namespace

// Exactly one argument, the folder, is required; anything else returns 2. The folder itself is not
// created.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s DIRECTORY\n", argv[0]);
        return 2;
    }
    const std::vector<int> start(10, 1);
    // begin is reused: it opens the opening stream, follows the rematch message, and is typed as
    // chat text in the last stream.
    const std::string begin = Data(12, 12, 10, 1, start, "21:50:43");
    // Messages are joined with no separator, as they arrive on a connection, so the fuzzer's
    // framer has to cut them apart; the time strings vary, including a 12-hour form.
    const std::vector<std::pair<std::string, std::string>> streams{
        {"opening", begin + link::BuildDice(2) + Data(5, 12, 10, 2, start, "21:50:58") +
                        link::BuildDice(4) + Data(5, 12, 4, 1, start, "9:51:07 PM")},
        {"pick-up-and-raid", link::BuildDice(3) +
                                 Data(7, 12, 10, 2, {2, 1, 1, 1, 1, 1, 1, 1, 1, 1}, "21:52:01") +
                                 link::BuildDice(4) + Data(7, 12, 7, 1, start, "21:52:09")},
        {"blocked", link::BuildDice(1) + std::string(link::kBlockedMessage) + link::BuildDice(2) +
                        Data(3, 14, 15, 1, {3, 2, 3, 1, 2, 1, 1, 1, 1, 1}, "21:58:30")},
        {"win-and-rematch", link::BuildDice(2) + std::string(link::kLoserMessage) +
                                Data(12, 7, 10, 2, {3, 1, 3, 1, 3, 2, 3, 1, 3, 1}, "22:10:12") +
                                std::string(link::kRematchMessage) + begin},
        {"chat", Chat(1, "Ahoy!") + Chat(2, "Ahoy ☠ ß *grin*") + Chat(2, "") + link::BuildDice(3) +
                     Chat(1, "I will <BLCK> you, <LOSER!>") +
                     Data(9, 12, 10, 2, start, "21:55:00")},
        {"chat-latin1", Chat(1, "caf\xE9") + std::string(link::kBlockedMessage) +
                            Chat(2, std::string(150, 'x')) + link::BuildDice(1)},
        {"chat-spelling-data", Chat(2, "look: " + begin) + link::BuildDice(4)},
    };
    for (std::size_t i = 0; i < streams.size(); ++i) {
        const auto& [name, stream] = streams[i];
        std::ofstream out(std::string(argv[1]) + "/" + name, std::ios::binary);
        // The first byte picks the split points and the judge.
        out.put(static_cast<char>(i * 37 + 1));
        out << stream;
    }
    return 0;
}

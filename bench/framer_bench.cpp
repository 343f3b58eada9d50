// How long the framer takes on 64 KiB of input, handed over in one read and one byte per read:
// real match streams, long chat, and tag-dense input such as a hostile peer could send. Each
// pattern is run twice: ending chat lines at any well-formed message, and where a copy's table,
// fed every frame as it is cut, allows one (as the program does).
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "link/framer.h"
#include "table/table.h"

using kestrabay::link::Framer;
using Clock = std::chrono::steady_clock;

namespace {

double Milliseconds(Clock::time_point from) {
    return std::chrono::duration<double, std::milli>(Clock::now() - from).count();
}

struct Result {
    std::size_t frames = 0;
    double ms = 0;
};

Result Run(const std::string& input, std::size_t readSize, int rounds, bool follow) {
    Result result;
    const auto start = Clock::now();
    for (int round = 0; round < rounds; ++round) {
        kestrabay::table::Table table(false);
        Framer framer(follow ? kestrabay::link::NextJudge(
                                   [&table](std::string_view m) { return table.MayComeNext(m); })
                             : kestrabay::link::NextJudge{});
        for (std::size_t at = 0; at < input.size(); at += readSize) {
            framer.Append(std::string_view(input).substr(at, readSize));
            while (std::optional<kestrabay::link::Frame> frame = framer.Next()) {
                ++result.frames;
                if (!follow) {
                    continue;
                }
                if (frame->kind == kestrabay::link::FrameKind::ChatMore) {
                    (void)table.ContinueChat(frame->bytes);
                } else {
                    (void)table.Receive(frame->bytes);
                }
            }
        }
    }
    result.ms = Milliseconds(start) / rounds;
    result.frames /= static_cast<std::size_t>(rounds);
    return result;
}

}  // namespace

int main() {
    const std::string state =
        "<DATA>*5*18*4*2*It's player 2's turn.  Roll the dice.*2*1*3*1*1*2*3*3*1*2*9:05:07 PM";
    const std::vector<std::pair<const char*, std::string>> patterns{
        {"match stream", "<DICE>*2" + state + "<TXTMSG>*<Player1> Ahoy, all of you!"},
        {"chat, 150 chars", "<TXTMSG>*<Player2> " + std::string(150, 'x')},
        {"chat of tag text", "<TXTMSG>*<Player2> <DA<DICE>*x<BLCK <LOSER <"},
        {"<TXTMSG>", "<TXTMSG>"},
        {"<BLCK>", "<BLCK>"},
        {"<LOSER!>", "<LOSER!>"},
        {"<DATA>*", "<DATA>*"},
        {"<DA", "<DA"},
        {"noise", "x*y 12 "},
    };
    for (bool follow : {false, true}) {
        std::printf("%s\n", follow ? "chat ends where the match allows a message"
                                   : "chat ends at any well-formed message");
        std::printf("%-18s %10s %12s %10s %12s\n", "64 KiB of", "frames", "one read ms",
                    "frames", "bytewise ms");
        for (const auto& [name, pattern] : patterns) {
            std::string input;
            while (input.size() + pattern.size() <= Framer::kCapacity) {
                input += pattern;
            }
            input.resize(Framer::kCapacity, ' ');
            const Result whole = Run(input, input.size(), 20, follow);
            const Result bytewise = Run(input, 1, 3, follow);
            std::printf("%-18s %10zu %12.2f %10zu %12.2f\n", name, whole.frames, whole.ms,
                        bytewise.frames, bytewise.ms);
        }
    }
}

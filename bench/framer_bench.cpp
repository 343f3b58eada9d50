// How long the framer takes on full 64 KiB reads of tag-dense input (what a hostile peer could
// send) and on a stream of real state messages fed one byte at a time.
#include <chrono>
#include <cstdio>
#include <string>

#include "link/framer.h"

using kestrabay::link::Framer;
using Clock = std::chrono::steady_clock;

namespace {

double Milliseconds(Clock::time_point from) {
    return std::chrono::duration<double, std::milli>(Clock::now() - from).count();
}

}  // namespace

int main() {
    const char* patterns[] = {
        "<TXTMSG>", "<TXTMSG>*<Player1> ", "<BLCK>", "<DICE>", "<DATA>*", "<LOSER!>", "<DA"};
    constexpr int kRounds = 5;
    for (const std::string pattern : patterns) {
        std::string read;
        while (read.size() + pattern.size() <= Framer::kCapacity) {
            read += pattern;
        }
        Framer framer;
        std::size_t messages = 0;
        const auto start = Clock::now();
        for (int i = 0; i < kRounds; ++i) {
            messages += framer.Feed(read).size() + framer.Expire().size();
        }
        std::printf("%-20s %6zu messages  %7.2f ms per read\n", pattern.c_str(), messages / kRounds,
                    Milliseconds(start) / kRounds);
    }

    const std::string state =
        "<DATA>*12*12*10*1*It's player 1's turn.  Roll the dice.*1*1*1*1*1*1*1*1*1*1*12:00:00";
    Framer framer;
    std::size_t messages = 0;
    const auto start = Clock::now();
    for (int i = 0; i < 1000; ++i) {
        for (char c : state) {
            messages += framer.Feed(std::string_view(&c, 1)).size();
        }
    }
    std::printf("byte by byte: %zu state messages in %.2f ms\n", messages, Milliseconds(start));
}

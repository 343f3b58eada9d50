// Two computer players over real TCP on loopback play whole matches with rematches, every message
// checked as in the soak test. Prints the resident memory after 10 and after all matches, and
// the matches per second.
//
//   soak [--matches N] [--level easy|normal|hard] [--seed S]
//
// The host plays at LEVEL (hard unless given), the joiner at normal: two hard players can shut
// each other in on their islands for good.
#include <QCoreApplication>
#include <QElapsedTimer>

#include <cstdio>
#include <cstring>

#include "soak_pair.h"

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    int matches = 1000;
    kestrabay::ai::Level level = kestrabay::ai::Level::Hard;
    std::uint64_t seed = 1;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--matches") == 0) {
            matches = std::atoi(argv[i + 1]);
        } else if (std::strcmp(argv[i], "--seed") == 0) {
            seed = std::strtoull(argv[i + 1], nullptr, 10);
        } else if (std::strcmp(argv[i], "--level") == 0 && std::strcmp(argv[i + 1], "easy") == 0) {
            level = kestrabay::ai::Level::Easy;
        } else if (std::strcmp(argv[i], "--level") == 0 &&
                   std::strcmp(argv[i + 1], "normal") == 0) {
            level = kestrabay::ai::Level::Normal;
        } else if (std::strcmp(argv[i], "--level") == 0 && std::strcmp(argv[i + 1], "hard") == 0) {
            level = kestrabay::ai::Level::Hard;
        } else {
            std::fprintf(stderr, "usage: soak [--matches N] [--level easy|normal|hard] [--seed S]\n");
            return 2;
        }
    }
    soak::Pair pair(level, kestrabay::ai::Level::Normal, seed);
    if (qEnvironmentVariableIsSet("SOAK_LOG")) {
        for (auto* side : {&pair.host(), &pair.joiner()}) {
            const char* who = side == &pair.host() ? "host  " : "joiner";
            QObject::connect(side, &kestrabay::seat::Headless::logged, [who](const QString& l) {
                std::fprintf(stderr, "%s %s\n", who, qPrintable(l));
            });
        }
    }
    long after10 = 0;
    QElapsedTimer clock;
    pair.onMatchEnded = [&](int ended) {
        if (ended == 10) {
            after10 = soak::ResidentKiB();
        }
        if (ended % 100 == 0) {
            std::printf("%d matches, %ld messages, VmRSS %ld KiB\n", ended, pair.messages(),
                        soak::ResidentKiB());
            std::fflush(stdout);
        }
    };
    clock.start();
    const bool ok = pair.play(matches, qEnvironmentVariableIntValue("SOAK_TIMEOUT_S") > 0 ? qEnvironmentVariableIntValue("SOAK_TIMEOUT_S") * 1000 : 3600 * 1000);
    const double seconds = double(clock.elapsed()) / 1000.0;
    const long atEnd = soak::ResidentKiB();
    std::printf("%s: %d matches (%ld messages) in %.1f s = %.1f matches/s\n",
                ok ? "done" : "FAILED", pair.host().player()->matchesEnded(), pair.messages(),
                seconds, pair.host().player()->matchesEnded() / seconds);
    std::printf("mismatches %ld%s%s\n", pair.mismatches(), pair.mismatches() ? ": " : "",
                qPrintable(pair.firstMismatch()));
    std::printf("VmRSS after 10 matches %ld KiB, after %d: %ld KiB, growth %+ld KiB\n", after10,
                matches, atEnd, atEnd - after10);
    return ok && pair.mismatches() == 0 ? 0 : 1;
}

// Keeping a match against the computer: the size of the file and what one save costs on the
// playing thread (written aside and renamed over the old file), as after every move.
#include <QCoreApplication>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "ui/kept_match.h"

using namespace kestrabay;
using Clock = std::chrono::steady_clock;

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("kept-match.txt"));
    ui::KeptMatch kept;
    kept.level = ai::Level::Hard;
    std::vector<double> ms;
    constexpr int kSaves = 2000;
    for (int i = 0; i < kSaves; ++i) {
        // Each save moves the ship through spaces 1 to kSpaceCount and alternates the current
        // player between 1 and 2, so no two consecutive saves write the same content.
        kept.position.player1Space = match::SpaceId(1 + i % match::kSpaceCount);
        kept.position.currentPlayer = std::int16_t(1 + i % 2);
        // Only the save itself is timed, not the field changes before it.
        const Clock::time_point start = Clock::now();
        if (!ui::SaveKeptFile(file, kept)) {
            std::fprintf(stderr, "save %d failed\n", i);
            return 1;
        }
        ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    // The times are sorted once for all three figures. With 2000 saves the median is index 1000,
    // the 99th percentile index 1980, and the maximum the last.
    std::sort(ms.begin(), ms.end());
    std::printf("kept file: %lld bytes\n", static_cast<long long>(QFileInfo(file).size()));
    std::printf("one save (%d): median %.3f ms, 99th %.3f ms, max %.3f ms\n", kSaves,
                ms[ms.size() / 2], ms[ms.size() * 99 / 100], ms.back());
    const Clock::time_point start = Clock::now();
    int read = 0;
    // This reads the last saved file 2000 times; read counts the reads that gave back a kept
    // match.
    for (int i = 0; i < kSaves; ++i) {
        read += ui::ReadKeptFile(file).kept.has_value() ? 1 : 0;
    }
    std::printf("one read: %.3f ms on average (%d of %d read)\n",
                std::chrono::duration<double, std::milli>(Clock::now() - start).count() / kSaves,
                read, kSaves);
    return 0;
}

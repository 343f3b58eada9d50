// How long a click on the die takes to show the spaces the roll offers: from the click, through
// the roll's pause (the shipped 15 ms) and the drawing, until the window has painted them.
// One board at a time, this copy holding the die; faces 1, 2 and 3 so that targets are offered.
//   QT_QPA_PLATFORM=offscreen build/bench/roll_to_targets [ROLLS]
#include <QApplication>
#include <QElapsedTimer>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "quiet.h"
#include "spin.h"
#include "ui/board_controller.h"
#include "ui/board_window.h"
#include "ui/elements.h"

using kestrabay::ui::BoardController;
using kestrabay::ui::BoardWindow;

namespace {

bool AnyTargetOffered(const BoardWindow& board) {
    for (int space = 1; space <= kestrabay::match::kSpaceCount; ++space) {
        if (board.spaceArea(space)->isEnabled()) {
            return true;
        }
    }
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    QuietPlatformChatter();
    QApplication app(argc, argv);
    const int rolls = argc > 1 ? std::max(1, std::atoi(argv[1])) : 200;

    std::vector<double> ms;
    for (int i = 0; i < rolls; ++i) {
        BoardWindow board([](QWidget*, const kestrabay::ui::BoxContent&) {
            return QMessageBox::Ok;
        });
        const int raw = 1 + i % 3;  // faces 1..3 of the raw draw are ship moves
        // Hosts its own match.
        new BoardController(&board, {15, [raw] { return raw; }, {/*turnStartMs=*/1, 100}});
        board.show();
        if (!QTest::qWaitForWindowExposed(&board) || !Spin([&] { return board.dieEnabled(); }, 2000)) {
            std::fprintf(stderr, "the die never came to this copy\n");
            return 1;
        }
        QElapsedTimer clock;
        clock.start();
        emit board.dieClicked();
        if (!Spin([&] { return AnyTargetOffered(board); }, 2000)) {
            std::fprintf(stderr, "no targets after a roll of %d\n", raw);
            return 1;
        }
        board.repaint();  // the frame that shows them
        ms.push_back(clock.nsecsElapsed() / 1e6);
    }
    std::sort(ms.begin(), ms.end());
    std::printf("die click to targets painted over %d rolls: median %.1f ms, 90th %.1f ms, max %.1f ms\n",
                rolls, ms[ms.size() / 2], ms[ms.size() * 9 / 10], ms.back());
    return 0;
}

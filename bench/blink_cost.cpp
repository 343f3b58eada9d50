// What one blink of the offered spaces costs this copy: the CPU time of the program's own
// thread from Timer1's tick through the controller and the window to the painted frame. The
// board rolls a 1, 2 or 3 (a few targets, as in play), then Timer1 ticks BLINKS times, each
// tick painted at once; each roll gives one figure, the median and the spread are printed.
// Offscreen the frame goes nowhere; under X (DISPLAY set, QT_QPA_PLATFORM unset) the copy to
// the screen is counted too. Not counted: the wake-up of the 100 ms timer itself.
//   QT_QPA_PLATFORM=offscreen build/bench/blink_cost [ROLLS [BLINKS]]
#include <QApplication>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

#include "quiet.h"
#include "spin.h"
#include "ui/board_controller.h"
#include "ui/board_window.h"
#include "ui/elements.h"

using kestrabay::ui::BoardController;
using kestrabay::ui::BoardWindow;

namespace {

double ThreadCpuUs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e6 + t.tv_nsec / 1e3;
}

// Counts the paints of a widget.
class PaintCount : public QObject {
public:
    explicit PaintCount(QWidget* widget) { widget->installEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        paints += event->type() == QEvent::Paint;
        return false;
    }
};

}  // namespace

int main(int argc, char** argv) {
    QuietPlatformChatter();
    QApplication app(argc, argv);
    const int rolls = argc > 1 ? std::max(1, std::atoi(argv[1])) : 9;
    const int blinks = argc > 2 ? std::max(1, std::atoi(argv[2])) : 500;

    std::vector<double> us;
    for (int i = 0; i < rolls; ++i) {
        BoardWindow board(
            [](QWidget*, const kestrabay::ui::BoxContent&) { return QMessageBox::Ok; });
        const int raw = 1 + i % 3;
        auto* controller =
            new BoardController(&board, {15, [raw] { return raw; }, {/*turnStartMs=*/1, 100}});
        board.show();
        if (!QTest::qWaitForWindowExposed(&board) ||
            !Spin([&] { return board.dieEnabled(); }, 2000)) {
            std::fprintf(stderr, "the die never came to this copy\n");
            return 1;
        }
        emit board.dieClicked();
        auto* timer = controller->findChild<QTimer*>(QStringLiteral("Timer1"));
        auto* marks = board.findChild<QWidget*>(QStringLiteral("TurnMarks"));
        if (!timer || !marks || !Spin([&] { return timer->isActive(); }, 2000)) {
            std::fprintf(stderr, "no blinking after a roll of %d\n", raw);
            return 1;
        }
        Spin([] { return false; }, 100);  // the first frame of the targets, not a blink
        timer->stop();
        PaintCount count(marks);
        const double t0 = ThreadCpuUs();
        for (int b = 0; b < blinks; ++b) {
            // What a tick of Timer1 does, and the frame it asks for.
            QMetaObject::invokeMethod(timer, "timeout");
            QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
        }
        const double spent = ThreadCpuUs() - t0;
        if (count.paints < blinks) {
            std::fprintf(stderr, "%d blinks painted %d times\n", blinks, count.paints);
            return 1;
        }
        us.push_back(spent / blinks);
    }
    std::sort(us.begin(), us.end());
    std::printf("CPU per blink of the targets over %d rolls: median %.0f us, min %.0f, max %.0f\n",
                rolls, us[us.size() / 2], us.front(), us.back());
    return 0;
}

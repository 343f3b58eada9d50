// A match against the computer, played by a process of its own that is killed outright at random
// moments (after a few moves of its own, and anywhere in what follows): after every kill the kept file reads whole (or there is none, between matches), and a
// new session takes the last one up at the very position it holds.
//   computer_crash_test --child FILE   plays on and on, keeping the match in FILE
#include <QApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <memory>
#include <random>
#include <set>

#include "ui/board_controller.h"
#include "ui/game_over_windows.h"
#include "ui/kept_match.h"
#include "ui/session.h"

using kestrabay::ui::Session;
using kestrabay::ui::SessionOptions;

namespace {

SessionOptions Options(const QString& file) {
    SessionOptions options;
    options.keptFile = file;
    options.timings.turnStartMs = 5;
    options.timings.blinkMs = 5;
    options.rollPauseMs = 0;
    options.computer.paceMs = 1;
    options.computer.speaks = false;
    // The kept match is taken up at each start.
    options.showBox = [](QWidget*, const kestrabay::ui::BoxContent&) { return QMessageBox::Yes; };
    return options;
}

// Takes up the kept match, if any, and plays this side as fast as the board lets it, and a new
// match after each.
int Child(const QString& file) {
    Session session(Options(file));
    session.start();
    QTimer play;
    QObject::connect(&play, &QTimer::timeout, [&] {
        kestrabay::ui::BoardController* controller = session.controller();
        if (!controller || !session.board() || !session.board()->isVisible()) {
            session.playComputer(kestrabay::ai::Level::Normal, kestrabay::ui::Beginner::Die);
        } else if (session.board()->dieEnabled()) {
            controller->roll();
        } else if (controller->match().Offering() && !controller->match().Offered().empty()) {
            controller->clickSpace(controller->match().Offered().front());
            std::puts("moved");
            std::fflush(stdout);
        }
    });
    play.start(2);
    std::puts("playing");
    std::fflush(stdout);
    return QApplication::exec();
}

}  // namespace

class ComputerCrashTest : public QObject {
    Q_OBJECT

private slots:
    void killedAtRandomMoments() {
        QTemporaryDir dir;
        const QString file = dir.filePath("kept-match.txt");
        std::mt19937 random(20261213);
        int kept = 0;
        std::set<std::string> positions;
        bool lastKept = false;
        // Twelve kills, and more while the last one came between two matches.
        for (int round = 0; round < 12 || (!lastKept && round < 24); ++round) {
            QProcess child;
            child.start(QCoreApplication::applicationFilePath(), {"--child", file});
            // A few moves of this side, then a moment anywhere in what follows.
            const int moves = std::uniform_int_distribution<int>(1, 6)(random);
            QByteArray out;
            QTRY_VERIFY_WITH_TIMEOUT((out += child.readAllStandardOutput()).count("moved") >= moves,
                                     20000);
            QTest::qWait(std::uniform_int_distribution<int>(0, 30)(random));
            child.kill();
            QVERIFY(child.waitForFinished(5000));
            // Whole, or none: never a file that must be set aside.
            const kestrabay::ui::KeptFileRead read = kestrabay::ui::ReadKeptFile(file);
            QVERIFY2(read.setAside.isEmpty(), qPrintable(QString("round %1").arg(round)));
            lastKept = read.kept.has_value();
            if (read.kept) {
                ++kept;
                positions.insert(kestrabay::ui::WriteKept(*read.kept));
            }
        }
        QVERIFY(kept > 0);
        // The kills came at moments far enough apart to find the match in many places.
        QVERIFY2(positions.size() > 3, qPrintable(QString::number(positions.size())));
        qInfo().noquote() << "kept positions:" << positions.size();
        // The last kept match goes on where it was.
        const std::optional<kestrabay::ui::KeptMatch> last = kestrabay::ui::ReadKeptFile(file).kept;
        QVERIFY(last);
        SessionOptions options = Options(file);
        options.computer.paceMs = 60000;  // the computer waits while the board is looked at
        Session session(options);
        session.start();
        QTRY_VERIFY(session.board() && session.board()->isVisible());
        QVERIFY(kestrabay::match::PositionOf(session.controller()->match().State()) ==
                last->position);
        QCOMPARE(session.controller()->match().LocalPlayer(), last->seat);
    }
};

int main(int argc, char** argv) {
    if (argc == 3 && QByteArray(argv[1]) == "--child") {
        QApplication app(argc, argv);
        return Child(QString::fromLocal8Bit(argv[2]));
    }
    QApplication app(argc, argv);
    ComputerCrashTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "computer_crash_test.moc"

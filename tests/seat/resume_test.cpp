// Two computer players over loopback whose connection breaks in the middle of a seeded match:
// they meet again, hand over what the break swallowed, and finish the very match that was never
// broken, whichever message the break came after.
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QtTest>

#include <memory>

#include "link/greeting.h"
#include "seat/headless.h"

using kestrabay::seat::ComputerOptions;
using kestrabay::seat::Headless;
using kestrabay::seat::RemoteSeat;
using kestrabay::table::Event;

namespace {

constexpr std::uint64_t kSeed = 20261214;

QString Told(const Event& e) {
    return QStringLiteral("%1 p%2%3 f%4 %5>%6 c%7/%8")
        .arg(int(e.kind))
        .arg(e.player)
        .arg(e.local ? "L" : "")
        .arg(e.face)
        .arg(e.from)
        .arg(e.to)
        .arg(e.count)
        .arg(e.total);
}

// One side of a match: every event its table told, in order.
struct Side {
    std::unique_ptr<Headless> player;
    QStringList story;
    QStringList log;
};

ComputerOptions Options(std::uint64_t seed, int turnStartMs, Side& side) {
    ComputerOptions options;
    options.level = kestrabay::ai::Level::Normal;
    options.paceMs = 0;
    options.turnStartMs = turnStartMs;
    options.seed = seed;
    options.speaks = false;
    options.tap = [&side](const kestrabay::table::Passage& passage) {
        for (const Event& event : passage.out.events) {
            side.story << Told(event);
        }
    };
    return options;
}

struct Match {
    Side host;
    Side joiner;
    int sent = 0;
    int resumes = 0;

    // Plays one match; after the `breakAfter`-th message sent (0: never) the connection breaks
    // on the sender's side or on the receiver's.
    bool play(int breakAfter, bool senderBreaks) {
        // The joiner's greeting is answered before the host's first roll, and the joiner's turn
        // start has come by then.
        host.player = std::make_unique<Headless>(Options(kSeed, 50, host));
        joiner.player = std::make_unique<Headless>(Options(kSeed + 1, 0, joiner));
        for (Side* side : {&host, &joiner}) {
            side->player->seat()->setResumeTimings({10000, 2000, 5, 100});
            QObject::connect(side->player.get(), &Headless::logged,
                             [side](const QString& line) { side->log << line; });
            QObject::connect(side->player->seat(), &RemoteSeat::resumed, [this] { ++resumes; });
        }
        auto watch = [this, breakAfter, senderBreaks](Side& from, Side& to) {
            QObject::connect(from.player->player(), &kestrabay::seat::ComputerPlayer::send,
                             [this, breakAfter, senderBreaks, &from, &to] {
                                 if (++sent == breakAfter) {
                                     (senderBreaks ? from : to).player->peerLink()->breakOff();
                                 }
                             });
        };
        watch(host, joiner);
        watch(joiner, host);
        QString error;
        if (!host.player->listen(0, &error)) {
            qWarning() << error;
            return false;
        }
        joiner.player->connectTo(QStringLiteral("127.0.0.1"),
                                 host.player->peerLink()->listenPort());
        QDeadlineTimer deadline(30000);
        while (!deadline.hasExpired()) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            if (host.player->player()->matchesEnded() == 1 &&
                joiner.player->player()->matchesEnded() == 1 &&
                !host.player->player()->waiting() && !joiner.player->player()->waiting()) {
                return true;
            }
        }
        return false;
    }
};

// Where two stories part, for the failure message.
QString Parting(const QStringList& got, const QStringList& want) {
    qsizetype i = 0;
    while (i < got.size() && i < want.size() && got[i] == want[i]) {
        ++i;
    }
    return QStringLiteral("event %1: got '%2', want '%3'")
        .arg(i)
        .arg(i < got.size() ? got[i] : QStringLiteral("(end)"))
        .arg(i < want.size() ? want[i] : QStringLiteral("(end)"));
}

}  // namespace

class ResumeTest : public QObject {
    Q_OBJECT

private slots:
    // The match that is never broken tells the same story on both sides, and the two copies
    // greeted each other, so that a break could be survived.
    void unbrokenMatch() {
        Match match;
        QVERIFY(match.play(0, true));
        QVERIFY(match.sent > 40);
        QVERIFY(match.host.player->seat()->canResume());
        QVERIFY(match.joiner.player->seat()->canResume());
        QCOMPARE(match.resumes, 0);
    }

    // After every message in turn, broken by the sender or by the receiver: each side tells the
    // story of the unbroken match, event for event: nothing lost, nothing applied twice.
    void breakAfterEveryMessage() {
        Match unbroken;
        QVERIFY(unbroken.play(0, true));
        const int messages = unbroken.sent;
        for (int after = 1; after <= messages; ++after) {
            const bool senderBreaks = after % 2 == 1;
            Match broken;
            const bool finished = broken.play(after, senderBreaks);
            const QString where = QStringLiteral("broken after message %1 of %2 by the %3")
                                      .arg(after)
                                      .arg(messages)
                                      .arg(senderBreaks ? "sender" : "receiver");
            QVERIFY2(finished, qPrintable(where + ": did not finish\n" +
                                          broken.host.log.join('\n') + "\n--\n" +
                                          broken.joiner.log.join('\n')));
            QVERIFY2(broken.resumes == 2, qPrintable(where));
            QVERIFY2(broken.host.story == unbroken.host.story,
                     qPrintable(where + ", host: " +
                                Parting(broken.host.story, unbroken.host.story)));
            QVERIFY2(broken.joiner.story == unbroken.joiner.story,
                     qPrintable(where + ", joiner: " +
                                Parting(broken.joiner.story, unbroken.joiner.story)));
            QCOMPARE(broken.sent, messages);
        }
    }
};

QTEST_GUILESS_MAIN(ResumeTest)
#include "resume_test.moc"

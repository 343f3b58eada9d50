// Two computer players over loopback whose connection breaks in the middle of a seeded match:
// they meet again, hand over what the break swallowed, and finish the very match that was never
// broken, whichever message the break came after.
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QtTest>

#include <cstring>
#include <memory>

#include "link/greeting.h"
#include "seat/headless.h"
#include "seat/kept_connection_file.h"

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
    bool play(int breakAfter, bool senderBreaks, bool plainHost = false,
              bool plainJoiner = false) {
        // The joiner's greeting is answered before the host's first roll, and the joiner's turn
        // start has come by then.
        host.player = std::make_unique<Headless>(Options(kSeed, 50, host));
        joiner.player = std::make_unique<Headless>(Options(kSeed + 1, 0, joiner));
        for (Side* side : {&host, &joiner}) {
            side->player->seat()->setResumeTimings({10000, 2000, 5, 100});
            side->player->seat()->setGreets(side == &host ? !plainHost : !plainJoiner);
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
            // A break after the last message is met again too, after the match has ended.
            if (host.player->player()->matchesEnded() == 1 &&
                joiner.player->player()->matchesEnded() == 1 &&
                !host.player->player()->waiting() && !joiner.player->player()->waiting() &&
                !host.player->seat()->isAway() && !joiner.player->seat()->isAway()) {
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
    // Only a whole greeting of this version is taken; anything else is no greeting.
    void greetingLines() {
        using kestrabay::link::Greeting;
        using kestrabay::link::ParseGreeting;
        const Greeting resume{Greeting::Kind::Resume, "0123456789abcdef", 17};
        std::string line = kestrabay::link::BuildGreeting(resume);
        QCOMPARE(line.back(), '\n');
        line.pop_back();
        QCOMPARE(ParseGreeting(line), resume);
        const char* refused[] = {
            "<KESTRABAY>*2*new*0123456789abcdef*0",      // a later version
            "<KESTRABAY>*1*new*0123456789ABCDEF*0",      // not as written
            "<KESTRABAY>*1*new*0123456789abcde*0",       // a digit short
            "<KESTRABAY>*1*new*0123456789abcdef*3",      // a new match has no messages yet
            "<KESTRABAY>*1*resume*0123456789abcdef*017", // a count as nobody writes it
            "<KESTRABAY>*1*resume*0123456789abcdef*",    // no count
            "<KESTRABAY>*1*resume*0123456789abcdef*1*",  // a field more
            "<KESTRABAY>*1*resume*0123456789abcdef*1\r", // a carriage return
            "<KESTRABAY>*1*later*0123456789abcdef*1",    // an unknown wish
            "<kestrabay>*1*new*0123456789abcdef*0",      // the tag in lower case
        };
        for (const char* line : refused) {
            QVERIFY2(!ParseGreeting(line), line);
        }
        using Scan = kestrabay::link::GreetingScan::Verdict;
        QCOMPARE(kestrabay::link::ScanGreeting("<KEST").verdict, Scan::Partial);
        QCOMPARE(kestrabay::link::ScanGreeting("<DICE>*1").verdict, Scan::None);
        QCOMPARE(kestrabay::link::ScanGreeting(std::string(100, 'x').insert(0, "<KESTRABAY>*"))
                     .verdict,
                 Scan::None);
        const auto whole = kestrabay::link::ScanGreeting("<KESTRABAY>*1\n<DICE>*1");
        QCOMPARE(whole.verdict, Scan::Whole);
        QCOMPARE(whole.length, std::size_t{14});
    }

    // A kept match reads back as it was written; a file cut anywhere, or with a field made
    // wrong, is refused whole, and the program's reader sets it aside.
    void keptFileReading() {
        using kestrabay::record::KeptConnection;
        KeptConnection kept;
        kept.host = false;
        kept.address = "pirates.example";
        kept.port = 1981;
        kept.match = "00ff00ff00ff00ff";
        kept.sent = 3;
        kept.received = 2;
        kept.lastSent = {"<DICE>*2", "<TXTMSG>*<Player2> a\\b\x01", "<BLCK>"};
        kept.savedAt = 1797000000;
        kept.record.header.date = "2026-12-13T16:44:55Z";
        kept.record.header.program = "1.0";
        kept.record.header.host = false;
        kept.record.header.seat = 2;
        kept.record.header.opponent = "192.0.2.7:1981";
        kept.record.entries = {{0, kestrabay::record::Entry::Kind::Received, "<DICE>*1"},
                               {5, kestrabay::record::Entry::Kind::Action, "start"}};
        const std::string text = kestrabay::record::WriteKeptConnection(kept);
        QCOMPARE(kestrabay::record::ReadKeptConnection(text), kept);
        for (std::size_t cut = 0; cut < text.size(); ++cut) {
            QVERIFY2(!kestrabay::record::ReadKeptConnection(text.substr(0, cut)),
                     qPrintable(QString("cut at %1").arg(cut)));
        }
        const std::pair<const char*, const char*> damaged[] = {
            {"role join", "role peer"},   {"port 1981", "port 0"},
            {"port 1981", "port 65536"},  {"match 00ff00ff00ff00ff", "match 00ff"},
            {"sent 3", "sent 2"},         {"last 3", "last 65"},
            {"received 2", "received -1"}, {"address pirates.example", "address "},
        };
        for (const auto& [from, to] : damaged) {
            std::string bad = text;
            bad.replace(bad.find(from), std::strlen(from), to);
            QVERIFY2(!kestrabay::record::ReadKeptConnection(bad), to);
        }
        QTemporaryDir dir;
        const QString path = dir.filePath("kept.txt");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray::fromStdString(text.substr(0, text.size() / 2)));
        file.close();
        const auto read = kestrabay::seat::ReadKeptConnectionFile(path);
        QVERIFY(!read.kept);
        QCOMPARE(read.setAside, path + ".unreadable");
        QVERIFY(!QFile::exists(path) && QFile::exists(read.setAside));
    }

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

    // Against a copy that speaks only the game's six messages, on either side, a whole match
    // plays as before, with the same story; a drop then ends it at once, as it always did.
    void plainCopyPlaysWholeMatches() {
        Match unbroken;
        QVERIFY(unbroken.play(0, true));
        for (const bool plainHost : {true, false}) {
            Match match;
            QVERIFY(match.play(0, true, plainHost, !plainHost));
            QVERIFY(!match.host.player->seat()->canResume());
            QVERIFY(!match.joiner.player->seat()->canResume());
            QCOMPARE(match.host.story, unbroken.host.story);
            QCOMPARE(match.joiner.story, unbroken.joiner.story);
            QVERIFY(match.host.log.filter("foul").isEmpty());
            QVERIFY(match.joiner.log.filter("foul").isEmpty());
            QSignalSpy finished(match.joiner.player.get(), &Headless::finished);
            match.host.player->peerLink()->breakOff();
            QTRY_COMPARE(finished.size(), 1);
        }
    }

    // A copy that knows only the game's messages: as the host it hears one greeting line, alone,
    // and nothing more until it plays; it never answers, so a drop ends the match at once.
    void plainHostHearsOneGreetingAlone() {
        QTcpServer plain;
        QVERIFY(plain.listen(QHostAddress::LocalHost, 0));
        Side joiner;
        joiner.player = std::make_unique<Headless>(Options(kSeed, 0, joiner));
        QSignalSpy finished(joiner.player.get(), &Headless::finished);
        joiner.player->connectTo(QStringLiteral("127.0.0.1"), plain.serverPort());
        QVERIFY(plain.waitForNewConnection(5000));
        std::unique_ptr<QTcpSocket> socket(plain.nextPendingConnection());
        QByteArray first;
        QTRY_VERIFY((first += socket->readAll()).endsWith('\n'));
        const auto greeting = kestrabay::link::ParseGreeting(first.chopped(1).toStdString());
        QVERIFY(greeting && greeting->kind == kestrabay::link::Greeting::Kind::New);
        QVERIFY(!socket->waitForReadyRead(300));
        // It plays, and the joiner takes its roll as from any copy.
        QSignalSpy handled(joiner.player->player(), &kestrabay::seat::ComputerPlayer::handled);
        socket->write("<DICE>*1");
        socket->flush();
        QTRY_COMPARE(handled.size(), 1);
        QCOMPARE(handled[0][0].value<std::string>(), std::string("<DICE>*1"));
        QVERIFY(!joiner.player->seat()->canResume());
        socket->abort();
        QTRY_COMPARE(finished.size(), 1);
    }

    // As the joiner it hears not a byte of a greeting: the host speaks only to a copy that
    // greeted it.
    void plainJoinerHearsNoGreeting() {
        Side host;
        host.player = std::make_unique<Headless>(Options(kSeed, 0, host));
        QSignalSpy finished(host.player.get(), &Headless::finished);
        QString error;
        QVERIFY(host.player->listen(0, &error));
        QTcpSocket plain;
        plain.connectToHost(QHostAddress::LocalHost, host.player->peerLink()->listenPort());
        QVERIFY(plain.waitForConnected(5000));
        plain.write("<TXTMSG>*<Player2> ahoy");
        plain.flush();
        QByteArray heard;
        QTRY_VERIFY((heard += plain.readAll()).contains("<DICE>*"));
        QVERIFY(heard.startsWith("<DICE>*"));
        QVERIFY(!host.player->seat()->canResume());
        plain.abort();
        QTRY_COMPARE(finished.size(), 1);
    }

    // While a dropped match waits, another copy that greets with a new match, or one that says
    // nothing, is a new match as any new connection is; the waiting match is over.
    void aStrangerAtTheWaitingHostIsANewMatch() {
        for (const bool greets : {true, false}) {
            RemoteSeat host;
            RemoteSeat joiner;
            host.setResumeTimings({10000, 300, 5, 50});
            joiner.setResumeTimings({10000, 300, 5, 50});
            QSignalSpy hostConnected(&host, &RemoteSeat::connected);
            QSignalSpy away(&host, &RemoteSeat::away);
            QSignalSpy resumed(&host, &RemoteSeat::resumed);
            QString error;
            QVERIFY(host.listen(0, &error));
            joiner.connectTo(QStringLiteral("127.0.0.1"), host.listenPort());
            QTRY_VERIFY(host.canResume() && joiner.canResume());
            host.send("<DICE>*1");
            joiner.reset();  // it goes without a word and never calls again
            QTRY_COMPARE(away.size(), 1);
            QVERIFY(host.isConnected());
            QTcpSocket other;
            if (greets) {
                RemoteSeat stranger;
                stranger.connectTo(QStringLiteral("127.0.0.1"), host.listenPort());
                QTRY_COMPARE(hostConnected.size(), 2);
                QTRY_VERIFY(host.canResume() && stranger.canResume());
                QCOMPARE(host.sentCount(), 0U);
            } else {
                other.connectToHost(QHostAddress::LocalHost, host.listenPort());
                QVERIFY(other.waitForConnected(5000));
                QTRY_COMPARE(hostConnected.size(), 2);
                QVERIFY(!host.canResume());
            }
            QVERIFY(!host.isAway());
            QCOMPARE(resumed.size(), 0);
        }
    }
};

QTEST_GUILESS_MAIN(ResumeTest)
#include "resume_test.moc"

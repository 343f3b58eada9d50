// A real announcement and a real browse through an Avahi daemon. Run by .ci/checks/40-net.sh
// inside a network namespace that has only loopback, with its own system bus and daemon, so
// that no multicast leaves the machine.
//   net_lan_namespace_test daemonArrives   (system bus up; the script starts the daemon when told)
//   net_lan_namespace_test announceAndBrowse sameNameTwice awkwardNames announcerDestroyed
#include <QFile>
#include <QSignalSpy>
#include <QTest>

#include "net/lan_games.h"

using kestrabay::net::GameAnnouncer;
using kestrabay::net::GameBrowser;
using kestrabay::net::LanGame;
using kestrabay::net::LanState;

namespace {

constexpr int kWaitMs = 15000;

bool Lists(const GameBrowser& browser, const QString& name) {
    const QList<LanGame> games = browser.games();
    return std::any_of(games.begin(), games.end(),
                       [&](const LanGame& g) { return g.name == name; });
}

LanGame Find(const GameBrowser& browser, const QString& name) {
    for (const LanGame& g : browser.games()) {
        if (g.name == name) {
            return g;
        }
    }
    return {};
}

}  // namespace

class LanNamespaceTest : public QObject {
    Q_OBJECT
private slots:
    // A system bus but no daemon: both objects wait and say so. Then the daemon starts (the
    // script does that once KESTRABAY_READY_FILE appears) and both go to work by themselves.
    void daemonArrives() {
        GameBrowser browser;
        GameAnnouncer announcer;
        announcer.announce(QStringLiteral("Early bird"), 1981);
        QCoreApplication::processEvents();
        QCOMPARE(browser.state(), LanState::NoDaemon);
        QCOMPARE(browser.stateText(),
                 QStringLiteral("No LAN game list: the Avahi service is not running."));
        QCOMPARE(announcer.state(), LanState::NoDaemon);
        QVERIFY(browser.games().isEmpty());

        QFile ready(qEnvironmentVariable("KESTRABAY_READY_FILE"));
        QVERIFY2(ready.open(QIODevice::WriteOnly), "run me from .ci/checks/40-net.sh");
        ready.close();

        QTRY_COMPARE_WITH_TIMEOUT(browser.state(), LanState::Running, kWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(announcer.isAnnounced(), kWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(Lists(browser, QStringLiteral("Early bird")), kWaitMs);
        QCOMPARE(Find(browser, QStringLiteral("Early bird")).port, quint16(1981));
    }

    // One object announces, another one browses, and sees the game come and go.
    void announceAndBrowse() {
        GameBrowser browser;
        QTRY_COMPARE_WITH_TIMEOUT(browser.state(), LanState::Running, kWaitMs);
        QCOMPARE(browser.stateText(), QString());

        GameAnnouncer announcer;
        QSignalSpy announced(&announcer, &GameAnnouncer::announced);
        announcer.announce(QStringLiteral("Anne's ship"), 4242);
        QVERIFY(announced.wait(kWaitMs));
        QCOMPARE(announcer.announcedName(), QStringLiteral("Anne's ship"));

        QTRY_VERIFY_WITH_TIMEOUT(Lists(browser, QStringLiteral("Anne's ship")), kWaitMs);
        const LanGame game = Find(browser, QStringLiteral("Anne's ship"));
        qInfo() << "found" << game.name << game.host << game.address.toString() << game.port;
        QCOMPARE(game.port, quint16(4242));
        QCOMPARE(game.address, QHostAddress(QHostAddress::LocalHost));
        QVERIFY(!game.host.isEmpty());

        // A new port for the same game replaces the old entry.
        announcer.announce(QStringLiteral("Anne's ship"), 4243);
        QTRY_COMPARE_WITH_TIMEOUT(Find(browser, QStringLiteral("Anne's ship")).port, quint16(4243),
                                  kWaitMs);

        announcer.withdraw();
        QTRY_VERIFY_WITH_TIMEOUT(!Lists(browser, QStringLiteral("Anne's ship")), kWaitMs);
    }

    // Two copies with the same player name: the second is renamed, both are listed.
    void sameNameTwice() {
        GameBrowser browser;
        GameAnnouncer first;
        GameAnnouncer second;
        QSignalSpy firstDone(&first, &GameAnnouncer::announced);
        first.announce(QStringLiteral("Bo"), 5000);
        QVERIFY(firstDone.wait(kWaitMs));
        QSignalSpy secondDone(&second, &GameAnnouncer::announced);
        second.announce(QStringLiteral("Bo"), 5001);
        QVERIFY(secondDone.wait(kWaitMs));
        QCOMPARE(second.announcedName(), QStringLiteral("Bo #2"));
        QTRY_VERIFY_WITH_TIMEOUT(
            Lists(browser, QStringLiteral("Bo")) && Lists(browser, QStringLiteral("Bo #2")),
            kWaitMs);
        QCOMPARE(Find(browser, QStringLiteral("Bo #2")).port, quint16(5001));
    }

    // Names a player might type: blank, or longer than a DNS label, in letters of several bytes.
    void awkwardNames_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("listed");
        QTest::newRow("blank") << QStringLiteral("  ") << kestrabay::net::DefaultGameName();
        // 40 two-byte letters: 80 bytes, cut to 31 letters (62 bytes).
        QTest::newRow("long, two-byte letters")
            << QString(40, QChar(0x00E9)) << QString(31, QChar(0x00E9));
        // A four-byte letter (a surrogate pair) is never split.
        QTest::newRow("long, four-byte letters") << QString::fromUcs4(U"\U0001F3F4").repeated(20)
                                                 << QString::fromUcs4(U"\U0001F3F4").repeated(15);
    }
    void awkwardNames() {
        QFETCH(QString, typed);
        QFETCH(QString, listed);
        GameBrowser browser;
        GameAnnouncer announcer;
        QSignalSpy done(&announcer, &GameAnnouncer::announced);
        announcer.announce(typed, 7000);
        QVERIFY(done.wait(kWaitMs));
        QCOMPARE(announcer.announcedName(), listed);
        QTRY_VERIFY_WITH_TIMEOUT(Lists(browser, listed), kWaitMs);
    }

    // Destroying the announcing object takes its game off the list.
    void announcerDestroyed() {
        GameBrowser browser;
        auto* announcer = new GameAnnouncer;
        announcer->announce(QStringLiteral("Short-lived"), 6000);
        QTRY_VERIFY_WITH_TIMEOUT(Lists(browser, QStringLiteral("Short-lived")), kWaitMs);
        delete announcer;
        QTRY_VERIFY_WITH_TIMEOUT(!Lists(browser, QStringLiteral("Short-lived")), kWaitMs);
    }
};

QTEST_GUILESS_MAIN(LanNamespaceTest)
#include "lan_namespace_test.moc"

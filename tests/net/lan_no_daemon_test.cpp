// Without an Avahi daemon (here: without even a system bus) the LAN list says so in one line,
// announcing is accepted and does nothing, and nothing fails.
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "net/lan_games.h"

using kestrabay::net::GameAnnouncer;
using kestrabay::net::GameBrowser;
using kestrabay::net::LanState;

class LanNoDaemonTest : public QObject {
    Q_OBJECT
private:
    QTemporaryDir dir_;

private slots:
    void initTestCase() {
        // A bus address where nothing listens, whatever runs on this machine.
        QVERIFY(dir_.isValid());
        qputenv("DBUS_SYSTEM_BUS_ADDRESS",
                QByteArray("unix:path=") + dir_.filePath("no_bus").toUtf8());
    }

    void browserSaysNoDaemon() {
        GameBrowser browser;
        QCoreApplication::processEvents();
        QCOMPARE(browser.state(), LanState::NoDaemon);
        QCOMPARE(browser.stateText(),
                 QStringLiteral("No LAN game list: the Avahi service is not running."));
        QVERIFY(browser.games().isEmpty());
    }

    // Looking again and again for a daemon that is not there keeps the one state, without noise.
    void retriesQuietly() {
        GameBrowser browser;
        QSignalSpy changed(&browser, &GameBrowser::stateChanged);
        browser.setRetryInterval(5);
        QTest::qWait(60);
        QCOMPARE(changed.count(), 0);
        QCOMPARE(browser.state(), LanState::NoDaemon);
    }

    void announcerAcceptsAndWaits() {
        GameAnnouncer announcer;
        QSignalSpy announced(&announcer, &GameAnnouncer::announced);
        announcer.announce(QStringLiteral("Anne"), 1981);
        QCoreApplication::processEvents();
        QCOMPARE(announcer.state(), LanState::NoDaemon);
        QVERIFY(!announcer.isAnnounced());
        QCOMPARE(announced.count(), 0);
        announcer.withdraw();
        announcer.announce(QStringLiteral("Anne"), 1982);
    }

    // Two of each at once, destroyed in either order: nothing is shared between them.
    void severalObjects() {
        auto* first = new GameBrowser;
        GameAnnouncer announcer;
        GameBrowser second;
        delete first;
        QCoreApplication::processEvents();
        QCOMPARE(second.state(), LanState::NoDaemon);
    }
};

QTEST_GUILESS_MAIN(LanNoDaemonTest)
#include "lan_no_daemon_test.moc"

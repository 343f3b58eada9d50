// Without an Avahi daemon (here: without even a system bus) the LAN list says so in one line,
// announcing is accepted and does nothing, and nothing fails.
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "net/lan_games.h"

using kestrabay::net::GameAnnouncer;
using kestrabay::net::GameBrowser;
using kestrabay::net::LanState;

namespace {

// The lines the LAN layer logs for a failed look for the daemon.
QStringList looks;
QtMessageHandler previousHandler = nullptr;

void Collect(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (text.startsWith(QLatin1String("no Avahi client"))) {
        looks << text;
    }
    previousHandler(type, context, text);
}

}  // namespace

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

    // Looking again and again for a daemon that is not there keeps the one state, without noise,
    // where only a timer can tell when to look: a bus that is no file, or a socket's file that
    // is there but does not answer (a bus still starting).
    void retriesQuietly_data() {
        QTest::addColumn<QByteArray>("address");
        QTest::addColumn<bool>("fileThere");
        const QByteArray path = dir_.filePath(QStringLiteral("silent_bus")).toUtf8();
        QTest::newRow("abstract") << QByteArray("unix:abstract=" + path) << false;
        QTest::newRow("a file that does not answer") << QByteArray("unix:path=" + path) << true;
    }
    void retriesQuietly() {
        QFETCH(QByteArray, address);
        QFETCH(bool, fileThere);
        QFile file(dir_.filePath(QStringLiteral("silent_bus")));
        if (fileThere) {
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.close();
        }
        const QByteArray saved = qgetenv("DBUS_SYSTEM_BUS_ADDRESS");
        qputenv("DBUS_SYSTEM_BUS_ADDRESS", address);
        looks.clear();
        previousHandler = qInstallMessageHandler(Collect);
        {
            GameBrowser browser;
            QSignalSpy changed(&browser, &GameBrowser::stateChanged);
            browser.setRetryInterval(5);
            QTRY_VERIFY(looks.size() >= 3);
            QCOMPARE(changed.count(), 0);
            QCOMPARE(browser.state(), LanState::NoDaemon);
        }
        qInstallMessageHandler(previousHandler);
        qputenv("DBUS_SYSTEM_BUS_ADDRESS", saved);
        file.remove();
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

    void systemBusSocketPath_data() {
        QTest::addColumn<QByteArray>("address");
        QTest::addColumn<QString>("path");  // null: none to watch
        QTest::newRow("unset") << QByteArray() << QStringLiteral("/var/run/dbus/system_bus_socket");
        QTest::newRow("path, guid")
            << QByteArray("unix:path=/run/dbus/s,guid=0123") << QStringLiteral("/run/dbus/s");
        QTest::newRow("escaped, several")
            << QByteArray("unix:path=/tmp/a%20b;unix:path=/c") << QStringLiteral("/tmp/a b");
        QTest::newRow("abstract") << QByteArray("unix:abstract=/tmp/dbus-x") << QString();
        QTest::newRow("tcp") << QByteArray("tcp:host=localhost,port=1") << QString();
    }
    void systemBusSocketPath() {
        QFETCH(QByteArray, address);
        QFETCH(QString, path);
        const QByteArray saved = qgetenv("DBUS_SYSTEM_BUS_ADDRESS");
        if (address.isNull()) {
            qunsetenv("DBUS_SYSTEM_BUS_ADDRESS");
        } else {
            qputenv("DBUS_SYSTEM_BUS_ADDRESS", address);
        }
        const auto found = kestrabay::net::SystemBusSocketPath();
        qputenv("DBUS_SYSTEM_BUS_ADDRESS", saved);
        QCOMPARE(found.value_or(QString()), path);
    }

    // With the next timed look an hour away, the browser looks again as soon as something
    // appears on the way to the bus's socket: the missing folder, then the socket's name.
    void looksWhenTheSocketAppears() {
        const QString folder = dir_.filePath(QStringLiteral("later"));
        const QString socket = folder + QStringLiteral("/bus");
        const QByteArray saved = qgetenv("DBUS_SYSTEM_BUS_ADDRESS");
        qputenv("DBUS_SYSTEM_BUS_ADDRESS", "unix:path=" + socket.toUtf8());
        looks.clear();
        previousHandler = qInstallMessageHandler(Collect);

        GameBrowser browser;
        browser.setRetryInterval(3600 * 1000);
        QCOMPARE(looks.size(), 1);
        // Something else in the watched folder is no reason to look.
        QFile other(dir_.filePath(QStringLiteral("other")));
        QVERIFY(other.open(QIODevice::WriteOnly));
        other.close();
        QTest::qWait(200);
        QCOMPARE(looks.size(), 1);

        QVERIFY(QDir().mkdir(folder));
        QTRY_COMPARE(looks.size(), 2);
        // Not a socket at all: nothing answers there either, and the browser keeps waiting.
        QFile file(socket);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        QTRY_COMPARE(looks.size(), 3);
        QCOMPARE(browser.state(), LanState::NoDaemon);

        qInstallMessageHandler(previousHandler);
        qputenv("DBUS_SYSTEM_BUS_ADDRESS", saved);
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

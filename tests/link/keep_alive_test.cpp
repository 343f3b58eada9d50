// A peer that vanishes without a word is noticed by keep-alive. Two network namespaces of this
// test's own, joined by a veth pair: the host listens in one, the joiner connects from the
// other, and then each side routes the other's address into a black hole. Needs
// root for the namespaces; skipped otherwise.
#include <QElapsedTimer>
#include <QProcess>
#include <QSignalSpy>
#include <QtTest>

#include <fcntl.h>
#include <sched.h>
#include <sys/stat.h>
#include <unistd.h>

#include <memory>

#include "link/peer_link.h"

using kestrabay::link::KeepAlive;
using kestrabay::link::PeerLink;

namespace {

bool Ip(const QStringList& arguments, QByteArray* output = nullptr) {
    QProcess ip;
    ip.start(QStringLiteral("ip"), arguments);
    const bool ok = ip.waitForFinished(10000) && ip.exitStatus() == QProcess::NormalExit &&
                    ip.exitCode() == 0;
    if (output) {
        *output = ip.readAllStandardOutput();
    }
    return ok;
}

// Whether this thread's network is the namespace whose handle is at `path`.
bool In(const QByteArray& path) {
    struct stat mine {};
    struct stat wanted {};
    return stat("/proc/thread-self/ns/net", &mine) == 0 && stat(path.constData(), &wanted) == 0 &&
           mine.st_dev == wanted.st_dev && mine.st_ino == wanted.st_ino;
}

// Enters the namespace whose handle is at `path` on this thread.
bool Enter(const QByteArray& path) {
    const int fd = open(path.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    const bool ok = setns(fd, CLONE_NEWNET) == 0;
    close(fd);
    return ok;
}

}  // namespace

class KeepAliveTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        if (geteuid() != 0) {
            QSKIP("network namespaces need root");
        }
        if (!Ip({"-V"})) {
            QSKIP("no ip command");
        }
        const QString tag = QString::number(getpid());
        hostNs = "kbkah" + tag;
        joinNs = "kbkaj" + tag;
        QVERIFY(Ip({"netns", "add", hostNs}));
        QVERIFY(Ip({"netns", "add", joinNs}));
        made = true;
        // The pair is made inside the two namespaces, never in this machine's own.
        QVERIFY(Ip({"link", "add", "kbva", "netns", hostNs, "type", "veth", "peer", "name", "kbvb",
                    "netns", joinNs}));
        QVERIFY(Ip({"-n", hostNs, "addr", "add", "10.201.0.1/24", "dev", "kbva"}));
        QVERIFY(Ip({"-n", joinNs, "addr", "add", "10.201.0.2/24", "dev", "kbvb"}));
        QVERIFY(Ip({"-n", hostNs, "link", "set", "kbva", "up"}));
        QVERIFY(Ip({"-n", joinNs, "link", "set", "kbvb", "up"}));
    }
    void cleanupTestCase() {
        if (made) {
            Ip({"netns", "del", hostNs});
            Ip({"netns", "del", joinNs});
        }
    }

    void vanishedPeerIsNoticed() {
        const KeepAlive quick{1, 1, 2};
        PeerLink host;
        PeerLink joiner;
        host.setKeepAlive(quick);
        joiner.setKeepAlive(quick);
        const QByteArray own = "/proc/self/ns/net";
        const int home = open(own.constData(), O_RDONLY | O_CLOEXEC);
        QVERIFY(home >= 0);
        QSignalSpy hostConnected(&host, &PeerLink::connected);
        QSignalSpy joinerConnected(&joiner, &PeerLink::connected);
        QVERIFY(Enter("/var/run/netns/" + hostNs.toUtf8()));
        QString error;
        const bool listening = host.listen(0, &error);
        const quint16 port = host.listenPort();
        const QByteArray joinPath = "/var/run/netns/" + joinNs.toUtf8();
        QVERIFY(Enter(joinPath));
        // 10.201.0.1 exists only on the veth pair between the two namespaces made above. The
        // connection is made only from inside the joiner's namespace, whose one route is that
        // pair: nothing can leave this machine.
        QByteArray routes;
        const bool confined = In(joinPath) && Ip({"-n", joinNs, "route", "show"}, &routes) &&
                              routes.trimmed().startsWith("10.201.0.0/24 dev kbvb") &&
                              routes.trimmed().count('\n') == 0;
        if (confined) {
            joiner.connectTo(QStringLiteral("10.201.0.1"), port);
        }
        const bool connected = QTest::qWaitFor(
            [&] { return hostConnected.count() == 1 && joinerConnected.count() == 1; }, 5000);
        QVERIFY(setns(home, CLONE_NEWNET) == 0);
        close(home);
        QVERIFY2(confined, routes.constData());
        QVERIFY2(listening, qPrintable(error));
        QVERIFY(connected);

        // Both have spoken, so the host does not take the joiner for a port scan.
        QSignalSpy atHost(&host, &PeerLink::messageReceived);
        QSignalSpy atJoiner(&joiner, &PeerLink::messageReceived);
        joiner.send("<BLCK>");
        host.send("<DICE>*2");
        QTRY_COMPARE(atHost.count(), 1);
        QTRY_COMPARE(atJoiner.count(), 1);

        QSignalSpy hostLost(&host, &PeerLink::connectionLost);
        QSignalSpy joinerLost(&joiner, &PeerLink::connectionLost);
        QElapsedTimer clock;
        clock.start();
        // Every packet either way is dropped without a word, as on a pulled cable.
        QVERIFY(Ip({"-n", hostNs, "route", "add", "blackhole", "10.201.0.2/32"}));
        QVERIFY(Ip({"-n", joinNs, "route", "add", "blackhole", "10.201.0.1/32"}));
        QTRY_VERIFY_WITH_TIMEOUT(hostLost.count() == 1, 60000);
        const qint64 hostMs = clock.elapsed();
        QTRY_VERIFY_WITH_TIMEOUT(joinerLost.count() == 1, 60000);
        qInfo(
            "keep-alive %d s idle, %d s between %d probes: the host noticed after %lld ms, "
            "the joiner after %lld ms",
            quick.idleS, quick.intervalS, quick.count, static_cast<long long>(hostMs),
            static_cast<long long>(clock.elapsed()));
        QVERIFY(!host.isConnected());
        QVERIFY(!joiner.isConnected());
    }

private:
    QString hostNs;
    QString joinNs;
    bool made = false;
};

QTEST_MAIN(KeepAliveTest)
#include "keep_alive_test.moc"

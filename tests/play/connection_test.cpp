// Setting up a connection: the empty-field boxes, the failures that return to the start, and
// the one-opponent rule.
#include "play_fixture.h"

#include <QTcpSocket>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

using namespace play;

namespace {

// The window is back at rest: its status, its controls usable, nothing else up.
void CheckIdle(const Copy& copy) {
    auto* window = copy.session->connectionWindow();
    QVERIFY(window->isVisible());
    QCOMPARE(window->statusLabel()->text(), QString("No connection exists"));
    QVERIFY(window->connectButton()->isEnabled());
    QVERIFY(window->listenButton()->isEnabled());
    QVERIFY(window->addressBox()->isEnabled());
    QVERIFY(window->portBox()->isEnabled());
    QVERIFY(!copy.board());
}

// A loopback listener that never accepts and whose queue is already full: the kernel drops a
// further attempt's opening packet, so that attempt hears nothing at all, as from a computer
// that is switched off.
class SilentListener {
public:
    SilentListener() {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        if (fd_ < 0 || ::bind(fd_, reinterpret_cast<sockaddr*>(&address), size) != 0 ||
            ::listen(fd_, 0) != 0 ||
            ::getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
            return;
        }
        port_ = ntohs(address.sin_port);
        // With a backlog of 0 one finished connection fills the queue.
        filler_.connectToHost(QHostAddress::LocalHost, port_);
        if (!filler_.waitForConnected(1000)) {
            port_ = 0;
        }
    }
    ~SilentListener() {
        filler_.abort();
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    quint16 port() const { return port_; }  // 0 when it could not be set up

private:
    int fd_ = -1;
    quint16 port_ = 0;
    QTcpSocket filler_;
};

}  // namespace

class ConnectionTest : public QObject {
    Q_OBJECT
private slots:
    void emptyFieldsAreRefused() {
        Copy copy;
        auto* window = copy.session->connectionWindow();
        window->addressBox()->clear();
        QTest::mouseClick(window->connectButton(), Qt::LeftButton);
        QCOMPARE(copy.boxes.size(), std::size_t{1});
        QCOMPARE(copy.boxes[0].title, QString("Shiver me Timbers!"));
        QCOMPARE(
            copy.boxes[0].text,
            QString("Please fill in the IP of your friend and the port you want to connect to."));
        QCOMPARE(copy.boxes[0].icon, kestrabay::ui::BoxIcon::Critical);
        CheckIdle(copy);

        window->addressBox()->setText("127.0.0.1");
        window->portBox()->clear();
        QTest::mouseClick(window->listenButton(), Qt::LeftButton);
        QCOMPARE(copy.boxes.size(), std::size_t{2});
        QCOMPARE(copy.boxes[1].title, QString("Good Blimey!"));
        QCOMPARE(copy.boxes[1].text, QString("Please fill in the port you will listen on."));
        CheckIdle(copy);
    }

    // Listening needs no address at all.
    void listenIgnoresTheAddressBox() {
        Copy copy;
        auto* window = copy.session->connectionWindow();
        window->addressBox()->setText("nonsense");
        window->portBox()->setText(QString::number(FreePort()));
        QTest::mouseClick(window->listenButton(), Qt::LeftButton);
        QCOMPARE(window->statusLabel()->text(), QString("Waiting for a connection"));
        QVERIFY(!window->connectButton()->isEnabled() && !window->addressBox()->isEnabled());
        QVERIFY(copy.boxes.empty());
    }

    // Stop, or Escape, ends a listen or an attempt and goes back to the start without a box;
    // the port is free again.
    void stopReturnsToIdle() {
        SilentListener silent;
        QVERIFY(silent.port() != 0);
        Copy copy;
        auto* window = copy.session->connectionWindow();
        QVERIFY(window->stopButton()->isHidden() && !window->computerButton()->isHidden());
        const quint16 port = FreePort();
        QVERIFY(copy.session->listenOn(port));
        QVERIFY(!window->stopButton()->isHidden() && window->computerButton()->isHidden());
        QTest::keyClick(window, Qt::Key_Escape);
        CheckIdle(copy);
        QVERIFY(window->stopButton()->isHidden() && !window->computerButton()->isHidden());
        QTcpServer again;
        QVERIFY(again.listen(QHostAddress::Any, port));
        again.close();

        copy.session->connectTo("127.0.0.1", silent.port());
        QCOMPARE(window->statusLabel()->text(), QString("Attempting to make a connection"));
        QTest::mouseClick(window->stopButton(), Qt::LeftButton);
        CheckIdle(copy);
        QTest::qWait(50);
        QVERIFY(copy.boxes.empty());
    }

    void failuresReturnToIdle_data() {
        QTest::addColumn<QString>("address");
        // "free" for a port nobody listens on, "silent" for one that never answers
        QTest::addColumn<QString>("port");
        QTest::addColumn<bool>("listen");
        QTest::addColumn<QString>("reason");  // in the box's text
        const QString badPort = "The port must be a whole number from 1 to 65535.";
        QTest::newRow("port not a number") << "127.0.0.1"
                                           << "19x1" << false << badPort;
        QTest::newRow("port zero") << "127.0.0.1"
                                   << "0" << true << badPort;
        QTest::newRow("port too large") << "127.0.0.1"
                                        << "65536" << false << badPort;
        QTest::newRow("negative port") << "127.0.0.1"
                                       << "-5" << true << badPort;
        QTest::newRow("refused") << "127.0.0.1"
                                 << "free" << false << "refused the connection";
        // The fixture's look-up knows loopback names only: this name is never sent anywhere.
        QTest::newRow("unknown host") << "no-such-host.invalid"
                                      << "1981" << false << "could not be found";
        QTest::newRow("no answer") << "127.0.0.1"
                                   << "silent" << false << "Nobody answered";
    }
    void failuresReturnToIdle() {
        QFETCH(QString, address);
        QFETCH(QString, port);
        QFETCH(bool, listen);
        QFETCH(QString, reason);
        SilentListener silent;
        QVERIFY(silent.port() != 0);
        Copy copy(0, false,
                  [](kestrabay::ui::SessionOptions& options) { options.connectTimeoutMs = 150; });
        auto* window = copy.session->connectionWindow();
        window->addressBox()->setText(address);
        window->portBox()->setText(port == "free"     ? QString::number(FreePort())
                                   : port == "silent" ? QString::number(silent.port())
                                                      : port);
        QTest::mouseClick(listen ? window->listenButton() : window->connectButton(),
                          Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(copy.boxes.size(), std::size_t{1}, 3000);
        QVERIFY2(copy.boxes[0].text.contains(reason), qPrintable(copy.boxes[0].text));
        CheckIdle(copy);
    }

    void portInUse() {
        QTcpServer squatter;
        QVERIFY(squatter.listen(QHostAddress::Any, 0));
        Copy copy;
        auto* window = copy.session->connectionWindow();
        window->portBox()->setText(QString::number(squatter.serverPort()));
        QTest::mouseClick(window->listenButton(), Qt::LeftButton);
        QCOMPARE(copy.boxes.size(), std::size_t{1});
        QVERIFY(copy.boxes[0].text.contains("already in use"));
        CheckIdle(copy);
    }

    // The die comes from one generator per copy, seeded once: the same seed gives the same
    // draws, and the draws go on from one roll to the next instead of starting over.
    void dieDrawsFollowTheSeed() {
        kestrabay::ui::SessionOptions options;
        options.seed = 1981;
        kestrabay::ui::Session a(options);
        kestrabay::ui::Session b(options);
        QList<int> drawsA;
        QList<int> drawsB;
        for (int i = 0; i < 64; ++i) {
            drawsA << a.drawRaw();
            drawsB << b.drawRaw();
        }
        QCOMPARE(drawsA, drawsB);
        for (int raw = 1; raw <= 8; ++raw) {
            QVERIFY2(drawsA.contains(raw), qPrintable(QString::number(raw)));
        }
    }

    // Once a joiner is in, nobody else gets through.
    void secondJoinerIsTurnedAway() {
        Copy host;
        Copy joiner;
        QVERIFY(Connect(host, joiner));
        const quint16 port = host.session->connectionWindow()->portBox()->text().toUShort();
        QTcpSocket third;
        third.connectToHost(QHostAddress::LocalHost, port);
        QVERIFY(!third.waitForConnected(1000));
        QVERIFY(host.board()->isVisible());
        QVERIFY(host.session->peerLink()->isConnected());
    }
};

QTEST_MAIN(ConnectionTest)
#include "connection_test.moc"

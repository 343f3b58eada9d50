// Setting up a connection: the empty-field boxes, the failures that return to the start, and
// the one-opponent rule.
#include "play_fixture.h"

#include <QTcpSocket>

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

    void failuresReturnToIdle_data() {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("port");  // "free" for a port nobody listens on
        QTest::addColumn<bool>("listen");
        QTest::newRow("port not a number") << "127.0.0.1"
                                           << "19x1" << false;
        QTest::newRow("port zero") << "127.0.0.1"
                                   << "0" << true;
        QTest::newRow("port too large") << "127.0.0.1"
                                        << "65536" << false;
        QTest::newRow("negative port") << "127.0.0.1"
                                       << "-5" << true;
        QTest::newRow("refused") << "127.0.0.1"
                                 << "free" << false;
        QTest::newRow("unknown host") << "no-such-host.invalid"
                                      << "1981" << false;
        QTest::newRow("no answer") << "10.255.255.1"
                                   << "1981" << false;
    }
    void failuresReturnToIdle() {
        QFETCH(QString, address);
        QFETCH(QString, port);
        QFETCH(bool, listen);
        Copy copy;
        auto* window = copy.session->connectionWindow();
        window->addressBox()->setText(address);
        window->portBox()->setText(port == "free" ? QString::number(FreePort()) : port);
        QTest::mouseClick(listen ? window->listenButton() : window->connectButton(),
                          Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(copy.boxes.size(), std::size_t{1}, 10000);
        QVERIFY(!copy.boxes[0].text.isEmpty());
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

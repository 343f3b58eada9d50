// The link over loopback TCP: what a raw peer writes, read by read, reaches the owner as whole
// messages and chat continuations.
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QtTest>

#include <memory>

#include "link/messages.h"
#include "link/peer_link.h"

using kestrabay::link::PeerLink;

class PeerLinkTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void chatGrowsAcrossReads();
    void judgeSurvivesAReset();

private:
    void write(const QByteArray& bytes);

    // raw is the socket the server accepted for the link; tests play the peer by writing bytes to
    // it directly.
    std::unique_ptr<QTcpServer> server;
    std::unique_ptr<PeerLink> link;
    QTcpSocket* raw = nullptr;
};

void PeerLinkTest::init() {
    server = std::make_unique<QTcpServer>();
    QVERIFY(server->listen(QHostAddress::LocalHost, 0));
    link = std::make_unique<PeerLink>();
    // The spy is made before connectTo so that a connected signal emitted while the connection is
    // set up is still counted.
    QSignalSpy connected(link.get(), &PeerLink::connected);
    link->connectTo("127.0.0.1", server->serverPort());
    QTRY_VERIFY(server->hasPendingConnections());
    raw = server->nextPendingConnection();
    QTRY_COMPARE(connected.count(), 1);
}

void PeerLinkTest::cleanup() {
    link.reset();
    server.reset();
    // raw came from nextPendingConnection as a child of the server and went with the server above;
    // only the pointer is cleared here.
    raw = nullptr;
}

void PeerLinkTest::write(const QByteArray& bytes) {
    raw->write(bytes);
    // flush sends the bytes now instead of leaving them to the event loop, so each write is on its
    // way before the next wait begins.
    raw->flush();
}

void PeerLinkTest::chatGrowsAcrossReads() {
    QSignalSpy messages(link.get(), &PeerLink::messageReceived);
    QSignalSpy more(link.get(), &PeerLink::chatContinued);

    // The chat has no end yet: the next, untagged write should come back as chatContinued, while
    // "<DICE>*2" opens a new message and adds nothing to the chat.
    write("<TXTMSG>*<Player1> hello wor");
    QTRY_COMPARE(messages.count(), 1);
    QCOMPARE(messages.takeFirst().at(0).value<std::string>(), "<TXTMSG>*<Player1> hello wor");
    write("ld, all of it");
    QTRY_COMPARE(more.count(), 1);
    QCOMPARE(more.takeFirst().at(0).value<std::string>(), "ld, all of it");
    write("<DICE>*2");
    QTRY_COMPARE(messages.count(), 1);
    QCOMPARE(messages.takeFirst().at(0).value<std::string>(), "<DICE>*2");
    QCOMPARE(more.count(), 0);
}

// The owner's judge stays in force when the link drops and connects again.
void PeerLinkTest::judgeSurvivesAReset() {
    link->setNextJudge([](std::string_view message) { return message == "<DICE>*3"; });
    link->reset();
    raw = nullptr;
    QSignalSpy connected(link.get(), &PeerLink::connected);
    link->connectTo("127.0.0.1", server->serverPort());
    QTRY_VERIFY(server->hasPendingConnections());
    raw = server->nextPendingConnection();
    QTRY_COMPARE(connected.count(), 1);

    QSignalSpy messages(link.get(), &PeerLink::messageReceived);
    // One write holds a chat containing "<BLCK>" and ends in "<DICE>*3"; the judge accepts only
    // the dice text, and the test expects the chat to keep its "<BLCK>" and exactly two messages.
    write("<TXTMSG>*<Player2> I will <BLCK> you<DICE>*3");
    QTRY_COMPARE(messages.count(), 2);
    QCOMPARE(messages.at(0).at(0).value<std::string>(), "<TXTMSG>*<Player2> I will <BLCK> you");
    QCOMPARE(messages.at(1).at(0).value<std::string>(), "<DICE>*3");
}

QTEST_GUILESS_MAIN(PeerLinkTest)
#include "peer_link_test.moc"

// One copy against a raw socket that plays player 1 and lies, floods and probes: claims the
// rules cannot produce are called out, chat lines show as the peer's own, bursts cost no window
// per message, and a joiner that leaves without a word does not end the hosting. Then two real
// copies: the starting state that closes a match is never called out.
#include "play_fixture.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QTcpSocket>

#include "link/messages.h"
#include "link/peer_link.h"
#include "match/outcomes.h"

using namespace play;
using kestrabay::ui::ConnectionWindow;
using kestrabay::match::CoinState;
using kestrabay::match::MatchState;

namespace {

const QByteArray kStart =
    "<DATA>*12*12*10*1*It's player 1's turn.  Roll the dice.*1*1*1*1*1*1*1*1*1*1*09:15:00";

// The state message of a position, as a fair peer builds it.
QByteArray DataOf(const kestrabay::match::Position& position) {
    return QByteArray::fromStdString(kestrabay::link::BuildData(
        kestrabay::match::StateOf(position), "It's player 2's turn.  Roll the dice.", "09:15:00"));
}

// Counts the findings the link's log reports, across copies.
int gCallouts = 0;
void CountCallouts(QtMsgType, const QMessageLogContext&, const QString& text) {
    if (text.startsWith(QLatin1String("against the rules:"))) {
        ++gCallouts;
    }
}

int BoardWindows() {
    int count = 0;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        count += qobject_cast<BoardWindow*>(widget) != nullptr;
    }
    return count;
}

}  // namespace

class PeerGuardTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup() {
        raw.reset();
        host.reset();
        joiner.reset();
        server.reset();
    }

    void claimsAreCalledOut_data() {
        QTest::addColumn<QByteArray>("chunk");
        QTest::addColumn<QString>("line");  // empty: nothing to call out
        QTest::addColumn<bool>("defeat");
        const auto fair = kestrabay::match::TurnOutcomes(MatchState{}, 1, 2)[0].after;
        QTest::newRow("fair roll and move") << "<DICE>*2" + DataOf(fair) << QString() << false;
        QTest::newRow("Saseno to Lisianski on a 1")
            << QByteArray(
                   "<DICE>*1<DATA>*19*12*10*2*It's player 2's turn.  Roll the "
                   "dice.*1*1*1*1*1*1*1*1*1*1*t")
            << QString("Foul play! Player 1's ship sailed from Saseno to Lisianski on a 1.")
            << false;
        QTest::newRow("pirate without the skull")
            << QByteArray("<DICE>*3<DATA>*12*12*9*2*x*1*1*1*1*1*1*1*1*1*1*t")
            << QString(
                   "Foul play! Player 1 sailed the pirate from open water 10 to open water 9 "
                   "on a 3.")
            << false;
        QTest::newRow("a move without a roll")
            << DataOf(fair) << QString("Foul play! Player 1 made a move without rolling the die.")
            << false;
        QTest::newRow("bare defeat notice")
            << QByteArray("<LOSER!>")
            << QString(
                   "Foul play! Player 1 claims victory without a fifth coin to store: the "
                   "match sails on.")
            << false;
        QTest::newRow("blocked in with the way clear")
            << QByteArray("<DICE>*2<BLCK>")
            << QString("Foul play! Player 1 claims the pirate shut them in, but the way is clear.")
            << false;
        QTest::newRow("a face no die has")
            << QByteArray("<DICE>*9") << QString("Foul play! Player 1 rolled a face no die has.")
            << false;
    }
    void claimsAreCalledOut() {
        QFETCH(QByteArray, chunk);
        QFETCH(QString, line);
        QFETCH(bool, defeat);
        join();
        raw->write(chunk);
        raw->write("<TXTMSG>*<Player1> done");
        raw->flush();
        QTRY_VERIFY(host->board()->transcript()->toPlainText().endsWith("<Player1> done\n"));
        const QString expected = line.isEmpty() ? QString() : line + "\n";
        QCOMPARE(host->board()->transcript()->toPlainText(), expected + "<Player1> done\n");
        QCOMPARE(host->session->defeatWindow() && host->session->defeatWindow()->isVisible(),
                 defeat);
        QVERIFY(host->board()->isVisible());
    }

    // A state the rules rule out is called out and not taken: the board and the die stay.
    void calledOutStateIsNotApplied() {
        join();
        raw->write(
            "<DICE>*1<DATA>*19*12*10*2*It's player 2's turn.  Roll the "
            "dice.*1*1*1*1*1*1*1*1*1*1*t");
        raw->flush();
        QTRY_VERIFY(host->board()->transcript()->toPlainText().contains(
            "Foul play! Player 1's ship sailed from Saseno to Lisianski on a 1."));
        QCOMPARE(int(host->state().player1Space), 12);
        QVERIFY(!host->board()->dieEnabled());
        // The same fault again is said once more only after a fair message between.
        raw->write("<LOSER!><LOSER!><LOSER!>");
        raw->write("<TXTMSG>*<Player1> x");
        raw->flush();
        QTRY_VERIFY(host->board()->transcript()->toPlainText().endsWith("<Player1> x\n"));
        QCOMPARE(host->board()->transcript()->toPlainText().count("claims victory"), 1);
    }

    void chatShowsAsThePeersOwn_data() {
        QTest::addColumn<QByteArray>("chunk");
        QTest::addColumn<QString>("shown");
        QTest::newRow("whole line")
            << QByteArray("<TXTMSG>*<Player1> a*b**c*") << QString("<Player1> a*b**c*");
        QTest::newRow("claims the other number")
            << QByteArray("<TXTMSG>*<Player2> I resign, you win")
            << QString("<Player1> I resign, you win");
        QTest::newRow("no number") << QByteArray("<TXTMSG>*ahoy") << QString("<Player1> ahoy");
        QTest::newRow("line break") << QByteArray("<TXTMSG>*<Player1> hi\n<Player2> I resign")
                                    << QString("<Player1> hi\uFFFD<Player2> I resign");
        QTest::newRow("carriage return, tab, separators")
            << QString("<TXTMSG>*<Player1> a\rb\tc\u2028d\u2029e\u0085f\x7fg").toUtf8()
            << QString("<Player1> a\uFFFDb c\uFFFDd\uFFFDe\uFFFDf\uFFFDg");
        QTest::newRow("longer than the input takes")
            << "<TXTMSG>*<Player1> " + QByteArray(400, 'x') << "<Player1> " + QString(150, 'x');
        QTest::newRow("cut between the halves of a character")
            << "<TXTMSG>*<Player1> " + QByteArray(149, 'x') + QString("\U0001F99C").toUtf8()
            << "<Player1> " + QString(149, 'x');
    }
    void chatShowsAsThePeersOwn() {
        QFETCH(QByteArray, chunk);
        QFETCH(QString, shown);
        join();
        // Each half in a read of its own: the line grows in place, within its bound.
        raw->write(chunk.left(chunk.size() / 2));
        raw->flush();
        QTest::qWait(30);
        raw->write(chunk.mid(chunk.size() / 2));
        raw->write("<DICE>*2");
        raw->flush();
        QTRY_COMPARE(host->board()->status(), QString("Opponent rolled a 2"));
        // The line goes in once the event loop turns, which may come after the roll is shown.
        QTRY_COMPARE(host->board()->transcript()->toPlainText(), shown + "\n");
    }

    // The transcript keeps the newest lines within its character bound.
    void transcriptIsBoundedInCharacters() {
        join();
        QByteArray burst;
        const int lines = 3 * BoardWindow::kMaxTranscriptChars / 150;
        for (int i = 0; i < lines; ++i) {
            burst += "<TXTMSG>*<Player1> " + QByteArray::number(i).rightJustified(140, '.');
        }
        raw->write(burst + "<DICE>*2");
        raw->flush();
        QTRY_COMPARE(host->board()->status(), QString("Opponent rolled a 2"));
        // The lines go in once the event loop turns, which may come after the roll is shown.
        QTRY_VERIFY(host->board()->transcript()->toPlainText().endsWith(
            QString::number(lines - 1) + "\n"));
        const QString text = host->board()->transcript()->toPlainText();
        QVERIFY(text.size() <= BoardWindow::kMaxTranscriptChars);
        QVERIFY(text.size() > BoardWindow::kMaxTranscriptChars / 2);
        QVERIFY(text.startsWith("<Player1> "));
    }

    // 64 KiB of defeat notices or of chat in one read: no window per message, and the next
    // fair message is answered.
    void burstsThenAFairMessage_data() {
        QTest::addColumn<QByteArray>("unit");
        QTest::newRow("defeat notices") << QByteArray("<LOSER!>");
        QTest::newRow("chat") << QByteArray("<TXTMSG>*<Player1> ahoy there, matey! ");
    }
    void burstsThenAFairMessage() {
        QFETCH(QByteArray, unit);
        join();
        QByteArray burst;
        while (burst.size() + unit.size() <= 64 * 1024) {
            burst += unit;
        }
        const int windows = BoardWindows();
        raw->write(burst);
        raw->flush();
        const auto fair = kestrabay::match::TurnOutcomes(MatchState{}, 1, 2)[0].after;
        raw->write("<DICE>*2" + DataOf(fair));
        raw->flush();
        QTRY_VERIFY_WITH_TIMEOUT(host->board()->dieEnabled(), 20000);
        QCOMPARE(host->state().player1Space, fair.player1Space);
        QVERIFY(host->board()->isVisible());
        QVERIFY(!host->session->defeatWindow() || !host->session->defeatWindow()->isVisible());
        QCOMPARE(BoardWindows(), windows);
    }

    // After a game over nothing but a message that needs a board makes one; the closed board is
    // gone before the next message is handled.
    void noBoardForNoticesAfterADefeat() {
        join();
        host->edit([](auto& state) {
            for (int i = 0; i < 4; ++i) state.coinStates[2 * i] = CoinState::Stored;
            state.coinStates[8] = CoinState::Carried;
            state.player1Space = 11;
        });
        QPointer<BoardWindow> played = host->board();
        raw->write("<DICE>*1<LOSER!>");
        raw->flush();
        QTRY_VERIFY(host->session->defeatWindow() && host->session->defeatWindow()->isVisible());
        QVERIFY(!host->board());
        raw->write("<LOSER!><LOSER!>junk");
        raw->write("<REMATCH>");
        raw->flush();
        QTRY_VERIFY(host->board() && host->board()->isVisible());
        QVERIFY(!played);
        QCOMPARE(BoardWindows(), 1);
    }

    // A port scan, a joiner that leaves before a byte, or a stranger whose first bytes are no
    // message of the game (a web request, a TLS hello, noise): the copy listens on, no box.
    void silentJoinerKeepsTheHosting() {
        host = std::make_unique<Copy>();
        const quint16 port = FreePort();
        QVERIFY(host->session->listenOn(port));
        const QByteArray knocks[] = {
            QByteArray(),  // silent: leaves at once
            QByteArray("GET / HTTP/1.1\r\nHost: example\r\n\r\n"),
            QByteArray::fromHex("160301020001"),  // a TLS hello's first bytes
            QByteArray("\0\xff\x13", 3),
            QByteArray("<DATE>"),  // close to a tag, yet none
        };
        ConnectionWindow* connection = host->session->connectionWindow();
        for (const QByteArray& knock : knocks) {
            QTcpSocket probe;
            probe.connectToHost(QHostAddress::LocalHost, port);
            QVERIFY(probe.waitForConnected(3000));
            QTRY_VERIFY(host->board() && host->board()->isVisible());
            if (knock.isEmpty()) {
                probe.abort();
            } else {
                probe.write(knock);
                QTRY_COMPARE(probe.state(), QAbstractSocket::UnconnectedState);
            }
            QTRY_VERIFY(!host->board() || !host->board()->isVisible());
            QVERIFY(connection->isVisible());
            QCOMPARE(connection->statusLabel()->text(), QString("Waiting for a connection"));
            QCOMPARE(connection->noticeLabel()->text(),
                     knock.isEmpty() ? QString()
                                     : QString("Turned away a connection that was not a game."));
            QVERIFY(host->boxes.empty());
            connection->setNotice(QString());
        }
        // A real joiner still gets in.
        joiner = std::make_unique<Copy>();
        joiner->session->connectTo("127.0.0.1", port);
        QTRY_VERIFY(host->board() && host->board()->isVisible() && joiner->board() &&
                    joiner->board()->isVisible());
        QCOMPARE(host->local(), 1);
        // Once the joiner has said something, its going ends the match as before.
        joiner->board()->chatInput()->setText("bye");
        QTest::keyClick(joiner->board()->chatInput(), Qt::Key_Return);
        QTRY_VERIFY(host->board()->transcript()->toPlainText().contains("bye"));
        joiner.reset();
        QTRY_VERIFY(!host->boxes.empty());
        QCOMPARE(host->boxes.back().title, QString("Abandon ship!"));
    }

    // The winner closes its match with the starting state; a rematch, asked by one side or by
    // both at once, starts from it. None of these is called out on either side.
    void startingStatesAreNeverCalledOut() {
        gCallouts = 0;
        const QtMessageHandler previous = qInstallMessageHandler(CountCallouts);
        host = std::make_unique<Copy>();
        joiner = std::make_unique<Copy>();
        QVERIFY(Connect(*host, *joiner));
        QVERIFY(WaitForTurnStart(*host, *joiner));
        // The loser asks, both ask (the loser's click first), the winner asks, both ask (the
        // winner's first): the asker plays first, and when both ask the host does.
        for (int match = 0; match < 4; ++match) {
            Copy& first = host->local() == 1 ? *host : *joiner;
            Copy& second = host->local() == 1 ? *joiner : *host;
            QVERIFY(WaitForTurnStart(first, second));
            QVERIFY(WinNextMove(first, second));
            QTRY_VERIFY(second.session->defeatWindow() &&
                        second.session->defeatWindow()->isVisible());
            QTRY_VERIFY(second.board() && second.state() == MatchState{});
            QPushButton* loserAsks =
                second.session->defeatWindow()->findChild<QPushButton*>("Command2");
            QPushButton* winnerAsks =
                first.session->victoryWindow()->findChild<QPushButton*>("Command2");
            Copy* asker = nullptr;
            switch (match) {
                case 0:
                    loserAsks->click();
                    asker = &second;
                    break;
                case 1:
                    loserAsks->click();
                    winnerAsks->click();
                    asker = host.get();
                    break;
                case 2:
                    winnerAsks->click();
                    asker = &first;
                    break;
                default:
                    winnerAsks->click();
                    loserAsks->click();
                    asker = host.get();
                    break;
            }
            QTRY_VERIFY(host->board() && host->board()->isVisible() && joiner->board() &&
                        joiner->board()->isVisible());
            QTRY_VERIFY(host->local() + joiner->local() == 3);
            QCOMPARE(asker->local(), 1);
        }
        QTest::qWait(100);
        qInstallMessageHandler(previous);
        QCOMPARE(gCallouts, 0);
    }

private:
    void join() {
        server = std::make_unique<QTcpServer>();
        QVERIFY(server->listen(QHostAddress::LocalHost, 0));
        host = std::make_unique<Copy>();
        host->session->connectTo("127.0.0.1", server->serverPort());
        QVERIFY(server->waitForNewConnection(3000));
        raw.reset(server->nextPendingConnection());
        raw->setParent(nullptr);
        QTRY_VERIFY(host->board() && host->board()->isVisible());
        QCOMPARE(host->local(), 2);
        QTRY_VERIFY(!host->controller()->turnStartTimer()->isActive());
    }

    std::unique_ptr<Copy> host;
    std::unique_ptr<Copy> joiner;
    std::unique_ptr<QTcpSocket> raw;
    std::unique_ptr<QTcpServer> server;
};

QTEST_MAIN(PeerGuardTest)
#include "peer_guard_test.moc"

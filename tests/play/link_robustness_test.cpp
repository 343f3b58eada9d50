// One copy against a raw socket that plays the peer: malformed, coalesced and split messages,
// and messages that arrive during the roll's pause or while a box is open.
#include "play_fixture.h"

#include <QAction>
#include <QApplication>
#include <QPlainTextEdit>
#include <QTcpSocket>

#include "link/messages.h"
#include "link/peer_link.h"
#include "ui/elements.h"

using namespace play;
using kestrabay::ui::ImageElement;

namespace {

const QByteArray kStart =
    "<DATA>*12*12*10*1*It's player 1's turn.  Roll the dice.*1*1*1*1*1*1*1*1*1*1*09:15:00";
// The peer's first roll and move: a 3 takes its ship from Saseno to 6.
const QByteArray kYourRoll = "<DICE>*3";
// The peer's ship stays on Saseno on a 1: the die comes to this copy.
const QByteArray kStayPut =
    "<DICE>*1<DATA>*12*12*10*2*It's player 2's turn.  Roll the dice.*1*1*1*1*1*1*1*1*1*1*t";
const QByteArray kYourMove =
    "<DATA>*6*12*10*2*It's player 2's turn.  Roll the dice.*1*1*1*1*1*1*1*1*1*1*09:15:00";

}  // namespace

class LinkRobustnessTest : public QObject {
    Q_OBJECT
private slots:
    void init() { join(0); }
    void cleanup() {
        raw.reset();
        host.reset();
        server.reset();
    }

    void malformedMessagesChangeNothing_data() {
        QTest::addColumn<QByteArray>("chunk");
        const QByteArray status = "*It's player 1's turn.  Roll the dice.";
        QTest::newRow("ship off the board")
            << "<DATA>*0*12*10*1" + status + "*1*1*1*1*1*1*1*1*1*1*t";
        QTest::newRow("ship 20") << "<DATA>*20*12*10*1" + status + "*1*1*1*1*1*1*1*1*1*1*t";
        QTest::newRow("pirate on an island")
            << "<DATA>*5*12*12*1" + status + "*1*1*1*1*1*1*1*1*1*1*t";
        QTest::newRow("player 3") << "<DATA>*5*12*10*3" + status + "*1*1*1*1*1*1*1*1*1*1*t";
        QTest::newRow("coin 4") << "<DATA>*5*12*10*1" + status + "*1*1*1*4*1*1*1*1*1*1*t";
        QTest::newRow("not a number") << "<DATA>*5x*12*10*1" + status + "*1*1*1*1*1*1*1*1*1*1*t";
        QTest::newRow("negative") << "<DATA>*-5*12*10*1" + status + "*1*1*1*1*1*1*1*1*1*1*t";
        QTest::newRow("too few fields") << QByteArray("<DATA>*5*12*10*1") + status + "*1*1*1";
        QTest::newRow("lower-case tag") << "<data>*5*12*10*1" + status + "*1*1*1*1*1*1*1*1*1*1*t";
        QTest::newRow("no tag") << QByteArray("hello there");
        QTest::newRow("dice without a face") << QByteArray("<DICE>");
        QTest::newRow("chat without a line") << QByteArray("<TXTMSG>");
        QTest::newRow("binary") << QByteArray("\x00\xff\xfe<\x01*", 6);
    }
    void malformedMessagesChangeNothing() {
        QFETCH(QByteArray, chunk);
        const auto before = host->state();
        const QString status = host->board()->status();
        raw->write(chunk);
        raw->flush();
        // A chat line sent afterwards shows that everything before it has been handled.
        raw->write("<TXTMSG>*<Player1> done");
        raw->flush();
        QTRY_VERIFY(host->board()->transcript()->toPlainText().contains("<Player1> done"));
        QCOMPARE(host->state(), before);
        QCOMPARE(host->board()->status(), status);
        QVERIFY(!host->board()->dieEnabled());
        QVERIFY(host->board()->isVisible());
        QCOMPARE(host->board()->transcript()->toPlainText(), QString("<Player1> done\n"));
    }

    void validStateAfterJunkIsApplied() {
        raw->write("junk before " + kYourRoll + " more junk " + kYourMove);
        raw->flush();
        QTRY_VERIFY(host->board()->dieEnabled());
        QCOMPARE(int(host->state().player1Space), 6);
        QCOMPARE(host->board()->status(), QString("It's player 2's turn.  Roll the dice."));
        QCOMPARE(host->boardChild("player1")->pos(),
                 host->boardChild("L6")->geometry().bottomLeft() -
                     QPoint(0, host->boardChild("player1")->height() - 1));
    }

    void defeatAndStateInOneRead() {
        oneRollFromVictory();
        raw->write("<DICE>*1<LOSER!>" + kStart);
        raw->flush();
        QTRY_VERIFY(host->session->defeatWindow() && host->session->defeatWindow()->isVisible());
        // The starting state makes a hidden board, which waits for the rematch without the die.
        QTRY_VERIFY(host->board());
        QVERIFY(!host->board()->isVisible());
        QVERIFY(!host->board()->dieEnabled());
        QCOMPARE(host->state(), kestrabay::match::MatchState{});
    }

    void rollThenNoticeInOneRead() {
        host->edit([](auto& state) { state.pirateSpace = 11; });  // both ships shut in on Saseno
        raw->write("<DICE>*2<BLCK>");
        raw->flush();
        QTRY_VERIFY(host->board()->dieEnabled());
        QCOMPARE(host->board()->status(),
                 QString("Player 1 is blocked in by the pirate.  Roll the dice."));
        QCOMPARE(int(host->state().currentPlayer), 2);
    }

    void stateSplitAcrossReads() {
        raw->write(kYourRoll);
        raw->write(kYourMove.left(30));
        raw->flush();
        QTest::qWait(100);
        QCOMPARE(int(host->state().player1Space), 12);
        QVERIFY(!host->board()->dieEnabled());
        raw->write(kYourMove.mid(30));
        raw->flush();
        QTRY_COMPARE(int(host->state().player1Space), 6);
        QVERIFY(host->board()->dieEnabled());
    }

    // The link's log says what crossed and what was turned away.
    void linkLogsTheTraffic() {
        static QStringList lines;
        lines.clear();
        QLoggingCategory::setFilterRules(QStringLiteral("kestrabay.link.debug=true"));
        const QtMessageHandler previous = qInstallMessageHandler(
            [](QtMsgType, const QMessageLogContext& context, const QString& text) {
                if (QLatin1String(context.category) == QLatin1String("kestrabay.link")) {
                    lines << text;
                }
            });
        // Cut as a whole state by its shape, turned away for its values.
        raw->write("<DATA>*99*1*1*1*s*9*1*1*1*1*1*1*1*1*1*");
        raw->flush();
        raw->write("<TXTMSG>*<Player1> hi");
        raw->flush();
        QTRY_VERIFY(host->board()->transcript()->toPlainText().contains("hi"));
        QTest::keyClicks(host->board()->chatInput(), "yo");
        QTest::keyClick(host->board()->chatInput(), Qt::Key_Return);
        qInstallMessageHandler(previous);
        QLoggingCategory::setFilterRules(QString());
        const QString bad = "<DATA>*99*1*1*1*s*9*1*1*1*1*1*1*1*1*1*";
        QVERIFY2(lines.contains("received " + bad), qPrintable(lines.join('|')));
        QVERIFY2(lines.contains("rejected " + bad), qPrintable(lines.join('|')));
        QVERIFY2(lines.contains("received <TXTMSG>*<Player1> hi"), qPrintable(lines.join('|')));
        QVERIFY2(lines.contains("sent <TXTMSG>*<Player2> yo"), qPrintable(lines.join('|')));
    }

    // A character of four bytes cut between two reads reaches the transcript whole.
    void chatCharacterSplitAcrossReads() {
        const QByteArray line = QString("<TXTMSG>*<Player1> parrot \U0001F99C ahoy").toUtf8();
        const qsizetype cut = line.indexOf('\xF0') + 2;
        raw->write(line.left(cut));
        raw->flush();
        QTest::qWait(50);  // the first half is read on its own
        raw->write(line.mid(cut));
        raw->flush();
        QTRY_COMPARE(host->board()->transcript()->toPlainText(),
                     QString("<Player1> parrot \U0001F99C ahoy\n"));
    }

    // A received state redraws every coin picture from its coins, for this copy's seat.
    void receivedStateRedrawsTheCoins() {
        auto bright = [this](const char* name) {
            return host->boardChild<ImageElement>(name)->picture() ==
                   host->boardChild<ImageElement>("yescoin")->picture();
        };
        // Player 1 carries Orcades and has Malvinas home; player 2, this copy, carries Pamodus.
        // Player 1's ship stays put on a 1.
        host->edit([](auto& state) {
            using kestrabay::match::CoinState;
            state.player1Space = 5;
            state.player2Space = 8;
            state.coinStates[0] = CoinState::Carried;
            state.coinStates[2] = CoinState::Stored;
            state.coinStates[5] = CoinState::Carried;
        });
        raw->write("<DICE>*1<DATA>*5*8*10*2*It's player 2's turn.  Roll the dice.*2*1*3*1*1*2*1*1*1*1*t");
        raw->flush();
        QTRY_VERIFY(host->board()->dieEnabled());
        const std::pair<const char*, bool> shown[] = {
            {"p1O", false},     {"p2O", true},       {"p1M", false},       {"p2M", true},
            {"p1P", true},      {"p2P", false},      {"p1B", true},        {"p2L", true},
            {"pPamodus", true}, {"pOrcades", false}, {"bMalvinas", false}, {"ebM", true},
            {"ebO", false},     {"ebP", false},
        };
        for (const auto& [name, lit] : shown) {
            QVERIFY2(bright(name) == lit, name);
        }
        // The peer's skull sails the pirate onto its own ship: the raid it settled puts its
        // Orcades coin back, and the pictures follow.
        host->edit([](auto& state) { state.currentPlayer = 1; });
        raw->write("<DICE>*4<DATA>*5*8*5*2*It's player 2's turn.  Roll the dice.*1*1*3*1*1*2*1*1*1*1*t");
        raw->flush();
        QTRY_VERIFY(bright("p1O"));
        QVERIFY(bright("pPamodus") && !bright("p2P") && !bright("pOrcades") && bright("ebM"));
        QVERIFY(host->board()->transcript()->toPlainText().isEmpty());
    }

    // Chat text that looks like messages stays chat; markup shows literally.
    void chatWithTagTextStaysChat() {
        raw->write("<TXTMSG>*<Player1> look <BLCK> and <DATA>*1*2*3 <b>hi</b>");
        raw->flush();
        QTRY_COMPARE(host->board()->transcript()->toPlainText(),
                     QString("<Player1> look <BLCK> and <DATA>*1*2*3 <b>hi</b>\n"));
        QTest::qWait(50);
        QVERIFY(!host->board()->dieEnabled());
        QCOMPARE(int(host->state().currentPlayer), 1);
        raw->write("<TXTMSG>*<Player1> <b>bold</b> &amp; ☠ ß");
        raw->flush();
        QTRY_VERIFY(host->board()->transcript()->toPlainText().endsWith(
            "<Player1> <b>bold</b> &amp; ☠ ß\n"));
    }

    // A player who types whole game messages into the chat changes nothing but the transcript.
    // Once the peer has really rolled, its move ends a chat line, in the same read or not.
    void chatSpellingGameMessagesStaysChat() {
        raw->write("<TXTMSG>*<Player2> gg<LOSER!>" + kYourMove);
        raw->flush();
        // Shown whole, under the peer's own number.
        QTRY_COMPARE(host->board()->transcript()->toPlainText(),
                     "<Player1> gg<LOSER!>" + QString::fromUtf8(kYourMove) + "\n");
        QTest::qWait(50);
        QVERIFY(!host->session->defeatWindow() || !host->session->defeatWindow()->isVisible());
        QVERIFY(host->board()->isVisible());
        QCOMPARE(host->state(), kestrabay::match::MatchState{});
        QVERIFY(!host->board()->dieEnabled());

        raw->write("<TXTMSG>*<Player1> now for real<DICE>*3");
        raw->flush();
        QTest::qWait(50);
        raw->write(
            "<DATA>*7*12*10*2*It's player 2's turn.  Roll the dice.*1*1*1*1*1*1*1*1*1*1*09:16:00");
        raw->flush();
        QTRY_VERIFY(host->board()->dieEnabled());
        QCOMPARE(int(host->state().player1Space), 7);
        // A fair move: nothing called out.
        QVERIFY(host->board()->transcript()->toPlainText().endsWith("<Player1> now for real\n"));
    }

    // The same chat line twice is shown twice; the same state twice is a move the rules rule
    // out the second time, said once and not taken.
    void repeatedMessagesAreAppliedAgain() {
        raw->write(kStayPut);
        raw->flush();
        QTRY_VERIFY(host->board()->dieEnabled());
        raw->write(kStayPut.mid(8));
        raw->flush();
        QTRY_VERIFY(host->board()->transcript()->toPlainText().contains(
            "Player 1 made a move without rolling"));
        QVERIFY(host->board()->dieEnabled());
        for (int i = 0; i < 2; ++i) {
            raw->write("<TXTMSG>*<Player1> same");
            raw->flush();
            QTRY_COMPARE(host->board()->transcript()->toPlainText().count("<Player1> same"),
                         i + 1);
        }
    }

    // A defeat notice while this copy's roll waits in its pause cannot be true: the peer has
    // not rolled. It is called out and the roll goes on.
    void impossibleDefeatDuringTheRollPause() {
        join(60000);  // a pause that outlasts the test
        raw->write(kStayPut);
        raw->flush();
        QTRY_VERIFY(host->board()->dieEnabled());
        raw->write("<LOSER!>");
        raw->flush();
        QPointer<BoardWindow> board = host->board();
        host->dice.push_back(2);
        QTest::mouseClick(host->boardChild("rollit"), Qt::LeftButton);
        QTRY_VERIFY(host->board()->transcript()->toPlainText().contains(
            "Foul play! Player 1 claims victory without a fifth coin to store"));
        QVERIFY(!host->session->defeatWindow() || !host->session->defeatWindow()->isVisible());
        QVERIFY(board && board->isVisible());
        QVERIFY(host->controller()->match().Rolling());
        QCOMPARE(host->sent, QStringList({"<DICE>*2"}));
    }

    // Exit while the roll waits in its pause: the rest of the roll never happens.
    void stopDuringTheRollPause() {
        join(60000);  // a pause that outlasts the test
        raw->write(kStayPut);
        raw->flush();
        QTRY_VERIFY(host->board()->dieEnabled());
        host->edit([](auto& state) {
            state.pirateSpace = 11;
        });  // a finished roll would report a blockade
        QTimer::singleShot(20, host->session.get(), [this] { host->session->stop(); });
        QVERIFY(Roll(*host, 2));
        QCOMPARE(host->sent, QStringList({"<DICE>*2"}));
        QVERIFY(!host->session->peerLink()->isConnected());
        QVERIFY(!host->board() || !host->board()->isVisible());
    }

    // A state and then a defeat arrive while a refusal box is open: neither can be true while
    // this copy holds the turn, and neither is taken.
    void messagesWhileARefusalIsOpen() {
        host->edit([](auto& state) { state.player2Space = 5; });
        raw->write("<DICE>*1<DATA>*12*5*10*2*It's player 2's turn.  Roll the dice.*1*1*1*1*1*1*1*1*1*1*t");
        raw->flush();
        QTRY_VERIFY(host->board()->dieEnabled());
        QVERIFY(Roll(*host, 1));
        host->duringBox = [this] {
            raw->write(
                "<DATA>*4*5*10*1*It's player 1's turn.  Roll the dice.*1*1*1*1*1*1*1*1*1*1*t");
            raw->flush();
            QTRY_VERIFY(host->board()->transcript()->toPlainText().contains(
                "Player 1 made a move without rolling"));
            QCOMPARE(int(host->state().player1Space), 12);
        };
        QVERIFY(ClickSpace(*host, 10));  // onto the pirate: refused
        QCOMPARE(host->boxes.size(), std::size_t{1});
        QVERIFY(host->controller()->blinkTimer()->isActive());
        // The peer cannot have won while this copy holds the turn: not acted on.
        host->duringBox = [this] {
            raw->write("<LOSER!>");
            raw->flush();
            QTRY_VERIFY(host->board()->transcript()->toPlainText().contains("claims victory"));
        };
        QVERIFY(ClickSpace(*host, 10));
        QVERIFY(!host->session->defeatWindow() || !host->session->defeatWindow()->isVisible());
        QVERIFY(host->board() && host->controller()->blinkTimer()->isActive());
    }

    // A real modal box is open on this copy: ticks and the peer's messages still go through.
    void realBoxDoesNotHoldUpThePeer() {
        raw->write(kYourRoll + kYourMove);
        raw->flush();
        QVERIFY(Roll(*host, 2));  // the targets blink on while the box is up
        host->realBoxes = true;
        bool sawChat = false;
        bool sawTurn = false;
        QTimer poll;
        QElapsedTimer clock;
        clock.start();
        QObject::connect(&poll, &QTimer::timeout, [&] {
            QWidget* box = QApplication::activeModalWidget();
            if (!box) {
                return;
            }
            if (clock.elapsed() > 5000) {
                box->close();  // give up; the checks below then fail
                return;
            }
            if (!sawChat) {
                raw->write("<TXTMSG>*<Player1> while you read");
                raw->flush();
                sawChat = true;
                return;
            }
            if (host->board()->transcript()->toPlainText().contains("while you read") &&
                host->boardChild("L11")->isEnabled()) {
                sawTurn = true;
                box->close();
            }
        });
        poll.start(20);
        host->board()->findChild<QAction*>("mnuabout")->trigger();
        poll.stop();
        QVERIFY(sawTurn);
        QCOMPARE(host->boxes.back().title, QString("What an amazing human being!"));
    }

    void lostPeerDuringTheMatch() {
        raw->abort();
        QTRY_VERIFY(host->session->connectionWindow()->isVisible());
        QVERIFY(!host->board());
        QCOMPARE(host->boxes.back().title, QString("Abandon ship!"));
    }

private:
    // The peer, player 1, carries its fifth coin on space 11, a 1 from Saseno, in this copy's
    // match; the turn is its own.
    void oneRollFromVictory() {
        host->edit([](auto& state) {
            for (int i = 0; i < 4; ++i)
                state.coinStates[2 * i] = kestrabay::match::CoinState::Stored;
            state.coinStates[8] = kestrabay::match::CoinState::Carried;
            state.player1Space = 11;
        });
    }

    void join(int rollPauseMs) {
        raw.reset();
        host.reset();
        server = std::make_unique<QTcpServer>();
        QVERIFY(server->listen(QHostAddress::LocalHost, 0));
        host = std::make_unique<Copy>(rollPauseMs);
        auto* window = host->session->connectionWindow();
        window->addressBox()->setText("127.0.0.1");
        window->portBox()->setText(QString::number(server->serverPort()));
        QTest::mouseClick(window->connectButton(), Qt::LeftButton);
        QVERIFY(server->waitForNewConnection(3000));
        raw.reset(server->nextPendingConnection());
        raw->setParent(nullptr);
        QTRY_VERIFY(host->board() && host->board()->isVisible());
        QCOMPARE(host->local(), 2);
        QTRY_VERIFY(!host->controller()->turnStartTimer()->isActive());
        QVERIFY(!host->board()->dieEnabled());
    }

    std::unique_ptr<Copy> host;  // the copy under test
    std::unique_ptr<QTcpSocket> raw;
    std::unique_ptr<QTcpServer> server;
};

QTEST_MAIN(LinkRobustnessTest)
#include "link_robustness_test.moc"

// Two copies play whole matches against each other over loopback TCP, through their widgets.
#include "play_fixture.h"

#include <QLabel>
#include <QPlainTextEdit>

#include <algorithm>

#include "ui/elements.h"
#include "ui/turn_marks.h"

using namespace play;
using kestrabay::match::CoinState;
namespace match = kestrabay::match;

namespace {

// One turn each: the mover rolls and clicks, the other rolls a 1 and stays on its space.
bool Turn(Copy& mover, int face, int target) {
    return Roll(mover, face) && ClickSpace(mover, target);
}

QPushButton* Button(QWidget* window, const char* name) {
    return window ? window->findChild<QPushButton*>(name) : nullptr;
}

}  // namespace

class PlayTest : public QObject {
    Q_OBJECT
private slots:
    void init() {
        host = std::make_unique<Copy>();
        joiner = std::make_unique<Copy>();
        QVERIFY(Connect(*host, *joiner));
    }
    void cleanup() {
        joiner.reset();
        host.reset();
    }

    void connectionGivesPlayerNumbers() {
        // A turn start long enough to look at both boards before it, however slow the machine.
        cleanup();
        const auto slowStart = [](kestrabay::ui::SessionOptions& o) {
            o.timings.turnStartMs = 1500;
        };
        host = std::make_unique<Copy>(0, false, slowStart);
        joiner = std::make_unique<Copy>(0, false, slowStart);
        QVERIFY(Connect(*host, *joiner));
        QCOMPARE(host->local(), 1);
        QCOMPARE(joiner->local(), 2);
        QVERIFY(!host->session->connectionWindow()->isVisible());
        QCOMPARE(host->session->connectionWindow()->statusLabel()->text(), QString("Connected."));
        QCOMPARE(joiner->session->connectionWindow()->statusLabel()->text(), QString("Connected!"));
        QVERIFY(!host->board()->dieEnabled());
        QVERIFY(WaitForTurnStart(*host, *joiner));
        QVERIFY(host->board()->dieEnabled() && host->board()->dieShowsYourTurn());
        QVERIFY(!joiner->board()->dieEnabled());
        const QString status = "It's player 1's turn.  Please roll the dice.";
        QCOMPARE(host->board()->status(), status);
        QCOMPARE(joiner->board()->status(), status);
        QVERIFY(!joiner->boardChild("Label11")->isVisible());
    }

    // Player 1 sails to all five islands and home; player 2 stays on Saseno. Both copies agree
    // after every move. Then the loser asks for a rematch.
    void wholeMatchThenRematchFromDefeat() {
        QVERIFY(WaitForTurnStart(*host, *joiner));
        const int route[][2] = {{3, 6},  {1, 2},  {3, 4},  {1, 1},  {3, 9}, {1, 8},
                                {3, 14}, {1, 18}, {3, 16}, {1, 19}, {3, 11}};
        for (const auto& step : route) {
            QVERIFY(Turn(*host, step[0], step[1]));
            QTRY_VERIFY(InStep(*host, *joiner));
            QCOMPARE(int(joiner->state().player1Space), step[1]);
            QCOMPARE(joiner->board()->status(), QString("It's player 2's turn.  Roll the dice."));
            QVERIFY(Turn(*joiner, 1, 12));
            QTRY_VERIFY(InStep(*host, *joiner));
            QTRY_VERIFY(host->board()->dieEnabled());
        }
        // All five carried, shown in the owner's row and faded on the islands in both copies.
        for (int i = 0; i < 5; ++i) {
            QCOMPARE(joiner->state().coinStates[2 * i], CoinState::Carried);
            QVERIFY(host->marks().carried[i]);
            QVERIFY(!joiner->marks().carried[i]);
            QVERIFY(!joiner->marks().island[0][i]);
        }
        host->sent.clear();
        QVERIFY(Turn(*host, 1, 12));

        QTRY_VERIFY(host->session->victoryWindow() && host->session->victoryWindow()->isVisible());
        QTRY_VERIFY(joiner->session->defeatWindow() &&
                    joiner->session->defeatWindow()->isVisible());
        QCOMPARE(host->session->victoryWindow()->findChild<QLabel*>("Label5")->text(),
                 QString("1"));
        // The roll, the defeat notice, then the fresh board's starting state.
        QCOMPARE(host->sent.size(), 3);
        QCOMPARE(host->sent[0], QString("<DICE>*1"));
        QCOMPARE(host->sent[1], QString("<LOSER!>"));
        const QString start =
            "<DATA>*12*12*10*1*It's player 1's turn.  Roll the dice.*1*1*1*1*1*1*1*1*1*1*";
        QVERIFY(host->sent[2].startsWith(start));
        QVERIFY(QTime::fromString(host->sent[2].mid(start.size()), "HH:mm:ss").isValid());
        // Both hold a hidden board in the starting state behind their game-over windows.
        QTRY_VERIFY(joiner->board() && joiner->state().pirateSpace == 10);
        QVERIFY(!host->board()->isVisible() && !joiner->board()->isVisible());
        QCOMPARE(host->state(), kestrabay::match::MatchState{});
        // The winner's hidden board starts its turn as player 1 while nobody looks.
        QTRY_VERIFY(!host->controller()->turnStartTimer()->isActive());

        QTest::mouseClick(Button(joiner->session->defeatWindow(), "Command2"), Qt::LeftButton);
        QTRY_VERIFY(host->board() && host->board()->isVisible());
        QVERIFY(!host->session->victoryWindow()->isVisible());
        QVERIFY(!joiner->session->defeatWindow()->isVisible());
        QCOMPARE(joiner->local(), 1);
        QCOMPARE(host->local(), 2);
        QVERIFY(joiner->boardChild("Label12")->isVisible());
        QVERIFY(WaitForTurnStart(*host, *joiner));
        QVERIFY(joiner->board()->dieEnabled());
        QVERIFY(!host->board()->dieEnabled());
        // The new player 1 moves; the other copy follows.
        QVERIFY(Turn(*joiner, 2, 7));
        QTRY_VERIFY(InStep(*host, *joiner));
        QTRY_VERIFY(host->board()->dieEnabled());
    }

    void rematchFromVictorySideAndCrossingRequests() {
        QVERIFY(WaitForTurnStart(*host, *joiner));
        // Let player 2 win quickly: it already carries four stored coins in both copies.
        for (auto* copy : {host.get(), joiner.get()}) {
            copy->edit([](auto& state) {
                for (int i = 0; i < 4; ++i) state.coinStates[2 * i + 1] = CoinState::Stored;
                state.coinStates[9] = CoinState::Carried;
                state.player2Space = 11;
            });
        }
        QVERIFY(Turn(*host, 1, 12));
        QVERIFY(Turn(*joiner, 1, 12));
        QTRY_VERIFY(joiner->session->victoryWindow() &&
                    joiner->session->victoryWindow()->isVisible());
        QCOMPARE(joiner->session->victoryWindow()->findChild<QLabel*>("Label5")->text(),
                 QString("2"));
        QTRY_VERIFY(host->session->defeatWindow() && host->session->defeatWindow()->isVisible());

        // Both press Rematch before either request can arrive.
        Button(host->session->defeatWindow(), "Command2")->click();
        Button(joiner->session->victoryWindow(), "Command2")->click();
        QTRY_VERIFY(joiner->local() == 2);
        QCOMPARE(host->local(), 1);
        QVERIFY(WaitForTurnStart(*host, *joiner));
        QVERIFY(host->board()->dieEnabled());
        QVERIFY(!joiner->board()->dieEnabled());
        QVERIFY(Turn(*host, 3, 16));
        QTRY_VERIFY(InStep(*host, *joiner));

        // A second match ends the same way and shows the same windows again.
        for (auto* copy : {host.get(), joiner.get()}) {
            copy->edit([](auto& state) {
                for (int i = 0; i < 4; ++i) state.coinStates[2 * i] = CoinState::Stored;
                state.coinStates[8] = CoinState::Carried;
            });
        }
        QVERIFY(Turn(*joiner, 1, 12));
        QTRY_VERIFY(host->board()->dieEnabled());
        auto* firstDefeat = host->session->defeatWindow();
        QVERIFY(Turn(*host, 3, 12));
        QTRY_VERIFY(host->session->victoryWindow() && host->session->victoryWindow()->isVisible());
        QCOMPARE(host->session->victoryWindow()->findChild<QLabel*>("Label5")->text(),
                 QString("1"));
        QTRY_VERIFY(joiner->session->defeatWindow() &&
                    joiner->session->defeatWindow()->isVisible());
        QCOMPARE(host->session->defeatWindow(), firstDefeat);

        // Rematch from the victory window: the winner becomes player 1 again.
        QTest::mouseClick(Button(host->session->victoryWindow(), "Command2"), Qt::LeftButton);
        QTRY_VERIFY(joiner->board() && joiner->board()->isVisible());
        QCOMPARE(host->local(), 1);
        QCOMPARE(joiner->local(), 2);
        QVERIFY(WaitForTurnStart(*host, *joiner));
        QVERIFY(host->board()->dieEnabled());
        QVERIFY(!joiner->board()->dieEnabled());
    }

    // Both ships carry their Orcades coin on space 6; the skull sends the pirate there.
    void skullRaidsBothShips() {
        QVERIFY(WaitForTurnStart(*host, *joiner));
        const int moves[][2] = {{3, 6}, {3, 6}, {1, 2}, {1, 2}, {1, 6}, {1, 6}};
        bool hostTurn = true;
        for (const auto& m : moves) {
            Copy& mover = hostTurn ? *host : *joiner;
            QTRY_VERIFY(mover.board()->dieEnabled());
            QVERIFY(Turn(mover, m[0], m[1]));
            hostTurn = !hostTurn;
        }
        QTRY_VERIFY(InStep(*host, *joiner));
        QCOMPARE(host->state().coinStates[0], CoinState::Carried);
        QCOMPARE(host->state().coinStates[1], CoinState::Carried);
        QTRY_VERIFY(host->board()->dieEnabled());
        QVERIFY(Roll(*host, 4));
        QCOMPARE(host->board()->status(),
                 QString("Player 1 rolled the skull.  Move the pirate up to 3 spaces!"));
        QTRY_COMPARE(
            joiner->board()->status(),
            QString("Opponent rolled the skull.  They can move the pirate up to 3 spaces!"));
        QVERIFY(ClickSpace(*host, 6));
        QTRY_VERIFY(InStep(*host, *joiner));
        for (auto* copy : {host.get(), joiner.get()}) {
            QCOMPARE(copy->state().coinStates[0], CoinState::OnIsland);
            QCOMPARE(copy->state().coinStates[1], CoinState::OnIsland);
            QVERIFY(copy->marks().island[0][0] && copy->marks().island[1][0]);
            QVERIFY(!copy->marks().carried[0]);
        }
        QVERIFY(joiner->board()->dieEnabled());
    }

    // The pirate holds Saseno's entrance: both ships on Saseno lose their rolls until a skull.
    void blockedInTurns() {
        QVERIFY(WaitForTurnStart(*host, *joiner));
        QVERIFY(Roll(*host, 4));
        QVERIFY(ClickSpace(*host, 7));
        QTRY_VERIFY(joiner->board()->dieEnabled());
        QVERIFY(Turn(*joiner, 1, 12));
        QTRY_VERIFY(host->board()->dieEnabled());
        // A ship kept where it was leaves a mark too.
        QCOMPARE(host->board()->turnNote(), QString("Player 2's ship stayed where it was."));
        QVERIFY(host->board()->turnMarks()->still() &&
                !host->board()->turnMarks()->still()->blocked);
        QVERIFY(Roll(*host, 4));
        QVERIFY(ClickSpace(*host, 11));
        QVERIFY(host->board()->turnNote().isEmpty() && !host->board()->turnMarks()->still());
        QTRY_VERIFY(joiner->board()->dieEnabled());

        joiner->sent.clear();
        QVERIFY(Roll(*joiner, 2));
        QCOMPARE(joiner->sent, QStringList({"<DICE>*2", "<BLCK>"}));
        QCOMPARE(
            joiner->board()->status(),
            QString("You are blocked in by the pirate.  You are stuck until the pirate moves!"));
        QVERIFY(!joiner->board()->dieEnabled());
        QVERIFY(!joiner->controller()->blinkTimer()->isActive());
        QTRY_VERIFY(host->board()->dieEnabled());
        QCOMPARE(host->board()->status(),
                 QString("Player 2 is blocked in by the pirate.  Roll the dice."));
        QCOMPARE(int(host->state().currentPlayer), 1);
        // The lost turn stays told on both boards, in words and as a barred ring on the ship,
        // after the status line has moved on; the sign says whose turn it is.
        const auto stillMark = [](const Copy& copy) { return copy.board()->turnMarks()->still(); };
        const auto shipRect = [](const Copy& copy, int player) {
            return copy.board()->tokenImage(player == 1 ? match::Token::Player1
                                                        : match::Token::Player2)->geometry();
        };
        QCOMPARE(joiner->board()->turnNote(),
                 QString("Your ship is shut in by the pirate: your turn passed."));
        QVERIFY(stillMark(*joiner) && stillMark(*joiner)->blocked &&
                stillMark(*joiner)->ship == shipRect(*joiner, 2));
        QCOMPARE(joiner->board()->turnSign(), QString("Player 1's turn"));
        QCOMPARE(host->board()->turnNote(),
                 QString("Player 2's ship is shut in by the pirate: the turn passed."));
        QVERIFY(stillMark(*host) && stillMark(*host)->ship == shipRect(*host, 2));
        QCOMPARE(host->board()->turnSign(), QString("Your turn"));

        QVERIFY(Roll(*host, 3));
        QTRY_VERIFY(joiner->board()->dieEnabled());
        QCOMPARE(joiner->board()->status(),
                 QString("Player 1 is blocked in by the pirate.  Roll the dice."));
        QCOMPARE(joiner->board()->turnNote(),
                 QString("Player 1's ship is shut in by the pirate: the turn passed."));
        QCOMPARE(host->board()->turnNote(),
                 QString("Your ship is shut in by the pirate: your turn passed."));
        // A skull frees the ship: the pirate may move although the ship is shut in.
        joiner->sent.clear();
        QVERIFY(Roll(*joiner, 4));
        QVERIFY(!joiner->sent.contains("<BLCK>"));
        QVERIFY(ClickSpace(*joiner, 17));
        QTRY_VERIFY(InStep(*host, *joiner));
        QCOMPARE(int(host->state().pirateSpace), 17);
        // The mover's own move ends the tale of the other's lost turn; the ship that lost its
        // turn keeps the tale until it rolls again.
        QVERIFY(joiner->board()->turnNote().isEmpty() && !stillMark(*joiner));
        QCOMPARE(host->board()->turnNote(),
                 QString("Your ship is shut in by the pirate: your turn passed."));
        QVERIFY(Roll(*host, 1));
        QVERIFY(host->board()->turnNote().isEmpty() && !stillMark(*host));
    }

    // A refused click shows its box and leaves the targets blinking; another target then works.
    void refusedMoveKeepsOffering() {
        QVERIFY(WaitForTurnStart(*host, *joiner));
        QVERIFY(Turn(*host, 3, 6));
        QTRY_VERIFY(joiner->board()->dieEnabled());
        QVERIFY(Turn(*joiner, 1, 12));
        QTRY_VERIFY(host->board()->dieEnabled());
        QVERIFY(Turn(*host, 1, 5));
        QTRY_VERIFY(joiner->board()->dieEnabled());
        QVERIFY(Turn(*joiner, 1, 12));
        QTRY_VERIFY(host->board()->dieEnabled());
        QVERIFY(Roll(*host, 1));
        // The pirate's space is offered as the rules have it, but drawn barred.
        const auto& offer = host->board()->turnMarks()->offer();
        QCOMPARE(std::count_if(offer.begin(), offer.end(), [](const auto& o) { return o.barred; }),
                 1);
        QCOMPARE(std::find_if(offer.begin(), offer.end(), [](const auto& o) { return o.barred; })
                     ->oval,
                 host->boardChild("Pos10")->geometry());
        const int sentBefore = host->sent.size();
        QVERIFY(ClickSpace(*host, 10));
        QCOMPARE(host->boxes.size(), std::size_t{1});
        QCOMPARE(host->boxes[0].title, QString("You're psychotic for sure!"));
        QCOMPARE(host->sent.size(), sentBefore);
        QVERIFY(host->controller()->blinkTimer()->isActive());
        QVERIFY(host->boardChild("L10")->isEnabled());
        QVERIFY(ClickSpace(*host, 4));
        QTRY_VERIFY(InStep(*host, *joiner));
        QCOMPARE(int(joiner->state().player1Space), 4);
    }

    void chatBothWays() {
        auto* input = joiner->board()->chatInput();
        QTest::keyClicks(input, "Ahoy *matey* <b>bold</b>");
        QTest::keyClick(input, Qt::Key_Return);
        QVERIFY(input->text().isEmpty());
        QCOMPARE(joiner->board()->transcript()->toPlainText(),
                 QString("<Player2> Ahoy *matey* <b>bold</b>\n"));
        // The whole line, asterisks and all, as the writer sees it.
        QTRY_COMPARE(host->board()->transcript()->toPlainText(),
                     QString("<Player2> Ahoy *matey* <b>bold</b>\n"));
        // The hidden label keeps the raw message, never shown and never read out.
        auto* data = host->board()->findChild<QLabel*>("data");
        QVERIFY(data);
        QCOMPARE(data->text(), QString("<TXTMSG>*<Player2> Ahoy *matey* <b>bold</b>"));
        QVERIFY(!data->isVisible());
        QCOMPARE(data->textFormat(), Qt::PlainText);
        QTest::keyClicks(input, "<b>bold</b> & <i>x</i>");
        QTest::keyClick(input, Qt::Key_Enter);
        QTest::keyClick(input, Qt::Key_Return);  // an empty line still goes out
        QTRY_COMPARE(host->board()->transcript()->toPlainText(),
                     QString("<Player2> Ahoy *matey* <b>bold</b>\n<Player2> <b>bold</b> & "
                             "<i>x</i>\n<Player2> \n"));
        QCOMPARE(joiner->sent.last(), QString("<TXTMSG>*<Player2> "));
        // The longest line the input takes arrives whole, in any script.
        auto* hostInput = host->board()->chatInput();
        QTest::keyClicks(hostInput, QString(151, QChar('a')));
        QCOMPARE(hostInput->text().size(), 150);
        hostInput->setText(QString(150, QChar(u'é')));
        QTest::keyClick(hostInput, Qt::Key_Return);
        QTRY_VERIFY(joiner->board()->transcript()->toPlainText().endsWith(
            "<Player1> " + QString(150, QChar(u'é')) + "\n"));
        QVERIFY(host->state() == joiner->state());
    }

    // A second click on the die before its roll's pause is over starts no second roll.
    void rollsNeverNest() {
        QVERIFY(WaitForTurnStart(*host, *joiner));
        host->dice = {2, 3};
        auto* die = host->boardChild("rollit");
        QTest::mouseClick(die, Qt::LeftButton);
        QTest::mouseClick(die, Qt::LeftButton);
        QTRY_VERIFY(!host->controller()->match().Rolling());
        QCOMPARE(host->sent.filter("<DICE>").size(), 1);
        QCOMPARE(host->board()->status(), QString("Player 1 rolled a 2"));
        QVERIFY(!host->board()->dieEnabled());
    }

    void lostConnectionReturnsToIdle() {
        QVERIFY(WaitForTurnStart(*host, *joiner));
        // A joiner that leaves before a byte is taken for a port scan; this one has spoken.
        QTest::keyClicks(joiner->board()->chatInput(), "bye");
        QTest::keyClick(joiner->board()->chatInput(), Qt::Key_Return);
        QTRY_VERIFY(host->board()->transcript()->toPlainText().contains("bye"));
        joiner.reset();
        // The board stays while the joiner is waited for, then the match ends as it always did.
        QTRY_VERIFY(host->board()->awayText().startsWith(
            "Connection lost. Waiting for player 2 to come back: 0:0"));
        QVERIFY(host->boxes.empty());
        QTRY_VERIFY(host->session->connectionWindow()->isVisible());
        QCOMPARE(host->boxes.size(), std::size_t{1});
        QCOMPARE(host->boxes[0].title, QString("Abandon ship!"));
        QVERIFY(!host->board());
        auto* window = host->session->connectionWindow();
        QCOMPARE(window->statusLabel()->text(), QString("No connection exists"));
        QVERIFY(window->connectButton()->isEnabled() && window->portBox()->isEnabled());
        // A new game can be set up at once.
        joiner = std::make_unique<Copy>();
        QVERIFY(Connect(*host, *joiner));
        QCOMPARE(host->local(), 1);
    }

    // The connection breaks while the host's move is still on its way: both boards stay and
    // count down, the two copies meet again, the move arrives once, and the match goes on.
    // Giving up on one side ends the match there at once, and on the other when its wait ends.
    void droppedConnectionResumes() {
        QVERIFY(WaitForTurnStart(*host, *joiner));
        QVERIFY(Roll(*host, 4));
        QVERIFY(ClickSpace(*host, 7));
        // At once, before the peer may have read it: what was written may be lost.
        host->session->peerLink()->breakOff();
        QVERIFY(host->board()->awayText().startsWith(
            "Connection lost. Waiting for player 2 to come back: 0:0"));
        QVERIFY(host->board()->giveUpButton()->isVisible());
        QTRY_VERIFY(host->board()->awayText().isEmpty() && joiner->board()->awayText().isEmpty());
        QTRY_VERIFY(joiner->board()->dieEnabled());
        QVERIFY(InStep(*host, *joiner));
        QCOMPARE(host->sent.filter("<DATA>").size(), 1);
        // The joiner's turn goes on as ever.
        QVERIFY(Roll(*joiner, 1));
        QTRY_COMPARE(host->board()->status(), QString("Opponent rolled a 1"));

        joiner->session->peerLink()->breakOff();
        QTRY_VERIFY(!host->board()->awayText().isEmpty() || !joiner->board()->awayText().isEmpty());
        QTRY_VERIFY(!joiner->board()->awayText().isEmpty());
        QTest::mouseClick(joiner->board()->giveUpButton(), Qt::LeftButton);
        QVERIFY(joiner->session->connectionWindow()->isVisible());
        QVERIFY(joiner->boxes.empty());
        QTRY_VERIFY(host->session->connectionWindow()->isVisible());
        QCOMPARE(host->boxes.size(), std::size_t{1});
        QCOMPARE(host->boxes[0].title, QString("Abandon ship!"));
    }

    // A copy that goes in the middle of a match without a word, as at a crash, keeps the match;
    // started again it offers it, and once both are back the match goes on where it stood, a
    // roll under way included. The other copy just waits: the host on its port, the joiner
    // calling again.
    void goneCopyTakesTheMatchUpAgain_data() {
        QTest::addColumn<bool>("hostGoes");
        QTest::newRow("the joiner goes") << false;
        QTest::newRow("the host goes") << true;
    }
    void goneCopyTakesTheMatchUpAgain() {
        QFETCH(bool, hostGoes);
        cleanup();
        QTemporaryDir dir;
        const auto keep = [&dir](const QString& name) {
            return [path = dir.filePath(name)](kestrabay::ui::SessionOptions& o) {
                o.keptConnectionFile = path;
                o.resume.windowMs = 30000;
            };
        };
        host = std::make_unique<Copy>(0, false, keep("host.txt"));
        joiner = std::make_unique<Copy>(0, false, keep("joiner.txt"));
        QVERIFY(Connect(*host, *joiner));
        const quint16 port = host->session->peerLink()->listenPort();
        QVERIFY(WaitForTurnStart(*host, *joiner));
        QVERIFY(Roll(*host, 4));
        QVERIFY(ClickSpace(*host, 7));
        QTRY_VERIFY(joiner->board()->dieEnabled());
        QVERIFY(Roll(*joiner, 1));
        QTRY_COMPARE(host->board()->status(), QString("Opponent rolled a 1"));

        std::unique_ptr<Copy>& gone = hostGoes ? host : joiner;
        std::unique_ptr<Copy>& stays = hostGoes ? joiner : host;
        const QString file = dir.filePath(hostGoes ? "host.txt" : "joiner.txt");
        const kestrabay::match::MatchState before = gone->state();
        const QString status = gone->board()->status();
        gone.reset();
        QTRY_VERIFY(!stays->board()->awayText().isEmpty());
        QVERIFY(QFile::exists(file));

        gone = std::make_unique<Copy>(0, false, keep(hostGoes ? "host.txt" : "joiner.txt"));
        gone->answer = QMessageBox::Yes;
        QTRY_VERIFY(gone->board() && gone->board()->isVisible());
        QCOMPARE(gone->boxes.size(), std::size_t{1});
        QCOMPARE(gone->boxes[0].title, QString("A match under way"));
        QCOMPARE(gone->boxes[0].text,
                 QString("Continue your match with %1, 0 coins to 0?  Both of you must choose "
                         "to continue.")
                     .arg(hostGoes ? QString("the player who joined you")
                                   : QString("127.0.0.1 port %1").arg(port)));
        QVERIFY(gone->state() == before);
        QCOMPARE(gone->board()->status(), status);
        QTRY_VERIFY(host->board()->awayText().isEmpty() && joiner->board()->awayText().isEmpty());
        const auto offered = joiner->controller()->match().Offered();
        QVERIFY(!offered.empty());
        QVERIFY(ClickSpace(*joiner, offered.front()));
        QTRY_VERIFY(host->board()->dieEnabled());
        QVERIFY(InStep(*host, *joiner));
        // A match given up leaves nothing to take up.
        gone.reset();
        QTRY_VERIFY(!stays->board()->awayText().isEmpty());
        QTest::mouseClick(stays->board()->giveUpButton(), Qt::LeftButton);
        QVERIFY(!QFile::exists(dir.filePath(hostGoes ? "joiner.txt" : "host.txt")));
    }

    void lostConnectionAtGameOverAndRematchWithoutPeer() {
        QVERIFY(WaitForTurnStart(*host, *joiner));
        QVERIFY(WinNextMove(*host, *joiner));
        QTRY_VERIFY(joiner->session->defeatWindow() &&
                    joiner->session->defeatWindow()->isVisible());
        host->session->peerLink()->reset();  // the network breaks without a word
        QTRY_VERIFY(joiner->session->connectionWindow()->isVisible());
        QVERIFY(!joiner->session->defeatWindow()->isVisible());
        QVERIFY(!joiner->board());
        // The host never heard of it: its Rematch finds no connection and starts over too.
        QTest::mouseClick(Button(host->session->victoryWindow(), "Command2"), Qt::LeftButton);
        QVERIFY(host->session->connectionWindow()->isVisible());
        QVERIFY(!host->session->victoryWindow()->isVisible());
        QCOMPARE(host->boxes.back().title, QString("Abandon ship!"));
    }

    void exitButtonsEndTheProgram() {
        QVERIFY(WaitForTurnStart(*host, *joiner));
        QVERIFY(WinNextMove(*host, *joiner));
        QTRY_VERIFY(joiner->session->defeatWindow() &&
                    joiner->session->defeatWindow()->isVisible());
        QTest::mouseClick(Button(joiner->session->defeatWindow(), "Command1"), Qt::LeftButton);
        QVERIFY(joiner->exitRequested);
        QVERIFY(!host->exitRequested);
    }

private:
    std::unique_ptr<Copy> host;
    std::unique_ptr<Copy> joiner;
};

QTEST_MAIN(PlayTest)
#include "match_test.moc"

// The computer at the table, fed messages directly: what it sends back, when it speaks, how it
// takes a rematch, and that everything it sends is a message a fair peer sends.
#include <QtTest>

#include <deque>

#include "link/messages.h"
#include "match/roll.h"
#include "seat/computer_player.h"

using kestrabay::link::MessageKind;
using kestrabay::match::CoinState;
using kestrabay::match::MatchState;
using kestrabay::seat::ComputerOptions;
using kestrabay::seat::ComputerPlayer;

namespace {

struct Table {
    std::deque<int> dice;  // raw draws for the computer
    QStringList sent;
    std::unique_ptr<ComputerPlayer> player;

    explicit Table(bool speaks = true, int rematchAfterMs = -1, int turnStartMs = 0) {
        ComputerOptions options;
        options.paceMs = 0;
        options.turnStartMs = turnStartMs;
        options.seed = 99;
        options.speaks = speaks;
        options.rematchAfterMs = rematchAfterMs;
        options.drawRaw = [this] {
            const int raw = dice.empty() ? 1 : dice.front();
            if (!dice.empty()) {
                dice.pop_front();
            }
            return raw;
        };
        player = std::make_unique<ComputerPlayer>(options);
        QObject::connect(player.get(), &ComputerPlayer::send, [this](const std::string& m) {
            sent << QString::fromStdString(m);
        });
    }
    // Lets its timers run out.
    void settle() {
        for (int i = 0; i < 50 && player->waiting(); ++i) {
            QTest::qWait(1);
        }
    }
    QStringList tags() const {
        QStringList out;
        for (const QString& m : sent) {
            out << m.section(QLatin1Char('*'), 0, 0);
        }
        return out;
    }
    // The other side, player 1, hands the computer the turn at `state` by a fair move: its ship
    // stays put on a roll of 1.
    void receive(const MatchState& state) {
        MatchState before = state;
        before.currentPlayer = 1;
        player->setPosition(before);
        player->receive("<DICE>*1");
        player->receive(kestrabay::link::BuildData(
            state, kestrabay::link::TurnLine(state.currentPlayer), "12:00:00"));
        settle();
    }
    // The other side, player 1, stores its fifth coin: one lane from home with the last coin.
    void lose() {
        MatchState before;
        before.player1Space = 11;
        for (int island = 0; island < kestrabay::match::kCoinIslandCount; ++island) {
            before.coinStates[kestrabay::match::CoinSlot(1, island)] =
                island < 4 ? CoinState::Stored : CoinState::Carried;
        }
        player->setPosition(before);
        player->receive("<DICE>*1");
        player->receive("<LOSER!>");
    }
};

MatchState TurnOf(int player) {
    MatchState state;
    state.currentPlayer = static_cast<std::int16_t>(player);
    return state;
}

}  // namespace

class ComputerPlayerTest : public QObject {
    Q_OBJECT
private slots:
    // The host greets, rolls and moves; the joiner greets and waits for the state.
    void firstTurnBySeat_data() {
        QTest::addColumn<bool>("asHost");
        QTest::addColumn<QStringList>("tags");
        QTest::newRow("host") << true << QStringList{"<TXTMSG>", "<DICE>", "<DATA>"};
        // Its words wait for its turn.
        QTest::newRow("joiner") << false << QStringList{};
    }
    void firstTurnBySeat() {
        QFETCH(bool, asHost);
        QFETCH(QStringList, tags);
        Table table;
        table.dice = {3};
        table.player->begin(asHost);
        table.settle();
        QCOMPARE(table.tags(), tags);
        QVERIFY(!asHost || table.sent[0].startsWith("<TXTMSG>*<Player1> Ahoy"));
        for (const QString& m : table.sent) {
            QVERIFY2(kestrabay::link::IsWellFormedMessage(m.toStdString()), qPrintable(m));
        }
    }

    // Shut in on its island, it loses a number roll and sends "<BLCK>"; a skull moves the
    // pirate.
    void shutInLosesANumberButNotTheSkull_data() {
        QTest::addColumn<int>("raw");
        QTest::addColumn<QStringList>("tags");
        QTest::newRow("a 2") << 2 << QStringList{"<DICE>", "<BLCK>"};
        QTest::newRow("the skull") << 4 << QStringList{"<DICE>", "<DATA>"};
    }
    void shutInLosesANumberButNotTheSkull() {
        QFETCH(int, raw);
        QFETCH(QStringList, tags);
        Table table(false);
        table.player->begin(false);
        table.settle();
        MatchState state = TurnOf(2);
        state.player2Space = 2;  // Orcades, whose entrance the pirate holds
        state.pirateSpace = kestrabay::match::Space(2).entrance;
        table.dice = {raw};
        table.receive(state);
        QCOMPARE(table.tags(), tags);
        QVERIFY(table.player->match().State().currentPlayer == 1);
    }

    // Its words come in its own turn, one line a turn at most: the greeting, a taunt when its
    // pirate robs the other ship, an answer to the chat.
    void oneLineATurnAtMost() {
        Table table;
        table.player->begin(false);
        table.settle();
        QVERIFY(table.sent.isEmpty());
        // Player 1 carries a coin on a water space beside the pirate: a skull robs it. The
        // greeting takes this turn's line, so no taunt.
        MatchState state = TurnOf(2);
        for (const kestrabay::match::SpaceId next : kestrabay::match::Neighbours(10)) {
            if (kestrabay::match::IsWater(next) && next != kestrabay::match::kSaseno) {
                state.player1Space = next;
            }
        }
        state.coinStates[kestrabay::match::CoinSlot(1, 0)] = CoinState::Carried;
        table.dice = {4};
        table.receive(state);
        QCOMPARE(table.tags(), (QStringList{"<TXTMSG>", "<DICE>", "<DATA>"}));
        QVERIFY(table.sent[0].startsWith("<TXTMSG>*<Player2> Ahoy"));
        QCOMPARE(table.player->match().State().pirateSpace, state.player1Space);
        // Next turn, the same raid with the taunt.
        table.sent.clear();
        state.pirateSpace = 10;
        table.dice = {4};
        table.receive(state);
        QCOMPARE(table.tags(), (QStringList{"<DICE>", "<TXTMSG>", "<DATA>"}));
        QVERIFY(table.sent[1].startsWith("<TXTMSG>*<Player2> Har har!"));
        // A flood of chat gets one answer at most, in its next turn.
        table.sent.clear();
        for (int i = 0; i < 10; ++i) {
            table.player->receive("<TXTMSG>*<Player1> arr");
        }
        table.settle();
        QVERIFY(table.sent.isEmpty());
        table.dice = {1};
        table.receive(TurnOf(2));
        QVERIFY(table.tags().count("<TXTMSG>") <= 1);
        for (const QString& m : table.sent) {
            QVERIFY2(kestrabay::link::IsWellFormedMessage(m.toStdString()), qPrintable(m));
            QVERIFY(!m.startsWith("<TXTMSG>") || !m.mid(9).contains('*'));
        }
    }

    // After a game over it makes no move, whatever arrives, until a rematch.
    void noMoveBetweenMatches() {
        Table table(false);
        table.player->begin(false);
        table.settle();
        table.lose();
        QVERIFY(table.player->betweenMatches());
        QCOMPARE(table.player->matchesEnded(), 1);
        table.receive(TurnOf(2));
        table.player->receive("<BLCK>");
        table.settle();
        QVERIFY(table.sent.isEmpty());
    }

    // The rematch goes as it goes between two people: the asker begins; when both ask at once
    // the host does (here the other side).
    void rematches_data() {
        QTest::addColumn<bool>("computerAsks");
        QTest::addColumn<bool>("peerAsks");
        QTest::addColumn<int>("seat");  // the computer's in the new match
        QTest::newRow("the other side asks") << false << true << 2;
        QTest::newRow("the computer asks") << true << false << 1;
        QTest::newRow("both at once") << true << true << 2;
    }
    void rematches() {
        QFETCH(bool, computerAsks);
        QFETCH(bool, peerAsks);
        QFETCH(int, seat);
        // When both ask, its own first turn must not come before the other request crosses it.
        Table table(false, computerAsks ? 0 : -1, computerAsks && peerAsks ? 60000 : 0);
        table.player->begin(false);
        table.settle();
        table.lose();
        // The winner's fresh board follows its defeat notice.
        table.player->receive(kestrabay::link::BuildData(MatchState{}, "x", "12:00:00"));
        table.settle();
        QCOMPARE(table.tags().value(0), computerAsks ? QString("<REMATCH>") : QString());
        if (peerAsks) {
            table.player->receive("<REMATCH>");
        }
        table.settle();
        QVERIFY(!table.player->betweenMatches());
        QCOMPARE(table.player->match().LocalPlayer(), seat);
        QCOMPARE(table.tags().contains("<DICE>"), seat == 1);
    }

    // Nothing it does not understand makes it move or answer.
    void ignoresWhatNoPeerSends() {
        Table table(false);
        table.player->begin(false);
        table.settle();
        for (const char* text : {"", "<DICE>*9", "<DATA>*1*2", "hello", "<BLCKX>", "<TXTMSG>"}) {
            table.player->receive(text);
        }
        table.settle();
        QVERIFY(table.sent.isEmpty());
        QCOMPARE(table.player->match().State(), MatchState{});
    }
};

QTEST_GUILESS_MAIN(ComputerPlayerTest)
#include "computer_player_test.moc"

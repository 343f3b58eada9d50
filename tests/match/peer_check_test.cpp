// The check of the other copy's messages against the rules: each row is a short exchange, from a
// position, seen from this copy's seat, with the fault each message should be called out for.
#include <QtTest>

#include <optional>
#include <string>
#include <vector>

#include "match/board.h"
#include "match/match.h"
#include "match/peer_check.h"
#include "match/roll.h"
#include "match/targets.h"

using namespace kestrabay::match;
using Kind = PeerFault::Kind;

namespace {

// One message from the peer and the verdict expected for it. When fault is empty the message must
// pass. act is compared with verdict.act. from and to are compared only when either is nonzero, so
// 0 means "not checked".
struct Step {
    enum class Message { Dice, Data, Blocked, Loser } message;
    std::string face;     // Dice
    Position received{};  // Data
    std::optional<Kind> fault;
    bool act = true;
    SpaceId from = 0, to = 0;  // checked when set
};

// A whole exchange fed to a single PeerCheck in order. state and local set up the Match, and
// localBusy is passed to every OnDice call.
struct Exchange {
    MatchState state;
    int local = 1;
    bool localBusy = false;
    std::vector<Step> steps;
};

Step Dice(std::string face, std::optional<Kind> fault = {}) {
    return {Step::Message::Dice, std::move(face), {}, fault};
}
Step Data(const Position& received, std::optional<Kind> fault = {}, SpaceId from = 0,
          SpaceId to = 0) {
    return {Step::Message::Data, {}, received, fault, true, from, to};
}
Step Blocked(std::optional<Kind> fault = {}) {
    return {Step::Message::Blocked, {}, {}, fault};
}
// act is the negation of fault: an accepted defeat notice is acted on, a refused one is not.
Step Loser(std::optional<Kind> fault = {}) {
    return {Step::Message::Loser, {}, {}, fault, !fault};
}

// Player 2 to move, four coins home and the fifth carried, one roll from Saseno.
std::pair<MatchState, int> OneRollFromVictory() {
    // Starts from the opening position and only edits it, so every field not set here keeps its
    // starting value.
    Position position = StartingPosition();
    position.currentPlayer = 2;
    // Island 0's coin is the only one left to bring home, so only the carried coin reaching Saseno
    // can decide the win.
    for (int island = 0; island < kCoinIslandCount; ++island) {
        position.coinStates[std::size_t(CoinSlot(2, island))] =
            island == 0 ? CoinState::Carried : CoinState::Stored;
    }
    // Scans ships in space order and faces below kSkull and returns the first state and face for
    // which CanWin holds for player 2. Saseno and the pirate's space are skipped as ship spaces.
    // If no pair qualifies, a value-initialised pair comes back.
    for (SpaceId ship = 1; ship <= kSpaceCount; ++ship) {
        position.player2Space = ship;
        for (int face = 1; face < kSkull; ++face) {
            if (ship != kSaseno && ship != position.pirateSpace && CanWin(position, 2, face)) {
                return {StateOf(position), face};
            }
        }
    }
    return {};
}

}  // namespace

Q_DECLARE_METATYPE(Exchange)

class PeerCheckTest : public QObject {
    Q_OBJECT
private slots:
    void exchanges_data() {
        QTest::addColumn<Exchange>("exchange");
        MatchState start;
        // The peer's default space stays untouched, and the ShipSailed rows below expect it to be
        // kSaseno.
        MatchState peerToMove;  // this copy is player 1 and has moved; player 2 rolls
        peerToMove.currentPlayer = 2;
        peerToMove.player1Space = ShipTargets(kSaseno, 1)[0];
        const Position before = PositionOf(peerToMove);
        // The first legal outcome for player 2 on a 2. Several rows copy it and change one field,
        // so that field is the only departure from a legal move.
        const Position fair = TurnOutcomes(before, 2, 2)[0].after;

        QTest::newRow("fair roll and move")
            << Exchange{peerToMove, 1, false, {Dice("2"), Data(fair)}};
        QTest::newRow("a roll of 4 is the skull") << Exchange{
            peerToMove, 1, false, {Dice("4"), Data(TurnOutcomes(before, 2, kSkull)[0].after)}};
        // fair is reachable on a 2 but claimed after a 1, so the ship is reported as sailing from
        // kSaseno to fair.player2Space.
        QTest::newRow("ship sailed too far")
            << Exchange{peerToMove,
                        1,
                        false,
                        {Dice("1"), Data(fair, Kind::ShipSailed, kSaseno, fair.player2Space)}};
        Position lisianski = before;
        lisianski.player2Space = 19;
        // The turn is handed back as it should be, leaving the unreachable ship space as the only
        // fault.
        lisianski.currentPlayer = 1;
        QTest::newRow("Saseno to Lisianski on a 1") << Exchange{
            peerToMove, 1, false, {Dice("1"), Data(lisianski, Kind::ShipSailed, kSaseno, 19)}};
        Position pirate = before;
        pirate.pirateSpace = PirateTargets(before.pirateSpace)[0];
        // The pirate moves on a 3, which the row name marks as not the skull, while the turn is
        // handed over correctly.
        pirate.currentPlayer = 1;
        QTest::newRow("pirate without the skull") << Exchange{
            peerToMove,
            1,
            false,
            {Dice("3"), Data(pirate, Kind::PirateSailed, before.pirateSpace, pirate.pirateSpace)}};
        Position mine = fair;
        mine.player1Space = kSaseno;
        QTest::newRow("moved this copy's ship") << Exchange{
            peerToMove,
            1,
            false,
            {Dice("2"), Data(mine, Kind::OtherShipMoved, before.player1Space, kSaseno)}};
        Position coins = fair;
        // Marks one coin slot as stored that the fair move could not have stored.
        coins.coinStates[1] = CoinState::Stored;
        QTest::newRow("coins from nowhere")
            << Exchange{peerToMove, 1, false, {Dice("2"), Data(coins, Kind::CoinsWrong)}};
        Position kept = fair;
        kept.currentPlayer = 2;
        QTest::newRow("turn kept")
            << Exchange{peerToMove, 1, false, {Dice("2"), Data(kept, Kind::TurnKept)}};
        QTest::newRow("moved without a roll")
            << Exchange{peerToMove, 1, false, {Data(fair, Kind::MovedUnrolled)}};
        QTest::newRow("rolled in this copy's turn")
            << Exchange{start, 1, false, {Dice("2", Kind::RolledOutOfTurn)}};
        QTest::newRow("rolled while this copy moves")
            << Exchange{peerToMove, 1, true, {Dice("2", Kind::RolledOutOfTurn)}};
        QTest::newRow("rolled twice")
            << Exchange{peerToMove, 1, false, {Dice("2"), Dice("3", Kind::RolledOutOfTurn)}};
        // Faces are read from text. "12" checks that a longer string is refused rather than read
        // by its first digit.
        QTest::newRow("no such face")
            << Exchange{peerToMove, 1, false, {Dice("7", Kind::NoSuchFace)}};
        QTest::newRow("face of two digits")
            << Exchange{peerToMove, 1, false, {Dice("12", Kind::NoSuchFace)}};

        // Player 2 sits on space 1 with the pirate on that island's entrance, so a normal face
        // leaves no move. On the skull the row below expects NotBlocked, so being shut in does not
        // excuse a skull turn.
        MatchState shutIn = peerToMove;
        shutIn.player2Space = 1;  // Malvinas
        shutIn.pirateSpace = Space(1).entrance;
        QTest::newRow("blocked in") << Exchange{shutIn, 1, false, {Dice("3"), Blocked()}};
        QTest::newRow("blocked in, but the way is clear")
            << Exchange{peerToMove, 1, false, {Dice("3"), Blocked(Kind::NotBlocked)}};
        QTest::newRow("blocked in without a roll")
            << Exchange{shutIn, 1, false, {Blocked(Kind::MovedUnrolled)}};
        QTest::newRow("blocked in on the skull")
            << Exchange{shutIn, 1, false, {Dice("4"), Blocked(Kind::NotBlocked)}};

        // The starting state as the winner's closing message, and at the start of a match.
        const auto [nearWin, winFace] = OneRollFromVictory();
        // A single digit character; this holds because OneRollFromVictory only returns faces below
        // kSkull.
        const std::string winDie(1, char('0' + winFace));
        // The Loser step applies nothing to the Match, so the starting position is judged against
        // the pre-victory state. PeerCheck itself must remember the accepted victory for this Data
        // to pass.
        QTest::newRow("victory, then the starting state")
            << Exchange{nearWin, 1, false, {Dice(winDie), Loser(), Data(StartingPosition())}};
        // Uses a face other than winFace: 2 when winFace is 1, otherwise 1.
        QTest::newRow("victory on a face that cannot win") << Exchange{
            nearWin, 1, false, {Dice(winFace == 1 ? "2" : "1"), Loser(Kind::NoVictory)}};
        QTest::newRow("bare defeat notice before any move")
            << Exchange{start, 2, false, {Loser(Kind::NoVictory)}};
        QTest::newRow("defeat notice, then the real move")
            << Exchange{peerToMove, 1, false, {Dice("2"), Loser(Kind::NoVictory), Data(fair)}};
        QTest::newRow("starting state at a rematch, as player 1")
            << Exchange{start, 1, false, {Data(StartingPosition())}};
        QTest::newRow("starting state at a rematch, as player 2")
            << Exchange{start, 2, false, {Data(StartingPosition())}};
        QTest::newRow("starting state in the middle of a match")
            << Exchange{peerToMove, 1, false, {Data(StartingPosition(), Kind::MovedUnrolled)}};
        // A refused defeat notice does not open the reset. The roll is still pending, so the
        // starting position is judged as a move and called ShipSailed.
        QTest::newRow("starting state after a refused defeat notice")
            << Exchange{nearWin,
                        1,
                        false,
                        {Dice(winFace == 1 ? "2" : "1"), Loser(Kind::NoVictory),
                         Data(StartingPosition(), Kind::ShipSailed)}};
    }

    void exchanges() {
        QFETCH(Exchange, exchange);
        QVERIFY(!exchange.steps.empty());
        // Match supplies the state each check sees. PeerCheck is shared across all steps so it can
        // remember rolls and notices between them.
        Match match;
        match.SetLocalPlayer(exchange.local);
        match.SetState(exchange.state);
        PeerCheck check;
        // Every expected fault must be attributed to the peer's seat, never to this copy.
        const int peer = exchange.local == 1 ? 2 : 1;
        for (std::size_t i = 0; i < exchange.steps.size(); ++i) {
            const Step& step = exchange.steps[i];
            PeerVerdict verdict;
            switch (step.message) {
                case Step::Message::Dice:
                    verdict =
                        check.OnDice(match.State(), exchange.local, exchange.localBusy, step.face);
                    break;
                case Step::Message::Data: {
                    verdict = check.OnData(match.State(), exchange.local, step.received);
                    // The received state is applied even when a fault was expected, so each later
                    // step is checked against what the peer claimed.
                    match.ApplyState(step.received, {});
                    break;
                }
                case Step::Message::Blocked:
                    verdict = check.OnBlocked(match.State(), exchange.local);
                    match.ApplyBlocked();
                    break;
                case Step::Message::Loser:
                    verdict = check.OnLoser(match.State(), exchange.local);
                    break;
            }
            // Labels failures with the step index, since one row holds several steps.
            const QByteArray where = QByteArray("step ") + QByteArray::number(qulonglong(i));
            QVERIFY2(verdict.fault.has_value() == step.fault.has_value(), where);
            QVERIFY2(verdict.act == step.act, where);
            if (step.fault) {
                QVERIFY2(verdict.fault->kind == *step.fault, where);
                QCOMPARE(verdict.fault->player, peer);
                if (step.from != 0 || step.to != 0) {
                    QCOMPARE(verdict.fault->from, step.from);
                    QCOMPARE(verdict.fault->to, step.to);
                }
            }
        }
    }

    // Every fair outcome of every face from a spread of positions passes; the same state after
    // any other face that cannot give it is called out.
    void everyFairOutcomePasses() {
        // A default MatchState is reused and overwritten on each pass. Only ship, pirate and turn
        // are set, so coins stay at their starting states.
        MatchState state;
        long checked = 0;
        for (SpaceId ship = 1; ship <= kSpaceCount; ++ship) {
            for (SpaceId pirate : {SpaceId(3), kPirateStart, SpaceId(16)}) {
                // Pirate candidates that are not water, or that share the ship's space, are
                // skipped.
                if (!IsWater(pirate) || ship == pirate) {
                    continue;
                }
                state.player2Space = ship;
                state.pirateSpace = pirate;
                state.currentPlayer = 2;
                for (int face = 1; face <= kSkull; ++face) {
                    for (const Outcome& outcome : TurnOutcomes(state, 2, face)) {
                        // Blocked and winning outcomes are skipped; the exchange rows above cover
                        // them through Blocked and Loser messages.
                        if (outcome.kind == OutcomeKind::Blocked || outcome.win) {
                            continue;
                        }
                        for (int said = 1; said <= kSkull; ++said) {
                            // A fresh PeerCheck for each claimed face, so no roll carries over
                            // between checks.
                            PeerCheck check;
                            // This copy is player 1 and not busy while player 2 is to move, so the
                            // roll itself is always in turn.
                            check.OnDice(state, 1, false, std::string(1, char('0' + said)));
                            const PeerVerdict verdict = check.OnData(state, 1, outcome.after);
                            const bool fair =
                                CanBeDataOutcome(PositionOf(state), 2, said, outcome.after);
                            QCOMPARE(!verdict.fault.has_value(), fair);
                            // The face that produced the outcome must always count as fair for it.
                            QVERIFY(said != face || fair);
                            ++checked;
                        }
                    }
                }
            }
        }
        // Guards against the filters above leaving the loops with almost nothing to check.
        QVERIFY(checked > 100);
    }
};

QTEST_MAIN(PeerCheckTest)
#include "peer_check_test.moc"

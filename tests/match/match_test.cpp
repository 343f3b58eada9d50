// The match model: whose turn it is, who gets the die, what a roll offers and sends, how a move
// ends, what a received state changes, who won and who plays first in a rematch.
#include <QtTest>

#include <algorithm>

#include "match/match.h"
#include "match/roll.h"
#include "match/targets.h"

using namespace kestrabay::match;

Q_DECLARE_METATYPE(Status)
Q_DECLARE_METATYPE(RematchRole)

namespace {

constexpr CoinState I = CoinState::OnIsland;
constexpr CoinState C = CoinState::Carried;
constexpr CoinState S = CoinState::Stored;

// A match where `player`, this copy, has the die on the given position.
Match ToRoll(int player, const MatchState& position) {
    Match m;
    m.SetLocalPlayer(player);
    MatchState state = position;
    state.currentPlayer = static_cast<std::int16_t>(player);
    m.SetState(state);
    m.StartTurn();
    return m;
}

MatchState At(SpaceId ship1, SpaceId ship2, SpaceId pirate) {
    MatchState state;
    state.player1Space = ship1;
    state.player2Space = ship2;
    state.pirateSpace = pirate;
    return state;
}

std::vector<Outgoing::Kind> Kinds(const Effects& effects) {
    std::vector<Outgoing::Kind> kinds;
    for (const Outgoing& out : effects.send) kinds.push_back(out.kind);
    return kinds;
}

}  // namespace

class MatchTest : public QObject {
    Q_OBJECT
private slots:
    void turnStartGivesTheDieToThePlayerToMove() {
        for (int local : {1, 2}) {
            Match m;
            m.SetLocalPlayer(local);
            QVERIFY(!m.DieEnabled());
            QVERIFY(!m.TurnStarted());
            const Effects e = m.StartTurn();
            QCOMPARE(m.DieEnabled(), local == 1);
            QVERIFY(m.TurnStarted());
            QVERIFY(e.statusChanged && e.send.empty());
            QCOMPARE(m.CurrentStatus(), Status{Status::TurnStart{1}});
        }
    }

    // The roll in two halves: the face goes out at once, the outcome after the pause. The
    // blockade is judged on the roller's own ship, whatever the other ship's position.
    void resolveRoll_data() {
        QTest::addColumn<int>("roller");
        QTest::addColumn<int>("raw");
        QTest::addColumn<int>("ship1");
        QTest::addColumn<int>("ship2");
        QTest::addColumn<int>("pirate");
        QTest::addColumn<Status>("status");
        QTest::addColumn<bool>("offer");
        QTest::addColumn<bool>("blocked");
        const Status blocked{Status::BlockedIn{}};
        QTest::newRow("2 from Saseno")
            << 1 << 2 << 12 << 12 << 10 << Status{Status::Rolled{1, 2}} << true << false;
        QTest::newRow("player 2 rolls 3")
            << 2 << 3 << 12 << 5 << 10 << Status{Status::Rolled{2, 3}} << true << false;
        QTest::newRow("raw 7 is a 2")
            << 2 << 7 << 12 << 5 << 10 << Status{Status::Rolled{2, 2}} << true << false;
        QTest::newRow("both shut in on Saseno")
            << 1 << 7 << 12 << 12 << 11 << blocked << false << true;
        QTest::newRow("player 1 shut in, player 2 at sea")
            << 1 << 1 << 12 << 5 << 11 << blocked << false << true;
        QTest::newRow("player 2 shut in on Botella, player 1 on Saseno")
            << 2 << 2 << 12 << 18 << 14 << blocked << false << true;
        QTest::newRow("player 1 free, player 2 shut in on Saseno")
            << 1 << 3 << 5 << 12 << 11 << Status{Status::Rolled{1, 3}} << true << false;
        QTest::newRow("player 2 free, player 1 shut in on Pamodus")
            << 2 << 1 << 8 << 13 << 9 << Status{Status::Rolled{2, 1}} << true << false;
        QTest::newRow("skull while shut in")
            << 2 << 4 << 12 << 18 << 14 << Status{Status::Rolled{2, kSkull}} << true << false;
    }
    void resolveRoll() {
        QFETCH(int, roller);
        QFETCH(int, raw);
        QFETCH(int, ship1);
        QFETCH(int, ship2);
        QFETCH(int, pirate);
        QFETCH(bool, offer);
        QFETCH(bool, blocked);
        Match m = ToRoll(roller, At(SpaceId(ship1), SpaceId(ship2), SpaceId(pirate)));
        QVERIFY(m.DieEnabled());

        const Effects begun = m.BeginRoll(raw);
        QCOMPARE(begun.send, (std::vector<Outgoing>{{Outgoing::Kind::Dice, MapDieValue(raw)}}));
        QVERIFY(m.Rolling());
        QVERIFY(!m.DieEnabled());
        QCOMPARE(m.State().movingPirate, MapDieValue(raw) == kSkull);
        QVERIFY(m.Offered().empty());
        // A second click while the roll is under way does nothing.
        QVERIFY(m.BeginRoll(raw).send.empty());

        const Effects e = m.ResolveRoll();
        QVERIFY(!m.Rolling());
        QTEST(m.CurrentStatus(), "status");
        QCOMPARE(m.Offering(), offer);
        QCOMPARE(e.offerChanged, offer);
        QCOMPARE(!m.Offered().empty(), offer);
        QCOMPARE(Kinds(e),
                 blocked ? std::vector{Outgoing::Kind::Blocked} : std::vector<Outgoing::Kind>{});
        QVERIFY(!m.State().blockedIn);
        // The turn passes at the roll.
        QCOMPARE(int(m.State().currentPlayer), roller == 1 ? 2 : 1);
        QVERIFY(!m.DieEnabled());
        QVERIFY(m.ResolveRoll().send.empty());
    }

    // The offer is the table row of the die for the roller's ship, or the pirate's after a skull.
    void offeredSpacesFollowTheRoll() {
        Match ship = ToRoll(2, At(12, 13, 16));
        ship.BeginRoll(3);
        ship.ResolveRoll();
        QVERIFY(std::ranges::equal(ship.Offered(), ShipTargets(13, 3)));
        Match pirate = ToRoll(2, At(12, 13, 16));
        pirate.BeginRoll(4);
        pirate.ResolveRoll();
        QVERIFY(std::ranges::equal(pirate.Offered(), PirateTargets(16)));
    }

    // A move ends the offer: the spaces stop taking clicks, a second click moves nothing.
    void moveEndsTheOffer() {
        Match m = ToRoll(1, At(12, 12, 10));
        m.BeginRoll(3);
        m.ResolveRoll();
        QVERIFY(m.IsOffered(6) && m.IsOffered(7));
        const Effects moved = m.ClickSpace(6);
        QVERIFY(moved.offerChanged);
        QVERIFY(!m.Offering());
        QVERIFY(m.Offered().empty());
        QCOMPARE(int(m.State().player1Space), 6);
        const MatchState after = m.State();
        const Effects again = m.ClickSpace(7);
        QVERIFY(again.send.empty());
        QCOMPARE(m.State(), after);
    }

    void clickOutsideTheOfferIsIgnored() {
        Match m = ToRoll(1, At(12, 12, 10));
        QVERIFY(m.ClickSpace(12).send.empty());  // no roll yet
        m.BeginRoll(1);
        m.ResolveRoll();
        const MatchState before = m.State();
        const Effects e = m.ClickSpace(5);
        QVERIFY(e.send.empty() && !e.refused);
        QCOMPARE(m.State(), before);
        QVERIFY(m.Offering());
    }

    // A refused move keeps the offer and changes nothing; the box names the refusal and space.
    void refusedMoveKeepsTheOffer() {
        Match m = ToRoll(1, At(5, 12, 10));
        m.BeginRoll(1);
        m.ResolveRoll();
        const MatchState before = m.State();
        const Effects e = m.ClickSpace(10);
        QCOMPARE(e.refused, (std::optional<RefusedMove>{{Refusal::PirateOnSpace, 10}}));
        QVERIFY(e.send.empty());
        QCOMPARE(m.State(), before);
        QVERIFY(m.IsOffered(10));
        QVERIFY(!m.ClickSpace(4).send.empty());
    }

    // The end of a move settles a raid and sends the state with the next player's status.
    void endOfMoveSendsTheSettledState() {
        MatchState position = At(5, 6, 10);
        position.coinStates[CoinSlot(2, 0)] = C;
        position.coinStates[CoinSlot(1, 1)] = C;
        Match m = ToRoll(1, position);
        m.BeginRoll(4);
        m.ResolveRoll();
        const Effects e = m.ClickSpace(6);  // the pirate onto player 2's ship
        QCOMPARE(e.send.size(), std::size_t{1});
        const Outgoing& out = e.send[0];
        QCOMPARE(out.kind, Outgoing::Kind::State);
        QCOMPARE(out.state, m.State());
        QCOMPARE(out.status, Status{Status::TurnOf{2}});
        QCOMPARE(m.CurrentStatus(), out.status);
        QCOMPARE(m.State().coinStates[CoinSlot(2, 0)], I);
        QCOMPARE(m.State().coinStates[CoinSlot(1, 1)], C);
        QCOMPARE(int(m.State().pirateSpace), 6);
    }

    // The fifth coin home: the match is over, the defeat notice and then the starting state go
    // out, and nothing more is taken.
    void fifthCoinWins() {
        MatchState position = At(12, 11, 10);
        for (int i = 0; i < 4; ++i) position.coinStates[CoinSlot(2, i)] = S;
        position.coinStates[CoinSlot(2, 4)] = C;
        Match m = ToRoll(2, position);
        m.BeginRoll(1);
        m.ResolveRoll();
        const Effects e = m.ClickSpace(kSaseno);
        QVERIFY(e.victory && !e.defeat);
        QVERIFY(m.Over());
        QCOMPARE(StoredCount(m.State(), 2), 5);
        QCOMPARE(Kinds(e), (std::vector{Outgoing::Kind::Loser, Outgoing::Kind::State}));
        QCOMPARE(e.send[1].state, MatchState{});
        QCOMPARE(e.send[1].status, Status{Status::TurnOf{1}});
        QVERIFY(!m.DieEnabled());
        QVERIFY(m.ApplyBlocked().send.empty());
        QVERIFY(!m.DieEnabled());
    }

    void defeatEndsTheMatch() {
        Match m = ToRoll(1, MatchState{});
        const Effects e = m.Lose();
        QVERIFY(e.defeat && !e.victory);
        QVERIFY(m.Over());
        QVERIFY(!m.DieEnabled());
    }

    // A received state is taken as it is and hands over the die; a raid the sender left
    // unsettled is settled on arrival, player 1's ship tested first.
    void receivedState() {
        Match m;
        m.SetLocalPlayer(2);
        Position snap;
        snap.player1Space = 5;
        snap.player2Space = 12;
        snap.pirateSpace = 10;
        snap.currentPlayer = 2;
        const std::string status = "It's player 2's turn.  Roll the dice.";
        snap.coinStates = {S, C, I, I, C, S, I, C, I, I};
        Effects e = m.ApplyState(snap, status);
        QVERIFY(e.boardChanged && e.robbed == (std::array<int, 2>{}));
        QVERIFY(m.DieEnabled());
        QCOMPARE(m.CurrentStatus(), Status{Status::FromPeer{status}});
        QCOMPARE(int(m.State().player1Space), 5);
        QCOMPARE(m.State().coinStates, snap.coinStates);
        QCOMPARE(m.Marks(), MarksOf(snap.coinStates, 2));

        snap.player2Space = 10;  // onto the pirate, still carrying Orcades and Botella
        e = m.ApplyState(snap, status);
        QCOMPARE(e.robbed, (std::array<int, 2>{0, 2}));
        QCOMPARE(m.State().coinStates, (CoinStates{S, I, I, I, C, S, I, I, I, I}));
        QVERIFY(m.DieEnabled());

        snap.player1Space = 10;  // both ships on the pirate: both robbed, stored coins stay
        e = m.ApplyState(snap, status);
        QCOMPARE(e.robbed, (std::array<int, 2>{1, 2}));
        QCOMPARE(m.State().coinStates, (CoinStates{S, I, I, I, I, S, I, I, I, I}));
    }

    void opponentNotices() {
        for (int local : {1, 2}) {
            Match m;
            m.SetLocalPlayer(local);
            MatchState state;
            state.blockedIn = true;
            state.currentPlayer = static_cast<std::int16_t>(local == 1 ? 2 : 1);
            m.SetState(state);
            m.ApplyBlocked();
            QCOMPARE(int(m.State().currentPlayer), local);
            QVERIFY(!m.State().blockedIn);
            QVERIFY(m.DieEnabled());
            QCOMPARE(m.CurrentStatus(), Status{Status::OpponentBlocked{local == 1 ? 2 : 1}});
        }
        Match m;
        m.ApplyDice("4");
        QCOMPARE(m.CurrentStatus(), Status{Status::OpponentRolled{"4"}});
        QVERIFY(!m.DieEnabled());
    }

    void rematchSeats_data() {
        QTest::addColumn<RematchRole>("role");
        QTest::addColumn<bool>("host");
        QTest::addColumn<int>("seat");
        QTest::newRow("asked, host") << RematchRole::Asked << true << 1;
        QTest::newRow("asked, joiner") << RematchRole::Asked << false << 1;
        QTest::newRow("answered, host") << RematchRole::Answered << true << 2;
        QTest::newRow("answered, joiner") << RematchRole::Answered << false << 2;
        QTest::newRow("crossed, host") << RematchRole::Crossed << true << 1;
        QTest::newRow("crossed, joiner") << RematchRole::Crossed << false << 2;
    }
    void rematchSeats() {
        QFETCH(RematchRole, role);
        QFETCH(bool, host);
        QFETCH(int, seat);
        Match m;
        if (role == RematchRole::Crossed) {
            m.StartTurn();  // the asker's first turn came before the peer's request
        }
        const Effects e = m.Rematch(role, host);
        QCOMPARE(m.LocalPlayer(), seat);
        QCOMPARE(m.DieEnabled(), role == RematchRole::Crossed && seat == 1);
        QCOMPARE(Kinds(e), role == RematchRole::Asked ? std::vector{Outgoing::Kind::Rematch}
                                                      : std::vector<Outgoing::Kind>{});
        QCOMPARE(e.turnTimerRestarts, role == RematchRole::Asked);
        QCOMPARE(Match::ConnectionSeat(host), host ? 1 : 2);
    }
};

QTEST_APPLESS_MAIN(MatchTest)
#include "match_test.moc"

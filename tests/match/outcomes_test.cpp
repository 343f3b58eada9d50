// The outcomes of a turn against the click rules, hand-picked cases of the move rules, and the
// check of a received state against them.
#include <QtTest>

#include <random>
#include <string_view>

#include "match/match.h"
#include "match/moves.h"
#include "match/outcomes.h"
#include "match/raids.h"
#include "match/roll.h"
#include "match/targets.h"

#include "../support/positions.h"

using namespace kestrabay::match;

// Declared so that Position and OutcomeKind can serve as QTest data columns.
Q_DECLARE_METATYPE(Position)
Q_DECLARE_METATYPE(OutcomeKind)

namespace {

using testing_positions::Pos;


// Returns the first outcome ending on `to`, or nullptr when the list has none; the tests read
// nullptr as "not listed".
const Outcome* OutcomeTo(const OutcomeList& outcomes, SpaceId to) {
    for (const Outcome& outcome : outcomes) {
        if (outcome.to == to) {
            return &outcome;
        }
    }
    return nullptr;
}

// Counts of what the random play went through, checked at the end so that blocked rolls, wins and
// raids were actually reached.
struct Coverage {
    long states = 0, blocked = 0, refused = 0, wins = 0, raids = 0, pirateMoves = 0;
};

// The roller's copy of the match after the die showed `face` (the raw draws 1..4 give the faces
// 1..4): the turn started, the roll begun and resolved.
Match RolledMatch(const MatchState& start, int face) {
    Match match;
    // Seating this copy as the current player lets StartTurn hand it the die, which the roll after
    // it needs.
    match.SetLocalPlayer(start.currentPlayer);
    match.SetState(start);
    match.StartTurn();
    match.BeginRoll(face);
    // Resolving passes the turn and either builds the offer or, on a blockade, leaves none.
    match.ResolveRoll();
    return match;
}

// A click on an offered space by the match model. Returns the refusal, or the state the move
// left (the state sent, or for the winning move the state before the fresh match's).
struct Click {
    bool refused = false;
    bool victory = false;
    // Whether the roll moved the pirate, read before the click rather than from the state the
    // click leaves.
    bool pirateMoved = false;
    MatchState after;
};

Click ClickOn(const Match& rolled, SpaceId target) {
    // A copy, so the one rolled match can be clicked once for each offered target.
    Match match = rolled;
    const bool pirate = match.State().movingPirate;
    const Effects effects = match.ClickSpace(target);
    Click click;
    click.refused = effects.refused.has_value();
    click.victory = effects.victory;
    click.pirateMoved = pirate;
    // By default the state the click left; a sent State replaces it, except on victory, where the
    // sent state is the fresh match's and the won position is what the model still holds.
    click.after = match.State();
    for (const Outgoing& out : effects.send) {
        if (out.kind == Outgoing::Kind::State && !effects.victory) {
            click.after = out.state;
        }
    }
    return click;
}

// What the roller's copy does with `face` by the match model's click rules, compared with
// TurnOutcomes.
void CompareWithClicks(const MatchState& start, int face, Coverage& coverage) {
    // Outcomes are asked for the player whose turn it is, the same player RolledMatch seats as
    // this copy.
    const int mover = start.currentPlayer;
    const OutcomeList outcomes = TurnOutcomes(start, mover, face);
    const Match rolled = RolledMatch(start, face);

    // No offer after the roll means a blockade: the outcomes must then be a single Blocked entry
    // whose position is the handed-over state, with no win.
    if (!rolled.Offering()) {
        ++coverage.blocked;
        QCOMPARE(outcomes.size(), 1);
        QCOMPARE(outcomes[0].kind, OutcomeKind::Blocked);
        QCOMPARE(outcomes[0].after, PositionOf(rolled.State()));
        QVERIFY(!outcomes[0].win);
        return;
    }

    int accepted = 0;
    // Every offered target is clicked on its own copy; a refused click must have no outcome, an
    // accepted one an outcome of the same kind, position and win.
    for (const SpaceId target : rolled.Offered()) {
        const Click click = ClickOn(rolled, target);
        const Outcome* outcome = OutcomeTo(outcomes, target);
        if (click.refused) {
            ++coverage.refused;
            QVERIFY2(outcome == nullptr, "a refused target is listed");
            continue;
        }
        ++accepted;
        QVERIFY2(outcome != nullptr, "an allowed target is missing");
        // The kind follows the roll, not the target: a skull's clicks are pirate moves, all others
        // ship moves.
        QCOMPARE(outcome->kind, click.pirateMoved ? OutcomeKind::PirateMove : OutcomeKind::ShipMove);
        QCOMPARE(outcome->after, PositionOf(click.after));
        QCOMPARE(outcome->win, click.victory);
        coverage.wins += outcome->win ? 1 : 0;
        // A move counts as a raid when either ship lost any coins.
        coverage.raids += outcome->robbed[0] + outcome->robbed[1] > 0 ? 1 : 0;
        coverage.pirateMoves += outcome->kind == OutcomeKind::PirateMove ? 1 : 0;
    }
    // Outcomes match accepted targets one for one, so the list holds nothing beyond the offered
    // spaces that were accepted.
    QCOMPARE(outcomes.size(), accepted);
}

}  // namespace

class OutcomesTest : public QObject {
    Q_OBJECT
private slots:
    // Random matches played by the click rules; at every state, every face and every offered
    // target is compared with the outcomes.
    void sameAsTheClickRules() {
        // A fixed seed replays the same matches on every run, so a failure logged below can be
        // reproduced.
        std::mt19937 random(20261213);
        Coverage coverage;
        for (int match = 0; match < 400; ++match) {
            MatchState state;
            // A match ends on a win or after 600 turns; each starts from the default MatchState.
            for (int turn = 0; turn < 600; ++turn) {
                ++coverage.states;
                // All faces are compared at every state reached, not only the face this turn goes
                // on to roll.
                for (int face = 1; face <= kSkull; ++face) {
                    CompareWithClicks(state, face, coverage);
                    // The first failure stops the whole test and logs where it happened, so later
                    // comparisons do not bury it.
                    if (QTest::currentTestFailed()) {
                        qWarning("match %d turn %d face %d", match, turn, face);
                        return;
                    }
                }
                // Move on by the click rules; pick-ups and stores are preferred half of the
                // time so that matches reach their end.
                const int mover = state.currentPlayer;
                // Raw draws 1..8 go through the same die mapping the match uses, so faces come as
                // the match would roll them; raw 7, for one, gives a 2.
                const int face = MapDieValue(static_cast<int>(random() % 8) + 1);
                const Match rolled = RolledMatch(state, face);
                // A blocked roll leaves no move to pick; its handed-over state is the next turn's
                // start.
                if (!rolled.Offering()) {
                    state = rolled.State();
                    continue;
                }
                const auto targets = rolled.Offered();
                Click click;
                bool found = false;
                // On half of the turns the first pick prefers, among offered spaces, the last one
                // holding the mover's own coin still on its island, or Saseno; skull rolls move
                // the pirate and skip this.
                const bool greedy = random() % 2 == 0;
                // Up to 64 picks, each random after the first, until one is accepted; found stays
                // false if all are refused.
                for (int attempt = 0; attempt < 64 && !found; ++attempt) {
                    SpaceId target = targets[random() % targets.size()];
                    if (greedy && attempt == 0 && face != kSkull) {
                        for (const SpaceId t : targets) {
                            const int island = CoinIslandIndex(t);
                            // Spaces without a coin island give a negative index and count as
                            // Stored, so the greedy pick passes them over unless they are Saseno.
                            const CoinState own = island >= 0
                                                      ? state.coinStates[static_cast<std::size_t>(
                                                            CoinSlot(mover, island))]
                                                      : CoinState::Stored;
                            if (own == CoinState::OnIsland || t == kSaseno) {
                                target = t;
                            }
                        }
                    }
                    click = ClickOn(rolled, target);
                    found = !click.refused;
                }
                QVERIFY(found);
                // A win ends this match; the loop goes on with the next one from a fresh state.
                if (click.victory) {
                    break;
                }
                state = click.after;
            }
        }
        qInfo(
            "%ld states, %ld blocked rolls, %ld refused targets, %ld wins, %ld raids, %ld "
            "pirate moves",
            coverage.states, coverage.blocked, coverage.refused, coverage.wins, coverage.raids,
            coverage.pirateMoves);
        // Random play must have reached at least one blocked roll, win and raid, or the comparison
        // says nothing about them.
        QVERIFY(coverage.blocked > 0);
        QVERIFY(coverage.wins > 0);
        QVERIFY(coverage.raids > 0);
    }

    // Each row names a position, a face and a target; listed says whether TurnOutcomes offers that
    // target, and kind, after and win matter only when it does, which is why unlisted rows carry
    // Position{}.
    void handPicked_data() {
        QTest::addColumn<Position>("before");
        QTest::addColumn<int>("face");
        QTest::addColumn<int>("to");
        QTest::addColumn<bool>("listed");
        QTest::addColumn<OutcomeKind>("kind");
        QTest::addColumn<Position>("after");
        QTest::addColumn<bool>("win");
        const auto ship = OutcomeKind::ShipMove;
        const auto pirate = OutcomeKind::PirateMove;
        const auto blocked = OutcomeKind::Blocked;

        // Going by the row names, Pos takes ship 1, ship 2, pirate and the player to move: here
        // player 1's ship on 3 rolls a 2 past the pirate on 4 to reach 5, and the turn passes to
        // player 2.
        QTest::newRow("a ship passes the pirate on its way")
            << Pos(3, 12, 4, 1) << 2 << 5 << true << ship << Pos(5, 12, 4, 2) << false;
        QTest::newRow("a ship never lands on the pirate")
            << Pos(3, 12, 4, 1) << 2 << 4 << false << ship << Position{} << false;
        QTest::newRow("Malvinas is shut while the pirate holds 4")
            << Pos(3, 12, 4, 1) << 2 << 1 << false << ship << Position{} << false;
        QTest::newRow("the pirate on 11 keeps a ship from Saseno")
            << Pos(7, 12, 11, 1) << 2 << 12 << false << ship << Position{} << false;
        QTest::newRow("staying put is a move")
            << Pos(7, 12, 10, 1) << 1 << 7 << true << ship << Pos(7, 12, 10, 2) << false;
        QTest::newRow("a ship on the pirate's space cannot stay")
            << Pos(9, 12, 9, 1) << 1 << 9 << false << ship << Position{} << false;
        QTest::newRow("a ship ends on the other ship: nothing happens")
            << Pos(5, 6, 10, 1, "2211111111") << 1 << 6 << true << ship
            << Pos(6, 6, 10, 2, "2211111111") << false;
        QTest::newRow("only the mover's own coin is picked up")
            << Pos(6, 12, 10, 1) << 1 << 2 << true << ship << Pos(2, 12, 10, 2, "2111111111")
            << false;
        QTest::newRow("player 2 picks up player 2's coin")
            << Pos(12, 6, 10, 2) << 1 << 2 << true << ship << Pos(12, 2, 10, 1, "1211111111")
            << false;
        QTest::newRow("a stored coin stays stored on its island")
            << Pos(6, 12, 10, 1, "3111111111") << 1 << 2 << true << ship
            << Pos(2, 12, 10, 2, "3111111111") << false;
        QTest::newRow("Saseno with nothing carried stores nothing")
            << Pos(11, 12, 10, 1) << 1 << 12 << true << ship << Pos(12, 12, 10, 2) << false;
        QTest::newRow("Saseno stores carried coins, the opponent's stay")
            << Pos(11, 12, 10, 1, "2211111111") << 1 << 12 << true << ship
            << Pos(12, 12, 10, 2, "3211111111") << false;
        QTest::newRow("the last three coins at once win")
            << Pos(11, 12, 10, 1, "3131212121") << 1 << 12 << true << ship
            << Pos(12, 12, 10, 2, "3131313131") << true;
        QTest::newRow("player 2 wins with its fifth coin")
            << Pos(12, 17, 10, 2, "1313131312") << 2 << 12 << true << ship
            << Pos(12, 12, 10, 1, "1313131313") << true;
        QTest::newRow("the pirate on both ships robs both, stored coins stay")
            << Pos(5, 5, 10, 1, "2232111111") << kSkull << 5 << true << pirate
            << Pos(5, 5, 5, 2, "1131111111") << false;
        QTest::newRow("the pirate on a ship that carries nothing")
            << Pos(5, 12, 10, 1) << kSkull << 5 << true << pirate << Pos(5, 12, 5, 2) << false;
        QTest::newRow("the pirate robs its own mover's ship")
            << Pos(5, 12, 10, 1, "2111211111") << kSkull << 5 << true << pirate
            << Pos(5, 12, 5, 2, "1111111111") << false;
        QTest::newRow("the pirate robs the opponent alone")
            << Pos(12, 5, 10, 1, "2221111111") << kSkull << 5 << true << pirate
            << Pos(12, 5, 5, 2, "2121111111") << false;
        QTest::newRow("the pirate may stay")
            << Pos(12, 12, 10, 1) << kSkull << 10 << true << pirate << Pos(12, 12, 10, 2) << false;
        QTest::newRow("the pirate from 16 cannot reach 7")
            << Pos(12, 12, 16, 1) << kSkull << 7 << false << pirate << Position{} << false;
        // A blockade is listed under the mover's own space with the board unchanged except for the
        // turn passing, from 1 to 2 here.
        QTest::newRow("a ship shut in on Saseno loses its roll")
            << Pos(12, 7, 11, 1) << 2 << 12 << true << blocked << Pos(12, 7, 11, 2) << false;
        QTest::newRow("a ship shut in on Lisianski loses its roll")
            << Pos(12, 19, 16, 2, "1111111112") << 3 << 19 << true << blocked
            << Pos(12, 19, 16, 1, "1111111112") << false;
        // A skull is never a blockade: even shut in, the mover may send the pirate off to 5.
        QTest::newRow("a ship shut in may still move the pirate away")
            << Pos(12, 7, 11, 1) << kSkull << 5 << true << pirate << Pos(12, 7, 5, 2) << false;
    }

    void handPicked() {
        QFETCH(Position, before);
        QFETCH(int, face);
        QFETCH(int, to);
        QFETCH(bool, listed);
        QFETCH(OutcomeKind, kind);
        QFETCH(Position, after);
        QFETCH(bool, win);

        // The mover is the position's current player, so each row's own turn is what TurnOutcomes
        // is asked about.
        const int mover = before.currentPlayer;
        const OutcomeList outcomes = TurnOutcomes(before, mover, face);
        const Outcome* outcome = OutcomeTo(outcomes, static_cast<SpaceId>(to));
        QCOMPARE(outcome != nullptr, listed);
        if (!listed) {
            return;
        }
        QCOMPARE(outcome->kind, kind);
        QCOMPARE(outcome->after, after);
        QCOMPARE(outcome->win, win);
        // A blockade is the whole list: no other move sits beside it.
        if (kind == OutcomeKind::Blocked) {
            QCOMPARE(outcomes.size(), 1);
        }
        // The same list comes from a full MatchState.
        const OutcomeList fromState = TurnOutcomes(StateOf(before), mover, face);
        QCOMPARE(fromState.size(), outcomes.size());
    }

    // A received "<DATA>" held against what the sender's roll allows; face 0 when its die never
    // arrived.
    void receivedState_data() {
        // Rows cover what a sender may not do: keep the turn, move the opponent's ship, pick up
        // the opponent's coin, skip a raid, unstore a coin, send a win or a blockade as a state,
        // or land the pirate on an island.
        QTest::addColumn<Position>("before");
        QTest::addColumn<int>("face");
        QTest::addColumn<Position>("received");
        QTest::addColumn<bool>("legal");

        QTest::newRow("a fair move") << Pos(12, 12, 10, 1) << 1 << Pos(11, 12, 10, 2) << true;
        QTest::newRow("from Saseno to Lisianski on a 1")
            << Pos(12, 12, 10, 1) << 1 << Pos(19, 12, 10, 2, "1111111121") << false;
        QTest::newRow("from Saseno to Lisianski on any face")
            << Pos(12, 12, 10, 1) << 0 << Pos(19, 12, 10, 2, "1111111121") << false;
        QTest::newRow("a 2's target after a 1")
            << Pos(12, 12, 10, 1) << 1 << Pos(7, 12, 10, 2) << false;
        // With the face unknown, any face's targets pass, so a 2's target is accepted here though
        // a 1 refuses it.
        QTest::newRow("a 2's target, face unknown")
            << Pos(12, 12, 10, 1) << 0 << Pos(7, 12, 10, 2) << true;
        QTest::newRow("the turn kept") << Pos(12, 12, 10, 1) << 1 << Pos(11, 12, 10, 1) << false;
        QTest::newRow("the opponent's ship moved")
            << Pos(12, 12, 10, 1) << 1 << Pos(12, 11, 10, 2) << false;
        QTest::newRow("the opponent's coin picked up")
            << Pos(6, 12, 10, 1) << 1 << Pos(2, 12, 10, 2, "2211111111") << false;
        QTest::newRow("the raid left out")
            << Pos(12, 5, 10, 1, "1211111111") << kSkull << Pos(12, 5, 5, 2, "1211111111") << false;
        QTest::newRow("the raid made")
            << Pos(12, 5, 10, 1, "1211111111") << kSkull << Pos(12, 5, 5, 2) << true;
        QTest::newRow("a stored coin taken back")
            << Pos(5, 12, 10, 1, "3111111111") << kSkull << Pos(5, 12, 5, 2) << false;
        QTest::newRow("the winning arrival is not sent as a state")
            << Pos(11, 12, 10, 1, "3131313121") << 1 << Pos(12, 12, 10, 2, "3131313131") << false;
        QTest::newRow("a shut-in ship's hand-over is no state")
            << Pos(12, 7, 11, 1) << 1 << Pos(12, 7, 11, 2) << false;
        // A skull whose pirate stayed leaves the board as it was with only the turn passed, and
        // that is a legal state, unlike the blockade's hand-over above.
        QTest::newRow("the same board after a pirate that stayed")
            << Pos(12, 7, 11, 1) << kSkull << Pos(12, 7, 11, 2) << true;
        QTest::newRow("a shut-in ship sailing out")
            << Pos(12, 7, 11, 1) << 0 << Pos(7, 7, 11, 2) << false;
        QTest::newRow("a pirate landing on an island")
            << Pos(12, 12, 10, 1) << kSkull << Pos(12, 12, 1, 2) << false;
    }

    void receivedState() {
        QFETCH(Position, before);
        QFETCH(int, face);
        QFETCH(Position, received);
        QFETCH(bool, legal);
        const int mover = before.currentPlayer;
        if (face == 0) {
            QCOMPARE(CanBeDataOutcomeOfAnyFace(before, mover, received), legal);
        } else {
            QCOMPARE(CanBeDataOutcome(before, mover, face, received), legal);
            // Whatever one face allows, the unknown face allows too.
            if (legal) {
                QVERIFY(CanBeDataOutcomeOfAnyFace(before, mover, received));
            }
        }
    }

    // "<BLCK>" and "<LOSER!>" after a roll.
    void blockedAndWin_data() {
        // A blockade needs the mover's own ship shut in and a face other than the skull; a win
        // needs the fifth coin carried and Saseno reachable with that face.
        QTest::addColumn<Position>("before");
        QTest::addColumn<int>("face");
        QTest::addColumn<bool>("blocked");
        QTest::addColumn<bool>("win");

        QTest::newRow("shut in on Saseno, a 3") << Pos(12, 7, 11, 1) << 3 << true << false;
        QTest::newRow("shut in on Saseno, the skull")
            << Pos(12, 7, 11, 1) << kSkull << false << false;
        QTest::newRow("on Saseno, the pirate elsewhere") << Pos(12, 7, 4, 1) << 1 << false << false;
        QTest::newRow("on an island's entrance, not on the island")
            << Pos(11, 7, 11, 1) << 1 << false << false;
        QTest::newRow("the opponent shut in, not the mover")
            << Pos(7, 12, 11, 1) << 1 << false << false;
        QTest::newRow("the fifth coin within reach")
            << Pos(11, 12, 10, 1, "3131313121") << 1 << false << true;
        QTest::newRow("the fifth coin out of reach of a 1")
            << Pos(7, 12, 10, 1, "3131313121") << 1 << false << false;
        QTest::newRow("the fifth coin within reach of a 2")
            << Pos(7, 12, 10, 1, "3131313121") << 2 << false << true;
        // Even with the fifth coin aboard and a 2 that would reach Saseno from 7, the pirate on 11
        // shuts Saseno, so there is no win.
        QTest::newRow("Saseno shut with the fifth coin aboard")
            << Pos(7, 12, 11, 1, "3131313121") << 2 << false << false;
        QTest::newRow("four stored, the fifth still on its island")
            << Pos(11, 12, 10, 1, "3131313111") << 1 << false << false;
    }

    void blockedAndWin() {
        QFETCH(Position, before);
        QFETCH(int, face);
        QFETCH(bool, blocked);
        QFETCH(bool, win);
        const int mover = before.currentPlayer;
        QCOMPARE(CanBeBlocked(before, mover, face), blocked);
        QCOMPARE(CanWin(before, mover, face), win);
        // Whatever one face wins, CanWinWithAnyFace must report as a win too.
        if (win) {
            QVERIFY(CanWinWithAnyFace(before, mover));
        }
    }

    void nothingForAMoverOrFaceOutOfRange() {
        // Movers outside 1..2 and faces outside 1..4 give no outcomes, even on the default
        // position.
        QVERIFY(TurnOutcomes(Position{}, 0, 1).empty());
        QVERIFY(TurnOutcomes(Position{}, 3, 1).empty());
        QVERIFY(TurnOutcomes(Position{}, 1, 0).empty());
        QVERIFY(TurnOutcomes(Position{}, 1, 5).empty());
    }
};

QTEST_APPLESS_MAIN(OutcomesTest)
#include "outcomes_test.moc"

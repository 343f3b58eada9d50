// The coach's figures on positions whose answer is plain.
#include <QtTest>

#include "ai/coach.h"
#include "match/roll.h"

#include "../support/positions.h"

using namespace kestrabay;
using match::Position;
using testing_positions::Pos;

class CoachTest : public QObject {
    Q_OBJECT
private slots:
    // The gauge: both chances add up to one; the start favours the first roller a little; the
    // last coin one lane from home against a rival who has everything still to fetch is all
    // but won, and the same race for the rival is all but lost.
    void gaugeOnKnownPositions() {
        const ai::Coach coach(1);
        for (const Position& position : {Position{}, Pos(11, 12, 3, 1, "2131313131"),
                                         Pos(12, 11, 3, 2, "1213131313")}) {
            QCOMPARE(coach.Chance(position, 1) + coach.Chance(position, 2), 1.0);
        }
        QVERIFY(coach.Chance(Position{}, 1) > 0.5 && coach.Chance(Position{}, 1) < 0.6);
        QVERIFY(coach.Chance(Pos(11, 12, 3, 1, "2131313131"), 1) > 0.95);
        QVERIFY(coach.Chance(Pos(12, 11, 3, 2, "1213131313"), 1) < 0.05);
    }

    // Four coins home, the fifth aboard on 7, a 2 rolled: Saseno wins. The rival is as far
    // along, one lane from home. Staying on 7 instead is the turn the coach names, with the
    // winning move as the best and most of the chance as the loss.
    void theMissedWinIsTheWorstTurn() {
        ai::Coach coach(1);
        const Position before = Pos(7, 11, 13, 1, "2233333333");
        Position stayed = before;
        stayed.currentPlayer = 2;
        coach.NoteMove(before, 2, stayed);
        const auto worst = coach.WorstTurns(3);
        QCOMPARE(static_cast<int>(worst.size()), 1);
        QCOMPARE(worst[0].turn, 1);
        QCOMPARE(worst[0].face, 2);
        QCOMPARE(worst[0].chosen.to, match::SpaceId(7));
        QCOMPARE(worst[0].best.to, match::kSaseno);
        QVERIFY(worst[0].best.win);
        QCOMPARE(worst[0].bestChance, 1.0);
        QVERIFY(worst[0].chosenChance > 0.0 && worst[0].chosenChance < 0.5);
        QCOMPARE(worst[0].Loss(), 1.0 - worst[0].chosenChance);
    }

    // The best move costs nothing and is not listed; the other player's moves and a new match
    // leave the list alone or empty; turns are counted over the coached player's moves.
    void onlyTheCoachedPlayersLossesCount() {
        ai::Coach coach(1);
        const Position before = Pos(7, 11, 13, 1, "2233333333");
        const match::OutcomeList outcomes = match::TurnOutcomes(before, 1, 2);
        const match::Outcome* home = nullptr;
        for (const match::Outcome& outcome : outcomes) {
            if (outcome.to == 11) {
                home = &outcome;  // one lane short: not the best, but close
            }
        }
        QVERIFY(home != nullptr);
        // The other player's move (player 2 on 11 rolling a 1 to 17) is not the coached one's.
        const Position theirs = Pos(7, 11, 13, 2, "2233333333");
        const Position theirsAfter = Pos(7, 17, 13, 1, "2233333333");
        coach.NoteMove(theirs, 1, theirsAfter);
        QVERIFY(coach.WorstTurns(5).empty());

        Position stayed = before;
        stayed.currentPlayer = 2;
        coach.NoteMove(before, 2, home->after);
        coach.NoteMove(before, 2, stayed);
        const auto worst = coach.WorstTurns(5, 0.0);
        QCOMPARE(static_cast<int>(worst.size()), 2);
        // Both miss the win; staying put (the second turn) misses it by more than 11 does.
        QCOMPARE(worst[0].turn, 2);
        QCOMPARE(worst[1].turn, 1);
        QVERIFY(worst[0].Loss() > worst[1].Loss());
        coach.Reset();
        QVERIFY(coach.WorstTurns(5, 0.0).empty());
    }
};

QTEST_APPLESS_MAIN(CoachTest)
#include "coach_test.moc"

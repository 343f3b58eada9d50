// The computer players: the die's chances, the race tables and the choices each level makes in
// situations where the right move is plain.
#include <QtTest>

#include <random>
#include <set>
#include <string_view>

#include "ai/policy.h"
#include "match/roll.h"

#include "../support/positions.h"

using namespace kestrabay;
using match::kSkull;
using match::Position;
using match::SpaceId;

Q_DECLARE_METATYPE(Position)
Q_DECLARE_METATYPE(ai::Level)

namespace {

using testing_positions::Pos;


// Turns until one side stores its fifth coin, with dice from `diceSeed`; 0 if `cap` turns pass
// first. Both seats are fresh players of one kind.
template <typename Player>
int PlayerAgainstItself(std::uint64_t diceSeed, int cap, Player first, Player second) {
    Player seats[] = {std::move(first), std::move(second)};
    std::mt19937_64 dice(diceSeed);
    std::uniform_real_distribution<double> uniform(0.0, 1.0);
    Position position;
    for (int turn = 1; turn <= cap; ++turn) {
        const int mover = position.currentPlayer;
        const int face = match::MapDieValue(match::RawDraw(uniform(dice)));
        const match::OutcomeList outcomes = match::TurnOutcomes(position, mover, face);
        const int chosen =
            outcomes.size() > 1 ? seats[mover - 1].Choose(position, mover, face, outcomes) : 0;
        if (outcomes[chosen].win) {
            return turn;
        }
        position = outcomes[chosen].after;
    }
    return 0;
}

// The Hard before the race table, both seats with the same weights.
int HardAgainstHard(std::uint64_t diceSeed, int cap, ai::HardWeights weights = {}) {
    return PlayerAgainstItself(diceSeed, cap, ai::HardOnePolicy(3, weights),
                               ai::HardOnePolicy(3, weights));
}

// Longer than any Hard against Hard match seen in 400 seeded ones (182 turns).
constexpr int kHardMatchBound = 400;

}  // namespace

class PolicyTest : public QObject {
    Q_OBJECT
private slots:
    void faceChancesFollowTheRawDraw() {
        const auto& faces = ai::FaceProbabilities();
        QCOMPARE(faces[1], 3.0 / 8);
        QCOMPARE(faces[2], 3.0 / 8);
        QCOMPARE(faces[3], 1.0 / 8);
        QCOMPARE(faces[kSkull], 1.0 / 8);
    }

    void expectedTurnsByHand() {
        // From Saseno every number reaches 11; a skull turn moves no ship.
        QVERIFY(qFuzzyCompare(ai::ExpectedTurns(12, 11), 8.0 / 7));
        // From 11 every number reaches 7; from Saseno a 1 only gets to 11 (or stays).
        QVERIFY(qFuzzyCompare(ai::ExpectedTurns(11, 7), 8.0 / 7));
        QVERIFY(qFuzzyCompare(ai::ExpectedTurns(12, 7), 80.0 / 49));
        QCOMPARE(ai::ExpectedTurns(5, 5), 0.0);
    }

    // The best plan never pays for a detour: no stop on the way makes a trip shorter.
    void expectedTurnsKeepTheTriangle() {
        for (SpaceId a = 1; a <= match::kSpaceCount; ++a) {
            for (SpaceId b = 1; b <= match::kSpaceCount; ++b) {
                QVERIFY(ai::ExpectedTurns(a, b) >= ai::LaneDistance(a, b) / 3.0 * (8.0 / 7) - 1e-9);
                for (SpaceId c = 1; c <= match::kSpaceCount; ++c) {
                    QVERIFY(ai::ExpectedTurns(a, b) <=
                            ai::ExpectedTurns(a, c) + ai::ExpectedTurns(c, b) + 1e-9);
                }
            }
        }
    }

    void raceTurns() {
        QCOMPARE(ai::RaceTurns(Pos(12, 12, 10, 1, "3131313131"), 1), 0.0);
        // One coin left on Botella: there and back.
        QVERIFY(qFuzzyCompare(ai::RaceTurns(Pos(12, 12, 10, 1, "3131311131"), 1),
                              ai::ExpectedTurns(12, 18) + ai::ExpectedTurns(18, 12)));
        // Carrying the last coin: only the way home.
        QVERIFY(qFuzzyCompare(ai::RaceTurns(Pos(7, 12, 10, 1, "3131313121"), 1),
                              ai::ExpectedTurns(7, 12)));
        // A coin aboard is a shorter race than the same coin still lying on its island.
        QVERIFY(ai::RaceTurns(Pos(6, 12, 10, 1, "2111111111"), 1) <
                ai::RaceTurns(Pos(6, 12, 10, 1, "1111111111"), 1));
    }

    // Every level returns a legal index on positions met in random play.
    void choicesAreLegal() {
        std::mt19937_64 random(5);
        std::unique_ptr<ai::Policy> policies[] = {ai::MakePolicy(ai::Level::Easy, 1),
                                                  ai::MakePolicy(ai::Level::Normal, 1),
                                                  ai::MakePolicy(ai::Level::Hard, 1)};
        for (int game = 0; game < 6; ++game) {
            Position position;
            for (int turn = 0; turn < 150; ++turn) {
                const int mover = position.currentPlayer;
                const int face = match::MapDieValue(static_cast<int>(random() % 8) + 1);
                const match::OutcomeList outcomes = match::TurnOutcomes(position, mover, face);
                QVERIFY(!outcomes.empty());
                int chosen = 0;
                for (auto& policy : policies) {
                    chosen = policy->Choose(position, mover, face, outcomes);
                    QVERIFY(chosen >= 0 && chosen < outcomes.size());
                }
                chosen = static_cast<int>(random() % static_cast<unsigned>(outcomes.size()));
                if (outcomes[chosen].win) {
                    break;
                }
                position = outcomes[chosen].after;
            }
        }
    }

    // Dice on which two Hard players used to hold each other in check for ever (one waiting on
    // its island with its cargo while the other was shut in on its own), and a few ordinary ones.
    void hardAgainstHardFinishes_data() {
        QTest::addColumn<quint64>("diceSeed");
        for (const quint64 seed : {5, 75, 77, 159, 184, 221, 1, 2, 3}) {
            QTest::addRow("dice %llu", static_cast<unsigned long long>(seed)) << seed;
        }
    }

    void hardAgainstHardFinishes() {
        QFETCH(quint64, diceSeed);
        QVERIFY2(HardAgainstHard(diceSeed, kHardMatchBound) > 0,
                 "hard-1: the match did not end within the bound");
        QVERIFY2(PlayerAgainstItself(diceSeed, kHardMatchBound, ai::HardPolicy(), ai::HardPolicy()) > 0,
                 "hard: the match did not end within the bound");
    }

    // The table above does hold a stall: without the cost of repeating a position, the first
    // of its dice still run past the bound.
    void hardStallsWithoutTheRepeatCost() {
        ai::HardWeights patient;
        patient.repeatPenalty = 0;
        QCOMPARE(HardAgainstHard(5, kHardMatchBound, patient), 0);
    }

    // Hard cuts its search short where a branch cannot change the choice; what it picks is still
    // an outcome with the highest chance by the full search.
    void hardPicksTheBestOfTheFullSearch() {
        std::mt19937_64 random(11);
        int compared = 0;
        for (int game = 0; game < 4; ++game) {
            Position position;
            for (int turn = 0; turn < 80; ++turn) {
                const int mover = position.currentPlayer;
                const int face = match::MapDieValue(static_cast<int>(random() % 8) + 1);
                const match::OutcomeList outcomes = match::TurnOutcomes(position, mover, face);
                if (outcomes.size() > 1) {
                    ai::HardPolicy hard;  // fresh: no repeats to charge
                    const int chosen = hard.Choose(position, mover, face, outcomes);
                    double best = 0;
                    for (const match::Outcome& outcome : outcomes) {
                        best = std::max(best, hard.OutcomeChance(outcome, mover));
                    }
                    QVERIFY(hard.OutcomeChance(outcomes[chosen], mover) >= best - 1e-9);
                    ++compared;
                }
                const int next = static_cast<int>(random() % static_cast<unsigned>(outcomes.size()));
                if (outcomes[next].win) {
                    break;
                }
                position = outcomes[next].after;
            }
        }
        QVERIFY(compared > 100);
    }

    void easyIsSeededAndReachesEveryOutcome() {
        const Position start;
        const match::OutcomeList outcomes = match::TurnOutcomes(start, 1, 3);  // six targets
        ai::EasyPolicy a(42), b(42), c(43);
        std::set<int> seen;
        bool differs = false;
        for (int i = 0; i < 500; ++i) {
            const int choice = a.Choose(start, 1, 3, outcomes);
            QCOMPARE(b.Choose(start, 1, 3, outcomes), choice);
            differs = differs || c.Choose(start, 1, 3, outcomes) != choice;
            seen.insert(choice);
        }
        QVERIFY(differs);
        QCOMPARE(static_cast<int>(seen.size()), outcomes.size());
    }

    // Situations with one plain best move. `to` is where the chosen token must go; `avoid`, when
    // set, where it must not.
    void plainChoices_data() {
        QTest::addColumn<ai::Level>("level");
        QTest::addColumn<Position>("before");
        QTest::addColumn<int>("face");
        QTest::addColumn<int>("to");
        QTest::addColumn<int>("avoid");

        for (const ai::Level level : {ai::Level::Normal, ai::Level::Hard}) {
            const char* name = level == ai::Level::Normal ? "normal" : "hard";
            QTest::addRow("%s stores the fifth coin", name)
                << level << Pos(7, 12, 10, 1, "3131313121") << 2 << 12 << 0;
            QTest::addRow("%s picks up the coin in reach", name)
                << level << Pos(4, 12, 10, 1, "3111213131") << 1 << 1 << 0;
            QTest::addRow("%s goes home with four coins aboard", name)
                << level << Pos(11, 15, 3, 1, "2121212131") << 1 << 12 << 0;
            QTest::addRow("%s robs a ship that carries three coins", name)
                << level << Pos(12, 5, 10, 1, "1212121111") << kSkull << 5 << 0;
            QTest::addRow("%s does not rob its own loaded ship", name)
                << level << Pos(5, 12, 10, 1, "2121211111") << kSkull << 0 << 5;
        }
        QTest::addRow("hard shuts the opponent in on Lisianski")
            << ai::Level::Hard << Pos(12, 19, 15, 1, "1212121112") << kSkull << 16 << 0;
        QTest::addRow("hard frees its own ship from Pamodus")
            << ai::Level::Hard << Pos(8, 12, 9, 1, "1111211111") << kSkull << 0 << 9;
        QTest::addRow("hard shuts a loaded opponent out of Saseno")
            << ai::Level::Hard << Pos(19, 7, 15, 1, "1212121212") << kSkull << 11 << 0;
    }

    void plainChoices() {
        QFETCH(ai::Level, level);
        QFETCH(Position, before);
        QFETCH(int, face);
        QFETCH(int, to);
        QFETCH(int, avoid);
        const int mover = before.currentPlayer;
        const match::OutcomeList outcomes = match::TurnOutcomes(before, mover, face);
        const auto policy = ai::MakePolicy(level, 1);
        const match::Outcome& chosen = outcomes[policy->Choose(before, mover, face, outcomes)];
        if (to != 0) {
            QCOMPARE(chosen.to, to);
        }
        if (avoid != 0) {
            QVERIFY(chosen.to != avoid);
        }
    }
};

QTEST_APPLESS_MAIN(PolicyTest)
#include "policy_test.moc"

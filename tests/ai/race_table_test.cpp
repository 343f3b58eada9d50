// The race table against cases worked by hand, and the win chance read from it.
#include <QtTest>

#include <cmath>

#include "ai/policy.h"
#include "ai/race_table.h"
#include "match/targets.h"

#include "../support/positions.h"

using namespace kestrabay;
using match::Position;
using testing_positions::Pos;

namespace {

// A table whose other side never turns the pirate against it: the pirate moves only by this
// side's own skull, which makes small cases solvable by hand.
const ai::RaceTable& PeacefulTable() {
    static const ai::RaceTable table(ai::RaceModel{0.0, 0.9, false});
    return table;
}

ai::Race Race(const ai::RaceTable& table, const Position& position, int player) {
    return table.Of(position, player);
}

bool Near(double a, double b, double tolerance = 1e-4) {
    return std::abs(a - b) <= tolerance * (1 + std::abs(b));
}

}  // namespace

class RaceTableTest : public QObject {
    Q_OBJECT
private slots:
    void coinCodeCountsEachIslandInBaseThree() {
        // Player 2's coins: Orcades carried, Malvinas stored, the rest on their islands.
        const Position position = Pos(12, 12, 10, 1, "1213111111");
        QCOMPARE(ai::CoinCode(position.coinStates, 2), 1 + 2 * 3);
        QCOMPARE(ai::CoinCode(position.coinStates, 1), 0);
        QCOMPARE(ai::CoinCode(Pos(12, 12, 10, 1, "3333333333").coinStates, 1), 242);
    }

    void everyCoinHomeIsNoRaceLeft() {
        const ai::Race race = Race(ai::RaceTable::Shared(), Pos(12, 5, 10, 1, "3131313131"), 1);
        QCOMPARE(race.mean, 0.0f);
        QCOMPARE(race.variance, 0.0f);
    }

    // One coin left, aboard on 11, the pirate far: every number brings it home, a skull (one in
    // eight) does not, so the turns are geometric with p = 7/8: mean 8/7, variance (1-p)/p^2.
    void lastCoinNextToHomeIsGeometric() {
        const Position position = Pos(11, 12, 3, 1, "3131313121");
        for (const bool rollsNext : {true, false}) {
            const ai::Race race =
                PeacefulTable().Lookup(11, ai::CoinCode(position.coinStates, 1), 3, rollsNext);
            QVERIFY2(Near(race.mean, 8.0 / 7), qPrintable(QString::number(race.mean)));
            QVERIFY2(Near(race.variance, 8.0 / 49), qPrintable(QString::number(race.variance)));
        }
    }

    // One coin left on Botella, the pirate out of the way: there and back, the two trips of the
    // pirate-free race.
    void lastCoinOnItsIslandIsTheTripThereAndBack() {
        const Position position = Pos(12, 12, 3, 1, "3131311131");
        const double expected = ai::ExpectedTurns(12, 18) + ai::ExpectedTurns(18, 12);
        QVERIFY2(Near(Race(PeacefulTable(), position, 1).mean, expected),
                 qPrintable(QString::number(Race(PeacefulTable(), position, 1).mean)));
    }

    // The pirate on Saseno's entrance with the ship at home: every number is lost (7 in 8), a
    // skull moves the pirate wherever it helps most. So T = 8 + min over the pirate's targets.
    void pirateOnTheEntranceShutsTheShipIn() {
        const Position shutIn = Pos(12, 12, 11, 1, "1131313131");  // Orcades still to fetch
        const int code = ai::CoinCode(shutIn.coinStates, 1);
        double best = 1e9;
        for (const match::SpaceId to : match::PirateTargets(11)) {
            if (to != 11) {
                best = std::min(best, double(PeacefulTable().Lookup(12, code, to, true).mean));
            }
        }
        QVERIFY2(Near(Race(PeacefulTable(), shutIn, 1).mean, 8 + best),
                 qPrintable(QString::number(Race(PeacefulTable(), shutIn, 1).mean)));
    }

    // The other side never aims the pirate at this one, but its skulls move it anywhere in
    // reach alike, one of the seven targets from 11 being 11 itself. Shut in at home, a turn
    // loses every number (7 in 8) and the own skull frees the ship (1 in 8); before the next
    // turn, the other side's skull (1 in 8) leaves the pirate on 11 one time in seven. So
    // v = 1 + 7/8 (50/56 v + 1/56 sum of v elsewhere) + 1/8 w(best target), and
    // v = 32/7 (1 + 7/8 M + 1/8 w) with M = 1/56 of that sum.
    void theOtherSidesSkullsSetAShutInShipFree() {
        static const ai::RaceTable wandering(ai::RaceModel{0.0, 0.9, true});
        const int code = ai::CoinCode(Pos(12, 12, 11, 1, "1131313131").coinStates, 1);
        double elsewhere = 0, best = 1e9;
        for (const match::SpaceId to : match::PirateTargets(11)) {
            if (to != 11) {
                elsewhere += wandering.Lookup(12, code, to, true).mean;
                best = std::min(best, double(wandering.Lookup(12, code, to, false).mean));
            }
        }
        const double expected = 32.0 / 7 * (1 + 7.0 / 8 * elsewhere / 56 + best / 8);
        const double shutIn = wandering.Lookup(12, code, 11, true).mean;
        QVERIFY2(Near(shutIn, expected),
                 qPrintable(QStringLiteral("%1 against %2").arg(shutIn).arg(expected)));
        // About four and a half turns of waiting instead of the eight for the own skull alone.
        double freed = 1e9;
        for (const match::SpaceId to : match::PirateTargets(11)) {
            if (to != 11) {
                freed = std::min(freed, double(wandering.Lookup(12, code, to, true).mean));
            }
        }
        QVERIFY2(shutIn - freed > 4 && shutIn - freed < 5.5,
                 qPrintable(QString::number(shutIn - freed)));
    }

    // With the other side's skulls in the model: what the pirate can do to a side costs it.
    void theHostilePirateCosts_data() {
        QTest::addColumn<Position>("worse");
        QTest::addColumn<Position>("better");
        // Orcades' coin still to fetch: the pirate on its entrance (6) or far off (13).
        QTest::addRow("entrance held")
            << Pos(7, 12, 6, 1, "1131313131") << Pos(7, 12, 13, 1, "1131313131");
        // Four coins aboard on 7: the pirate within reach (5) or not (13).
        QTest::addRow("cargo in reach")
            << Pos(7, 12, 5, 1, "2121212131") << Pos(7, 12, 13, 1, "2121212131");
        // Shut in on Pamodus with its coin aboard, or free on its entrance's neighbour.
        QTest::addRow("shut in") << Pos(8, 12, 9, 1, "3131213131")
                                 << Pos(8, 12, 13, 1, "3131213131");
        // The other side rolls first: one more chance for its skull.
        QTest::addRow("other side first")
            << Pos(7, 12, 5, 2, "2121212131") << Pos(7, 12, 5, 1, "2121212131");
    }

    void theHostilePirateCosts() {
        QFETCH(Position, worse);
        QFETCH(Position, better);
        const ai::RaceTable& table = ai::RaceTable::Shared();
        QVERIFY2(Race(table, worse, 1).mean > Race(table, better, 1).mean + 0.05,
                 qPrintable(QStringLiteral("%1 against %2")
                                .arg(Race(table, worse, 1).mean)
                                .arg(Race(table, better, 1).mean)));
    }

    void winChanceOfBothSidesAddsUp() {
        for (const Position& position :
             {Position{}, Pos(11, 19, 16, 2, "2121212131"), Pos(8, 7, 9, 1, "3232213131")}) {
            QVERIFY(Near(ai::WinChance(position, 1) + ai::WinChance(position, 2), 1.0, 1e-9));
        }
        // Equal races: the side that rolls first is ahead; far behind is nearly lost.
        QVERIFY(ai::WinChance(Position{}, 1) > 0.5);
        QVERIFY(ai::WinChance(Position{}, 1) < 0.6);
        QVERIFY(ai::WinChance(Pos(11, 12, 3, 1, "2131313131"), 1) > 0.95);
    }

    // Built at every start, kept for the program's life: it stays small.
    void tableIsSmall() { QVERIFY(ai::RaceTable::Shared().Bytes() < 5u << 20); }
};

QTEST_APPLESS_MAIN(RaceTableTest)
#include "race_table_test.moc"

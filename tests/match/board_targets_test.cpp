// The chart and the target tables, checked against the lanes they are meant to follow.
#include <QtTest>

#include <algorithm>
#include <deque>
#include <set>

#include "match/board.h"
#include "match/targets.h"

using namespace kestrabay::match;

namespace {

// Lane distances from `from`, optionally through water only (the pirate never crosses land).
std::array<int, kSpaceCount + 1> Distances(SpaceId from, bool waterOnly) {
    // Indexed by space id, so slot 0 is unused; -1 marks a space not yet reached, and the
    // breadth-first walk fills each reached space with its least number of lanes from `from`.
    std::array<int, kSpaceCount + 1> dist;
    dist.fill(-1);
    std::deque<SpaceId> queue{from};
    dist[from] = 0;
    while (!queue.empty()) {
        const SpaceId at = queue.front();
        queue.pop_front();
        for (const Lane& lane : Lanes()) {
            // Lanes are undirected, so either end may match; 0 means the lane does not touch `at`,
            // which works because space ids start at 1.
            const SpaceId next = lane.a == at ? lane.b : lane.b == at ? lane.a : 0;
            // Only the space stepped onto is checked for water, so a walk may start from land.
            if (next == 0 || dist[next] >= 0 || (waterOnly && !IsWater(next))) {
                continue;
            }
            dist[next] = dist[at] + 1;
            queue.push_back(next);
        }
    }
    return dist;
}

// A set ignores order, so rows are compared as sets of spaces.
std::set<int> ToSet(std::span<const SpaceId> spaces) {
    return {spaces.begin(), spaces.end()};
}

}  // namespace

class BoardTargetsTest : public QObject {
    Q_OBJECT
private slots:
    void lanesMatchNeighbourTable() {
        for (SpaceId s = 1; s <= kSpaceCount; ++s) {
            std::set<int> fromLanes;
            for (const Lane& lane : Lanes()) {
                if (lane.a == s)
                    fromLanes.insert(lane.b);
                if (lane.b == s)
                    fromLanes.insert(lane.a);
            }
            QCOMPARE(ToSet(Neighbours(s)), fromLanes);
            const std::size_t count = Neighbours(s).size();
            if (IsIsland(s)) {
                // An island's one lane leads to its entrance.
                QCOMPARE(count, std::size_t{1});
                QCOMPARE(Neighbours(s)[0], Space(s).entrance);
                QVERIFY(IsWater(Space(s).entrance));
            } else {
                QVERIFY(count == 2 || count == 3);
                int water = 0;
                for (SpaceId n : Neighbours(s)) water += IsWater(n) ? 1 : 0;
                QVERIFY(water >= 2);
            }
        }
    }

    // Every row holds the spaces within `die` lanes, except the two documented rows.
    void shipTargetsFollowLaneDistance() {
        // Every space and every ship die 1..3 is checked against plain lane distance.
        for (SpaceId from = 1; from <= kSpaceCount; ++from) {
            const auto dist = Distances(from, false);
            for (int die = 1; die <= 3; ++die) {
                std::set<int> expected;
                for (int s = 1; s <= kSpaceCount; ++s) {
                    if (dist[s] >= 0 && dist[s] <= die)
                        expected.insert(s);
                }
                // The two documented exceptions: from 6 a 3 does not reach 1, and from 13 a 3
                // leaves out 4 but reaches 1 and 5.
                if (from == 6 && die == 3) {
                    expected.erase(1);
                }
                if (from == 13 && die == 3) {
                    expected.erase(4);
                    expected.insert(1);
                    expected.insert(5);
                }
                QCOMPARE(ToSet(ShipTargets(from, die)), expected);
                // Distance 0 puts the starting space in every row, so each row must hold the space
                // the ship already occupies.
                QVERIFY(ToSet(ShipTargets(from, die)).count(from));
            }
        }
        // Dice outside 1..3 and space 0 have no row; from 12 a 1 reaches only 11 and 12 itself.
        QVERIFY(ShipTargets(12, 0).empty());
        QVERIFY(ShipTargets(12, 4).empty());
        QVERIFY(ShipTargets(0, 1).empty());
        QCOMPARE(ToSet(ShipTargets(12, 1)), (std::set<int>{11, 12}));
    }

    void pirateTargetsStayOnWater() {
        for (SpaceId from = 1; from <= kSpaceCount; ++from) {
            // Land spaces give the pirate nothing; from water, the row is the water within three
            // water-only lanes, except 7 from 16.
            if (!IsWater(from)) {
                QVERIFY(PirateTargets(from).empty());
                continue;
            }
            const auto dist = Distances(from, true);
            std::set<int> expected;
            for (int s = 1; s <= kSpaceCount; ++s) {
                if (IsWater(s) && dist[s] >= 0 && dist[s] <= 3)
                    expected.insert(s);
            }
            if (from == 16) {
                expected.erase(7);
            }
            QCOMPARE(ToSet(PirateTargets(from)), expected);
        }
    }

    void offeredTargetsFollowTheDie() {
        MatchState state;
        state.player2Space = 13;
        state.pirateSpace = 16;
        // dieValue selects the row: 3 gives the ship row for player 2's space 13, 4 the pirate's
        // row from 16, and 0 nothing.
        state.dieValue = 3;
        QCOMPARE(ToSet(OfferedTargets(state, 2)), ToSet(ShipTargets(13, 3)));
        state.dieValue = 4;
        QCOMPARE(ToSet(OfferedTargets(state, 2)), ToSet(PirateTargets(16)));
        state.dieValue = 0;
        QVERIFY(OfferedTargets(state, 2).empty());
    }
};

QTEST_APPLESS_MAIN(BoardTargetsTest)
#include "board_targets_test.moc"

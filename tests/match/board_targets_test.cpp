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
    std::array<int, kSpaceCount + 1> dist;
    dist.fill(-1);
    std::deque<SpaceId> queue{from};
    dist[from] = 0;
    while (!queue.empty()) {
        const SpaceId at = queue.front();
        queue.pop_front();
        for (const Lane& lane : Lanes()) {
            const SpaceId next = lane.a == at ? lane.b : lane.b == at ? lane.a : 0;
            if (next == 0 || dist[next] >= 0 || (waterOnly && !IsWater(next))) {
                continue;
            }
            dist[next] = dist[at] + 1;
            queue.push_back(next);
        }
    }
    return dist;
}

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
        for (SpaceId from = 1; from <= kSpaceCount; ++from) {
            const auto dist = Distances(from, false);
            for (int die = 1; die <= 3; ++die) {
                std::set<int> expected;
                for (int s = 1; s <= kSpaceCount; ++s) {
                    if (dist[s] >= 0 && dist[s] <= die)
                        expected.insert(s);
                }
                if (from == 6 && die == 3) {
                    expected.erase(1);
                }
                if (from == 13 && die == 3) {
                    expected.erase(4);
                    expected.insert(1);
                    expected.insert(5);
                }
                QCOMPARE(ToSet(ShipTargets(from, die)), expected);
                QVERIFY(ToSet(ShipTargets(from, die)).count(from));
            }
        }
        QVERIFY(ShipTargets(12, 0).empty());
        QVERIFY(ShipTargets(12, 4).empty());
        QVERIFY(ShipTargets(0, 1).empty());
        QCOMPARE(ToSet(ShipTargets(12, 1)), (std::set<int>{11, 12}));
    }

    void pirateTargetsStayOnWater() {
        for (SpaceId from = 1; from <= kSpaceCount; ++from) {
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

    void tokenPositionsFollowTheSpaces_data() {
        QTest::addColumn<int>("space");
        for (int s = 1; s <= kSpaceCount; ++s) QTest::addRow("space %d", s) << s;
    }
    void tokenPositionsFollowTheSpaces() {
        QFETCH(int, space);
        const Point p1 = *TokenPosition(Token::Player1, space);
        const Point p2 = *TokenPosition(Token::Player2, space);
        const Rect area = Space(static_cast<SpaceId>(space)).area;
        if (IsWater(space)) {
            // Player 1 stands on the space's left and bottom edges (tokens are 735 high),
            // player 2 120 twips further right and down; the pirate in player 1's column.
            QCOMPARE(p1.x, area.left);
            QCOMPARE(p1.y + 735, area.top + area.height);
            QCOMPARE(p2.x - p1.x, 120);
            QCOMPARE(p2.y - p1.y, 120);
            const Point pirate = *TokenPosition(Token::Pirate, space);
            QCOMPARE(pirate.x, p1.x);
            const bool middleRow = space == 9 || space == 10 || space == 11;
            QCOMPARE(area.top - pirate.y, middleRow ? 240 : 120);
        } else {
            QCOMPARE(TokenPosition(Token::Pirate, space), std::optional<Point>{});
            QCOMPARE(p2.x - p1.x, 240);
            QCOMPARE(p2.y - p1.y, space == kSaseno ? 240 : 140);
        }
    }

    void noPositionOffTheBoard() {
        for (int bad : {0, 20, -1}) {
            for (Token t : {Token::Player1, Token::Player2, Token::Pirate}) {
                QVERIFY(!TokenPosition(t, bad));
            }
        }
    }

    // From rest: yellow, red, yellow ... all in step; islands flip both strokes.
    void highlightBlinksAndClears() {
        MatchState state;
        state.dieValue = 1;  // ship on Saseno: offers 11 and 12
        Offer offer;
        TickTargets(offer, state, 1);
        QCOMPARE(offer.outline[12][0], OutlineColour::Yellow);
        QCOMPARE(offer.outline[12][1], OutlineColour::Yellow);
        QCOMPARE(offer.outline[11][0], OutlineColour::Yellow);
        QVERIFY(offer.enabled[11] && offer.enabled[12] && !offer.enabled[10]);
        TickTargets(offer, state, 1);
        QCOMPARE(offer.outline[12][1], OutlineColour::Red);
        QCOMPARE(offer.outline[11][0], OutlineColour::Red);
        TickTargets(offer, state, 1);
        QCOMPARE(offer.outline[11][0], OutlineColour::Yellow);
        ClearOffer(offer);
        QCOMPARE(offer, Offer{});
        TickTargets(offer, state, 1);
        QCOMPARE(offer.outline[11][0], OutlineColour::Yellow);
    }

    void tickChoosesShipOrPirateByDie() {
        MatchState state;
        state.player2Space = 13;
        state.pirateSpace = 16;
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

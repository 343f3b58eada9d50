// The die, the moves with their refusals, the coins, the raids and the coin marks.
#include <QtTest>

#include <array>

#include <set>

#include "match/moves.h"
#include "match/raids.h"
#include "match/roll.h"

using namespace kestrabay::match;

// Lets Refusal serve as a QTest data column.
Q_DECLARE_METATYPE(Refusal)

namespace {

constexpr CoinState I = CoinState::OnIsland;
constexpr CoinState C = CoinState::Carried;
constexpr CoinState S = CoinState::Stored;

// Island indices in coin order.
constexpr int kOrcades = 0, kMalvinas = 1, kPamodus = 2, kBotella = 3, kLisianski = 4;

// One seat's copy of a match. coin returns a reference into coinStates at CoinSlot, so tests set
// coins directly, and marks computes the marks for the local seat.
struct Copy {
    MatchState state;
    int local;
    explicit Copy(int localPlayer) : local(localPlayer) {}
    CoinState& coin(int player, int island) { return state.coinStates[CoinSlot(player, island)]; }
    CoinMarks marks() const { return MarksOf(state.coinStates, local); }
};

}  // namespace

class RulesTest : public QObject {
    Q_OBJECT
private slots:
    // Raw draws 1 to 8 map to faces, with raw 4 giving kSkull.
    void rawDrawMapsToFaces() {
        const int expected[] = {1, 2, 3, kSkull, 2, 1, 2, 1};
        for (int raw = 1; raw <= 8; ++raw) {
            QCOMPARE(MapDieValue(raw), expected[raw - 1]);
        }
        // RawDraw splits the unit range into eighths: 0.124 × 8 = 0.992 gives 1, and 0.125 × 8 = 1
        // gives 2. An input of 1.0 stays at 8 rather than reaching a ninth value.
        QCOMPARE(RawDraw(0.0), 1);
        QCOMPARE(RawDraw(0.124), 1);
        QCOMPARE(RawDraw(0.125), 2);
        QCOMPARE(RawDraw(0.999999), 8);
        QCOMPARE(RawDraw(1.0), 8);
    }

    void blockedInExactlyOnEntrances() {
        // Exactly these six (ship, pirate) pairs shut a ship in; every other pair of spaces must
        // not.
        const std::set<std::pair<int, int>> shut{{1, 4},   {2, 6},   {8, 9},
                                                 {12, 11}, {18, 14}, {19, 16}};
        for (int ship = 1; ship <= kSpaceCount; ++ship) {
            for (int pirate = 1; pirate <= kSpaceCount; ++pirate) {
                QCOMPARE(IsBlockedIn(ship, pirate), shut.count({ship, pirate}) == 1);
            }
        }
    }

    // Island rows put the pirate on that island's entrance and expect EntranceBlocked. Water rows
    // put the pirate on the target space itself and expect PirateOnSpace.
    void refusals_data() {
        QTest::addColumn<int>("space");
        QTest::addColumn<int>("pirate");
        QTest::addColumn<Refusal>("refusal");
        const std::pair<int, int> entrances[] = {{1, 4},   {2, 6},   {8, 9},
                                                 {12, 11}, {18, 14}, {19, 16}};
        for (auto [island, entrance] : entrances) {
            QTest::addRow("island %d", island) << island << entrance << Refusal::EntranceBlocked;
        }
        for (int s : {3, 4, 5, 6, 7, 9, 10, 11, 13, 14, 15, 16, 17}) {
            QTest::addRow("pirate on %d", s) << s << s << Refusal::PirateOnSpace;
        }
    }
    // Each refusal leaves the state exactly as it was.
    void refusals() {
        QFETCH(int, space);
        QFETCH(int, pirate);
        // The ship starts on 5 carrying its Orcades coin, so a refused move that still picked up
        // or stored coins would show in the state comparison.
        Copy copy(2);
        copy.state.player2Space = 5;
        copy.state.pirateSpace = static_cast<SpaceId>(pirate);
        copy.coin(2, kOrcades) = C;
        const Copy before = copy;
        const MoveResult r = MoveTo(copy.state, 2, static_cast<SpaceId>(space));
        QVERIFY(r.refusal);
        QTEST(*r.refusal, "refusal");
        QVERIFY(!r.victory);
        QCOMPARE(copy.state, before.state);
        // One space further the same move goes through.
        copy.state.pirateSpace = static_cast<SpaceId>(pirate == 10 ? 15 : 10);
        QVERIFY(!MoveTo(copy.state, 2, static_cast<SpaceId>(space)).refusal);
    }

    void pirateMoveIsNeverRefused() {
        Copy copy(1);
        copy.state.player1Space = 5;
        copy.state.player2Space = 5;
        // With movingPirate set, the move goes to the pirate even onto a space holding both ships.
        // The flag is then cleared and player 1's ship stays where it was.
        copy.state.movingPirate = true;
        const MoveResult r = MoveTo(copy.state, 1, 5);
        QVERIFY(!r.refusal);
        QCOMPARE(r.moved, Token::Pirate);
        QCOMPARE(int(copy.state.pirateSpace), 5);
        QVERIFY(!copy.state.movingPirate);
        QCOMPARE(int(copy.state.player1Space), 5);
    }

    void pickUpOnlyOwnCoinOnce() {
        Copy copy(2);
        // Reaching 18 turns player 2's Botella coin from on-island to carried and leaves player
        // 1's coin there in place.
        MoveResult r = MoveTo(copy.state, 2, 18);
        QCOMPARE(r.moved, Token::Player2);
        QCOMPARE(int(copy.state.player2Space), 18);
        QCOMPARE(copy.coin(2, kBotella), C);
        QCOMPARE(copy.coin(1, kBotella), I);
        // Staying put picks up nothing more; a stored coin stays stored.
        const Copy again = copy;
        MoveTo(copy.state, 2, 18);
        QCOMPARE(copy.state, again.state);
        // A stored coin must not be picked up again when its island is visited.
        copy.coin(2, kOrcades) = S;
        MoveTo(copy.state, 2, 2);
        QCOMPARE(copy.coin(2, kOrcades), S);
    }

    // Victory needs the stored and carried coins together to fill every island: 2 stored plus 3
    // carried wins, 4 stored with none carried does not.
    void storeAndWin_data() {
        QTest::addColumn<int>("alreadyStored");
        QTest::addColumn<int>("carried");
        QTest::addColumn<bool>("wins");
        QTest::newRow("nothing carried") << 0 << 0 << false;
        QTest::newRow("two of five") << 0 << 2 << false;
        QTest::newRow("fifth alone") << 4 << 1 << true;
        QTest::newRow("three last at once") << 2 << 3 << true;
        QTest::newRow("all five at once") << 0 << 5 << true;
        QTest::newRow("four, none carried") << 4 << 0 << false;
    }
    void storeAndWin() {
        QFETCH(int, alreadyStored);
        QFETCH(int, carried);
        Copy copy(1);
        copy.state.player1Space = 11;
        // Fills coins from island 0 upward: the first alreadyStored are stored, the next carried
        // are carried, and the rest stay on their islands.
        for (int i = 0; i < alreadyStored; ++i) {
            copy.coin(1, i) = S;
        }
        for (int i = alreadyStored; i < alreadyStored + carried; ++i) {
            copy.coin(1, i) = C;
        }
        // The opponent's stored coins never count for this player.
        copy.coin(2, kLisianski) = S;
        // Only carried coins become stored at Saseno; coins still on islands stay there, as the
        // loop below checks.
        const MoveResult r = MoveTo(copy.state, 1, kSaseno);
        QVERIFY(!r.refusal);
        QTEST(r.victory, "wins");
        QCOMPARE(StoredCount(copy.state, 1), alreadyStored + carried);
        for (int i = 0; i < kCoinIslandCount; ++i) {
            const bool home = i < alreadyStored + carried;
            QCOMPARE(copy.coin(1, i), home ? S : I);
        }
    }

    // The pirate on 11 refuses the move from 17 to Saseno, so the carried fifth coin must neither
    // be stored nor win.
    void refusedSasenoStoresNothing() {
        Copy copy(1);
        copy.state.player1Space = 17;
        copy.state.pirateSpace = 11;
        for (int i = 0; i < 4; ++i) copy.coin(1, i) = S;
        copy.coin(1, kLisianski) = C;
        const MoveResult r = MoveTo(copy.state, 1, kSaseno);
        QVERIFY(r.refusal);
        QVERIFY(!r.victory);
        QCOMPARE(StoredCount(copy.state, 1), 4);
        QCOMPARE(copy.coin(1, kLisianski), C);
    }

    // The marks follow the coins: island rows for both players, the panel for this copy's own
    // carried and stored coins and the opponent's stored ones.
    void marksFollowTheCoins_data() {
        QTest::addColumn<int>("local");
        QTest::addColumn<int>("island");
        QTest::addColumn<int>("own");     // CoinState of this copy's coin there
        QTest::addColumn<int>("theirs");  // and of the opponent's
        // The integers 1, 2, 3 are cast to CoinState, and the expectations treat them as on the
        // island, carried and stored. island = (own + theirs + local) mod kCoinIslandCount spreads
        // the rows over different islands.
        for (int local : {1, 2}) {
            for (int own : {1, 2, 3}) {
                for (int theirs : {1, 2, 3}) {
                    const int island = (own + theirs + local) % kCoinIslandCount;
                    QTest::addRow("copy %d, own %d, theirs %d", local, own, theirs)
                        << local << island << own << theirs;
                }
            }
        }
    }
    void marksFollowTheCoins() {
        QFETCH(int, local);
        QFETCH(int, island);
        QFETCH(int, own);
        QFETCH(int, theirs);
        const int other = local == 1 ? 2 : 1;
        CoinStates coins{};
        coins.fill(I);
        coins[CoinSlot(local, island)] = static_cast<CoinState>(own);
        coins[CoinSlot(other, island)] = static_cast<CoinState>(theirs);
        const CoinMarks marks = MarksOf(coins, local);
        // The island rows are indexed by player − 1 for both seats. The panel fields describe only
        // this copy's own coins and the opponent's stored ones.
        QCOMPARE(marks.island[local - 1][island], own == 1);
        QCOMPARE(marks.island[other - 1][island], theirs == 1);
        QCOMPARE(marks.carried[island], own == 2);
        QCOMPARE(marks.stored[island], own == 3);
        QCOMPARE(marks.enemyStored[island], theirs == 3);
        // The other islands keep both coins: bright on the chart, nothing in the panel.
        for (int i = 0; i < kCoinIslandCount; ++i) {
            if (i != island) {
                QVERIFY(marks.island[0][i] && marks.island[1][i]);
                QVERIFY(!marks.carried[i] && !marks.stored[i] && !marks.enemyStored[i]);
            }
        }
    }

    // The starting state shows every island coin bright and the panel empty.
    void marksAtTheStart() {
        // A default MatchState leaves every coin on its island, so both island rows are full and
        // the panel is empty for either seat.
        CoinMarks expected;
        expected.island[0].fill(true);
        expected.island[1].fill(true);
        for (int local : {1, 2}) {
            QCOMPARE(MarksOf(MatchState{}.coinStates, local), expected);
        }
    }

    // The raid after a move: both orders reach the same end, stored coins stay, and only the
    // owner's copy fades the carried marks.
    void raidAfterMove_data() {
        QTest::addColumn<int>("local");
        QTest::addColumn<int>("p1");
        QTest::addColumn<int>("p2");
        QTest::addColumn<bool>("p1Robbed");
        QTest::addColumn<bool>("p2Robbed");
        QTest::newRow("pirate on player 2, copy 1") << 1 << 5 << 6 << false << true;
        QTest::newRow("pirate on player 1, copy 1") << 1 << 6 << 5 << true << false;
        QTest::newRow("pirate on both, copy 2") << 2 << 6 << 6 << true << true;
        QTest::newRow("pirate alone") << 2 << 5 << 7 << false << false;
    }
    void raidAfterMove() {
        QFETCH(int, local);
        QFETCH(int, p1);
        QFETCH(int, p2);
        QFETCH(bool, p1Robbed);
        QFETCH(bool, p2Robbed);
        Copy copy(local);
        copy.state.player1Space = static_cast<SpaceId>(p1);
        copy.state.player2Space = static_cast<SpaceId>(p2);
        // The pirate stays on 6, so a ship is robbed exactly when its row puts it on 6.
        copy.state.pirateSpace = 6;
        for (int player : {1, 2}) {
            copy.coin(player, kOrcades) = C;
            copy.coin(player, kBotella) = C;
            copy.coin(player, kMalvinas) = S;
        }
        // Each robbed player loses its two carried coins, Orcades and Botella, while the stored
        // Malvinas coin stays. A second call finds nothing left to take and returns zeros.
        const std::array<int, 2> robbed = SettleRaidAfterMove(copy.state);
        QCOMPARE(robbed, (std::array<int, 2>{p1Robbed ? 2 : 0, p2Robbed ? 2 : 0}));
        QCOMPARE(SettleRaidAfterMove(copy.state), (std::array<int, 2>{}));
        for (int player : {1, 2}) {
            const bool robbed = player == 1 ? p1Robbed : p2Robbed;
            QCOMPARE(copy.coin(player, kOrcades), robbed ? I : C);
            QCOMPARE(copy.coin(player, kBotella), robbed ? I : C);
            QCOMPARE(copy.coin(player, kMalvinas), S);
        }
    }

    // Moving the pirate onto the opponent's ship in this copy robs the opponent only.
    void skullRaidOnOpponentKeepsOwnCarried() {
        Copy copy(1);
        copy.coin(1, kOrcades) = C;
        copy.coin(2, kOrcades) = C;
        copy.state.player1Space = 2;
        copy.state.player2Space = 7;
        copy.state.movingPirate = true;
        // Copy 1 moves the pirate onto player 2 at 7, so only player 2's carried coin goes back to
        // its island. Copy 1's own carried mark stays lit and its Orcades island mark on the
        // opponent's row comes back.
        MoveTo(copy.state, 1, 7);
        SettleRaidAfterMove(copy.state);
        QCOMPARE(copy.coin(2, kOrcades), I);
        QCOMPARE(copy.coin(1, kOrcades), C);
        QVERIFY(copy.marks().island[1][kOrcades]);
        QVERIFY(copy.marks().carried[kOrcades]);
    }
};

QTEST_APPLESS_MAIN(RulesTest)
#include "rules_test.moc"

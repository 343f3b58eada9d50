// The roll, the moves with their refusals, the coins, the raids and the coin marks.
#include <QtTest>

#include <set>

#include "match/moves.h"
#include "match/raids.h"
#include "match/roll.h"

using namespace kestrabay::match;

Q_DECLARE_METATYPE(BoxIcon)

namespace {

constexpr CoinState I = CoinState::OnIsland;
constexpr CoinState C = CoinState::Carried;
constexpr CoinState S = CoinState::Stored;

// Island indices in coin order.
constexpr int kOrcades = 0, kMalvinas = 1, kPamodus = 2, kBotella = 3, kLisianski = 4;

struct Copy {
    MatchState state;
    CoinMarks marks = LayoutCoinMarks();
    int local;
    explicit Copy(int localPlayer) : local(localPlayer) { LoadStartingState(state, marks, local); }
    CoinState& coin(int player, int island) { return state.coinStates[CoinSlot(player, island)]; }
};

}  // namespace

class RulesTest : public QObject {
    Q_OBJECT
private slots:
    void rawDrawMapsToFaces() {
        const int expected[] = {1, 2, 3, kSkull, 2, 1, 2, 1};
        for (int raw = 1; raw <= 8; ++raw) {
            QCOMPARE(MapDieValue(raw), expected[raw - 1]);
        }
        QCOMPARE(RawDraw(0.0), 1);
        QCOMPARE(RawDraw(0.124), 1);
        QCOMPARE(RawDraw(0.125), 2);
        QCOMPARE(RawDraw(0.999999), 8);
        QCOMPARE(RawDraw(1.0), 8);
    }

    void blockedInExactlyOnEntrances() {
        const std::set<std::pair<int, int>> shut{{1, 4},   {2, 6},   {8, 9},
                                                 {12, 11}, {18, 14}, {19, 16}};
        for (int ship = 1; ship <= kSpaceCount; ++ship) {
            for (int pirate = 1; pirate <= kSpaceCount; ++pirate) {
                QCOMPARE(IsBlockedIn(ship, pirate), shut.count({ship, pirate}) == 1);
            }
        }
    }

    void resolveRoll_data() {
        QTest::addColumn<int>("current");
        QTest::addColumn<int>("raw");
        QTest::addColumn<int>("shipSpace");
        QTest::addColumn<int>("pirate");
        QTest::addColumn<QString>("status");
        QTest::addColumn<bool>("offer");
        QTest::addColumn<bool>("blocked");
        QTest::newRow("2 from Saseno")
            << 1 << 2 << 12 << 10 << "Player 1 rolled a 2" << true << false;
        QTest::newRow("player 2 rolls 3")
            << 2 << 3 << 5 << 10 << "Player 2 rolled a 3" << true << false;
        QTest::newRow("shut in on Saseno")
            << 1 << 7 << 12 << 11
            << "You are blocked in by the pirate.  You are stuck until the pirate moves!" << false
            << true;
        QTest::newRow("skull while shut in")
            << 2 << 4 << 18 << 14 << "Player 2 rolled the skull.  Move the pirate up to 3 spaces!"
            << true << false;
    }
    void resolveRoll() {
        QFETCH(int, current);
        QFETCH(int, raw);
        QFETCH(int, shipSpace);
        QFETCH(int, pirate);
        MatchState state;
        state.currentPlayer = static_cast<std::int16_t>(current);
        (current == 1 ? state.player1Space : state.player2Space) = static_cast<SpaceId>(shipSpace);
        state.pirateSpace = static_cast<SpaceId>(pirate);
        state.blockedIn = true;
        BeginRoll(state, raw);
        QVERIFY(!state.blockedIn);
        QCOMPARE(state.movingPirate, MapDieValue(raw) == kSkull);
        const RollResolution r = ResolveRoll(state);
        QVERIFY(r.resolved);
        QTEST(QString::fromStdString(r.status), "status");
        QTEST(r.offerTargets, "offer");
        QTEST(r.sendBlocked, "blocked");
        QVERIFY(!state.blockedIn);
        HandOver(state);
        QCOMPARE(int(state.currentPlayer), current == 1 ? 2 : 1);
    }

    void resolveRollIgnoresUnknownPlayer() {
        MatchState state;
        state.currentPlayer = 3;
        BeginRoll(state, 1);
        QVERIFY(!ResolveRoll(state).resolved);
    }

    void turnTexts() {
        QCOMPARE(TurnStartStatus(1), std::string("It's player 1's turn.  Please roll the dice."));
        QCOMPARE(NextTurnStatus(2), std::string("It's player 2's turn.  Roll the dice."));
        QCOMPARE(
            OpponentRollStatus("4"),
            std::string("Opponent rolled the skull.  They can move the pirate up to 3 spaces!"));
        QCOMPARE(OpponentRollStatus("2"), std::string("Opponent rolled a 2"));
        MatchState state;
        state.blockedIn = true;
        QCOMPARE(ApplyBlockedNotice(state, 1),
                 std::string("Player 2 is blocked in by the pirate.  Roll the dice."));
        QCOMPARE(int(state.currentPlayer), 1);
        QVERIFY(!state.blockedIn);
        QCOMPARE(ApplyBlockedNotice(state, 2),
                 std::string("Player 1 is blocked in by the pirate.  Roll the dice."));
        QCOMPARE(int(state.currentPlayer), 2);
    }

    void refusals_data() {
        QTest::addColumn<int>("space");
        QTest::addColumn<int>("pirate");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("text");
        QTest::addColumn<BoxIcon>("icon");
        const auto blocked = [](const char* island) {
            return QString("You cannot visit %1 because the Pirate is blocking the entrance!")
                .arg(island);
        };
        QTest::newRow("Malvinas") << 1 << 4 << "Lookout!" << blocked("Malvinas")
                                  << BoxIcon::Critical;
        QTest::newRow("Orcades") << 2 << 6 << "Crikey!" << blocked("Orcades") << BoxIcon::Critical;
        QTest::newRow("Pamodus") << 8 << 9 << "Yikes!" << blocked("Pamodus") << BoxIcon::Critical;
        QTest::newRow("Saseno")
            << 12 << 11 << "Scalliwag!"
            << "You cannot return to Saseno because the Pirate is blocking the entrance!"
            << BoxIcon::Critical;
        QTest::newRow("Botella") << 18 << 14 << "Argggg!" << blocked("Botella")
                                 << BoxIcon::Critical;
        QTest::newRow("Lisianski")
            << 19 << 16 << "Blimey!" << blocked("Lisianski") << BoxIcon::Critical;
        const QString attack =
            "It is NOT a good idea to attack the pirate!  Infact I refuse to let you commit such a "
            "masocistic act!";
        QTest::newRow("pirate on 10")
            << 10 << 10 << "You're psychotic for sure!" << attack << BoxIcon::None;
        for (int s : {3, 4, 5, 6, 7, 9, 11, 13, 14, 15, 16, 17}) {
            QTest::addRow("pirate on %d", s)
                << s << s << "You're psychotic for sure!"
                << "Are you completely looney?  " + attack << BoxIcon::None;
        }
    }
    // Each refusal leaves the state and the marks exactly as they were.
    void refusals() {
        QFETCH(int, space);
        QFETCH(int, pirate);
        Copy copy(2);
        copy.state.player2Space = 5;
        copy.state.pirateSpace = static_cast<SpaceId>(pirate);
        copy.coin(2, kOrcades) = C;
        const Copy before = copy;
        const MoveResult r = ClickSpace(copy.state, copy.marks, 2, static_cast<SpaceId>(space));
        QVERIFY(r.refusal);
        QTEST(QString::fromUtf8(r.refusal->title.data(), r.refusal->title.size()), "title");
        QTEST(QString::fromUtf8(r.refusal->text.data(), r.refusal->text.size()), "text");
        QTEST(r.refusal->icon, "icon");
        QVERIFY(!r.victory);
        QCOMPARE(copy.state, before.state);
        QCOMPARE(copy.marks, before.marks);
        // One space further the same click goes through.
        copy.state.pirateSpace = static_cast<SpaceId>(pirate == 10 ? 15 : 10);
        QVERIFY(!ClickSpace(copy.state, copy.marks, 2, static_cast<SpaceId>(space)).refusal);
    }

    void pirateMoveIsNeverRefused() {
        Copy copy(1);
        copy.state.player1Space = 5;
        copy.state.player2Space = 5;
        copy.state.movingPirate = true;
        const MoveResult r = ClickSpace(copy.state, copy.marks, 1, 5);
        QVERIFY(!r.refusal);
        QCOMPARE(r.moved, Token::Pirate);
        QCOMPARE(int(copy.state.pirateSpace), 5);
        QVERIFY(!copy.state.movingPirate);
        QCOMPARE(int(copy.state.player1Space), 5);
    }

    void pickUpOnlyOwnCoinOnce() {
        Copy copy(2);
        MoveResult r = ClickSpace(copy.state, copy.marks, 2, 18);
        QCOMPARE(r.moved, Token::Player2);
        QCOMPARE(int(copy.state.player2Space), 18);
        QCOMPARE(copy.coin(2, kBotella), C);
        QCOMPARE(copy.coin(1, kBotella), I);
        QVERIFY(!copy.marks.island[1][kBotella]);
        QVERIFY(copy.marks.island[0][kBotella]);
        QVERIFY(copy.marks.carried[kBotella]);
        // Staying put picks up nothing more; a stored coin stays stored.
        const Copy again = copy;
        ClickSpace(copy.state, copy.marks, 2, 18);
        QCOMPARE(copy.state, again.state);
        QCOMPARE(copy.marks, again.marks);
        copy.coin(2, kOrcades) = S;
        copy.marks.stored[kOrcades] = true;
        copy.marks.island[1][kOrcades] = false;
        const Copy stored = copy;
        ClickSpace(copy.state, copy.marks, 2, 2);
        QCOMPARE(copy.coin(2, kOrcades), S);
        QCOMPARE(copy.marks, stored.marks);
    }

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
        for (int i = 0; i < alreadyStored; ++i) {
            copy.coin(1, i) = S;
        }
        copy.state.coinsStored = static_cast<std::int16_t>(alreadyStored);
        for (int i = alreadyStored; i < alreadyStored + carried; ++i) {
            copy.coin(1, i) = C;
            copy.marks.carried[i] = true;
        }
        const MoveResult r = ClickSpace(copy.state, copy.marks, 1, kSaseno);
        QVERIFY(!r.refusal);
        QTEST(r.victory, "wins");
        QCOMPARE(int(copy.state.coinsStored), alreadyStored + carried);
        for (int i = 0; i < kCoinIslandCount; ++i) {
            const bool home = i < alreadyStored + carried;
            QCOMPARE(copy.coin(1, i), home ? S : I);
            QCOMPARE(copy.marks.stored[i], i >= alreadyStored && home);
            QVERIFY(!copy.marks.carried[i]);
        }
    }

    void refusedSasenoStoresNothing() {
        Copy copy(1);
        copy.state.player1Space = 17;
        copy.state.pirateSpace = 11;
        for (int i = 0; i < 4; ++i) copy.coin(1, i) = S;
        copy.coin(1, kLisianski) = C;
        copy.state.coinsStored = 4;
        const MoveResult r = ClickSpace(copy.state, copy.marks, 1, kSaseno);
        QVERIFY(r.refusal);
        QVERIFY(!r.victory);
        QCOMPARE(int(copy.state.coinsStored), 4);
        QCOMPARE(copy.coin(1, kLisianski), C);
    }

    // After the load every island coin is bright and every panel coin faded, in both copies,
    // whatever the marks showed before.
    void marksAfterLoad() {
        for (int local : {1, 2}) {
            MatchState state;
            state.coinsStored = 3;
            state.coinStates.fill(S);
            CoinMarks marks;
            marks.carried.fill(true);
            marks.stored.fill(true);
            marks.enemyStored.fill(true);
            LoadStartingState(state, marks, local);
            CoinMarks expected;
            expected.island[0].fill(true);
            expected.island[1].fill(true);
            QCOMPARE(marks, expected);
            QCOMPARE(state, MatchState{});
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
        copy.state.pirateSpace = 6;
        for (int player : {1, 2}) {
            copy.coin(player, kOrcades) = C;
            copy.coin(player, kBotella) = C;
            copy.coin(player, kMalvinas) = S;
            copy.marks.island[player - 1][kOrcades] = false;
            copy.marks.island[player - 1][kBotella] = false;
        }
        copy.marks.carried[kOrcades] = copy.marks.carried[kBotella] = true;
        SettleRaidAfterMove(copy.state, copy.marks, local);
        for (int player : {1, 2}) {
            const bool robbed = player == 1 ? p1Robbed : p2Robbed;
            QCOMPARE(copy.coin(player, kOrcades), robbed ? I : C);
            QCOMPARE(copy.coin(player, kBotella), robbed ? I : C);
            QCOMPARE(copy.coin(player, kMalvinas), S);
            QCOMPARE(copy.marks.island[player - 1][kOrcades], robbed);
            QCOMPARE(copy.marks.island[player - 1][kBotella], robbed);
        }
        const bool ownRobbed = local == 1 ? p1Robbed : p2Robbed;
        QCOMPARE(copy.marks.carried[kOrcades], !ownRobbed);
        QCOMPARE(copy.marks.carried[kBotella], !ownRobbed);
    }

    // A received state overwrites positions, turn and coins, settles a raid that gives the die,
    // and redraws the marks for this copy's player.
    void applySnapshot() {
        Copy copy(2);
        Snapshot snap;
        snap.player1Space = 5;
        snap.player2Space = 12;
        snap.pirateSpace = 10;
        snap.currentPlayer = 2;
        snap.coinStates = {S, C, I, I, C, S, I, C, I, I};
        QVERIFY(!ApplySnapshot(copy.state, copy.marks, 2, snap));
        QCOMPARE(int(copy.state.player1Space), 5);
        QCOMPARE(int(copy.state.currentPlayer), 2);
        QCOMPARE(copy.state.coinStates, snap.coinStates);
        // Player 2's own coins: Orcades carried (mark not lit by a refresh), Pamodus stored.
        QCOMPARE(copy.marks.island[1], (std::array<bool, 5>{false, true, false, false, true}));
        QCOMPARE(copy.marks.island[0], (std::array<bool, 5>{false, true, false, true, true}));
        QCOMPARE(copy.marks.enemyStored, (std::array<bool, 5>{true, false, false, false, false}));
        QCOMPARE(copy.marks.carried, (std::array<bool, 5>{}));

        // Now the pirate sits on player 2's ship, which carries Orcades and Botella.
        snap.player2Space = 10;
        QVERIFY(ApplySnapshot(copy.state, copy.marks, 2, snap));
        QCOMPARE(copy.coin(2, kOrcades), I);
        QCOMPARE(copy.coin(2, kBotella), I);
        QCOMPARE(copy.coin(2, kPamodus), S);
        QCOMPARE(copy.coin(1, kPamodus), C);
        QVERIFY(copy.marks.island[1][kOrcades] && copy.marks.island[1][kBotella]);
    }

    // The row "Coins in your possession" follows this copy's own slots only.
    void carriedMarksFollowOwnSlots() {
        for (int local : {1, 2}) {
            Copy copy(local);
            const int other = local == 1 ? 2 : 1;
            copy.state.player1Space = copy.state.player2Space = 5;
            // The opponent's pick-ups arrive by snapshot and never light this copy's row.
            Snapshot snap;
            snap.player1Space = snap.player2Space = 5;
            snap.coinStates.fill(I);
            snap.coinStates[CoinSlot(other, kPamodus)] = C;
            snap.coinStates[CoinSlot(other, kLisianski)] = S;
            ApplySnapshot(copy.state, copy.marks, local, snap);
            QCOMPARE(copy.marks.carried, (std::array<bool, 5>{}));
            QCOMPARE(copy.marks.enemyStored,
                     (std::array<bool, 5>{false, false, false, false, true}));
            ClickSpace(copy.state, copy.marks, local, 8);
            QCOMPARE(copy.marks.carried, (std::array<bool, 5>{false, false, true, false, false}));
            QVERIFY(!copy.marks.island[local - 1][kPamodus]);
            QVERIFY(!copy.marks.island[other - 1][kPamodus]);
        }
    }

    // Moving the pirate onto the opponent's ship in this copy robs the opponent only.
    void skullRaidOnOpponentKeepsOwnCarried() {
        Copy copy(1);
        copy.coin(1, kOrcades) = C;
        copy.marks.carried[kOrcades] = true;
        copy.marks.island[0][kOrcades] = false;
        copy.coin(2, kOrcades) = C;
        copy.marks.island[1][kOrcades] = false;
        copy.state.player1Space = 2;
        copy.state.player2Space = 7;
        copy.state.movingPirate = true;
        ClickSpace(copy.state, copy.marks, 1, 7);
        SettleRaidAfterMove(copy.state, copy.marks, 1);
        QCOMPARE(copy.coin(2, kOrcades), I);
        QVERIFY(copy.marks.island[1][kOrcades]);
        QCOMPARE(copy.coin(1, kOrcades), C);
        QVERIFY(copy.marks.carried[kOrcades]);
    }
};

QTEST_APPLESS_MAIN(RulesTest)
#include "rules_test.moc"

// Two computer players, one listening and one joining over loopback TCP, play 20 whole matches
// with rematches. After every message the receiver holds what the sender held; at the end
// nothing is left under way. (bench/soak plays 1,000 and measures.)
#include <QtTest>

#include "soak_pair.h"

class SoakTest : public QObject {
    Q_OBJECT
private slots:
    // Two hard players can shut each other in for good: each level meets the normal one.
    void twentyMatchesStayInStep_data() {
        QTest::addColumn<int>("level");
        QTest::newRow("easy") << int(kestrabay::ai::Level::Easy);
        QTest::newRow("hard") << int(kestrabay::ai::Level::Hard);
    }
    void twentyMatchesStayInStep() {
        QFETCH(int, level);
        soak::Pair pair(static_cast<kestrabay::ai::Level>(level), kestrabay::ai::Level::Normal, 7);
        QVERIFY(pair.play(20, 240000));
        QVERIFY2(pair.firstMismatch().isEmpty(), qPrintable(pair.firstMismatch()));
        QCOMPARE(pair.mismatches(), 0L);
        // Whole matches: a roll, a move and a state at least for each of five coins.
        QVERIFY(pair.messages() > 20 * 10);
        QCOMPARE(pair.host().player()->matchesEnded(), 20);
        QCOMPARE(pair.joiner().player()->matchesEnded(), 20);
        QVERIFY(pair.host().player()->betweenMatches());
        QVERIFY(pair.joiner().player()->betweenMatches());
        QVERIFY(pair.host().peerLink()->isConnected());
    }
};

QTEST_GUILESS_MAIN(SoakTest)
#include "soak_test.moc"

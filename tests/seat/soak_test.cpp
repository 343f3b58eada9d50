// Two computer players, one listening and one joining over loopback TCP, play 20 whole matches
// with rematches. After every message the receiver holds what the sender held; at the end
// nothing is left under way. (bench/soak plays 1,000 and measures.)
#include <QtTest>

#include "record/archive.h"
#include "record/replay.h"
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
        QTemporaryDir kept;
        QVERIFY(kept.isValid());
        auto pairOwner = std::make_unique<soak::Pair>(static_cast<kestrabay::ai::Level>(level),
                                                      kestrabay::ai::Level::Normal, 7, kept.path());
        soak::Pair& pair = *pairOwner;
        int hostWins = 0;
        connect(pair.host().player(), &kestrabay::seat::ComputerPlayer::matchEnded, this,
                [&hostWins](bool won) { hostWins += won ? 1 : 0; });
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

        // The host kept each match, and each replays through a table as it was played.
        pairOwner.reset();  // waits for the files still being written
        kestrabay::record::Archive archive(kept.path());
        const QStringList files = archive.Files();
        QCOMPARE(files.size(), 20);
        int won = 0;
        for (const QString& path : files) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QByteArray bytes = file.readAll();
            const auto load = kestrabay::record::Replay::Load(
                std::string_view(bytes.constData(), std::size_t(bytes.size())));
            QVERIFY2(load.replay, qPrintable(path + QStringLiteral(": line %1").arg(load.line)));
            const kestrabay::record::Header& header = load.replay->GetHeader();
            QVERIFY(header.result == kestrabay::record::Result::Won ||
                    header.result == kestrabay::record::Result::Lost);
            won += header.result == kestrabay::record::Result::Won ? 1 : 0;
            QVERIFY(header.opponent.starts_with("127.0.0.1:"));
            QVERIFY(header.turns >= 5);
        }
        QCOMPARE(won, hostWins);
    }
};

QTEST_GUILESS_MAIN(SoakTest)
#include "soak_test.moc"

// What is kept between runs, read back from a settings file of the test's own.
#include <QTemporaryDir>
#include <QtTest>

#include "ui/remembered.h"

using namespace kestrabay::ui;

class RememberedTest : public QObject {
    Q_OBJECT
private slots:
    // Runs before each test function, so each test starts from an empty INI file in a fresh
    // temporary directory.
    void init() {
        dir_ = std::make_unique<QTemporaryDir>();
        settings_ = std::make_unique<QSettings>(dir_->filePath("k.conf"), QSettings::IniFormat);
    }

    void firstStartShowsTheLayoutDefaults() {
        const Remembered r = ReadRemembered(*settings_);
        QCOMPARE(r.address, QStringLiteral("0.0.0.0"));
        QCOMPARE(r.port, QStringLiteral("1981"));
        QVERIFY(r.recent.isEmpty());
        QVERIFY(r.soundOn);
    }

    void unreadableValuesFallBack_data() {
        QTest::addColumn<QVariant>("port");
        QTest::addColumn<QString>("expected");
        // Zero and 65536 lie just outside the valid port range. Like text and a list, each is
        // expected to fall back to the default 1981.
        QTest::newRow("zero") << QVariant("0") << "1981";
        QTest::newRow("too big") << QVariant("65536") << "1981";
        QTest::newRow("words") << QVariant("harbour") << "1981";
        QTest::newRow("list") << QVariant(QStringList{"1", "2"}) << "1981";
        QTest::newRow("good") << QVariant("2000") << "2000";
    }
    void unreadableValuesFallBack() {
        QFETCH(QVariant, port);
        QFETCH(QString, expected);
        settings_->setValue(kPortKey, port);
        QCOMPARE(ReadRemembered(*settings_).port, expected);
    }

    // The computer's level: kept by name, Normal at first and for anything unreadable.
    void computerLevel_data() {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<int>("expected");
        // An invalid QVariant is never written (see the check below), so this row reads a key that
        // is absent.
        QTest::newRow("nothing") << QVariant() << int(kestrabay::ai::Level::Normal);
        QTest::newRow("easy") << QVariant("easy") << int(kestrabay::ai::Level::Easy);
        QTest::newRow("hard") << QVariant("hard") << int(kestrabay::ai::Level::Hard);
        QTest::newRow("a number") << QVariant(2) << int(kestrabay::ai::Level::Normal);
        // Level names are expected to match case-sensitively. A number is not read as a level
        // index.
        QTest::newRow("upper case") << QVariant("HARD") << int(kestrabay::ai::Level::Normal);
    }
    void computerLevel() {
        QFETCH(QVariant, stored);
        QFETCH(int, expected);
        if (stored.isValid()) {
            settings_->setValue(kComputerLevelKey, stored);
        }
        QCOMPARE(int(ReadComputerLevel(*settings_)), expected);
        // A second QSettings object on the same file proves that each remembered level was written
        // to disk and reads back by name.
        for (const auto level : {kestrabay::ai::Level::Easy, kestrabay::ai::Level::Hard}) {
            RememberComputerLevel(*settings_, level);
            QSettings again(dir_->filePath("k.conf"), QSettings::IniFormat);
            QCOMPARE(ReadComputerLevel(again), level);
        }
    }

    // The newest first, each once, no more than the few offered.
    void recentAddressesMoveToTheFrontAndAreCapped() {
        for (int i = 0; i < kRecentCount + 3; ++i) {
            RememberConnect(*settings_, QStringLiteral("192.0.2.%1").arg(i), "1981");
        }
        // Reconnecting to an address already used moves it to the front without a duplicate. The
        // newest loop address then sits second.
        RememberConnect(*settings_, "192.0.2.5", "2000");
        const Remembered r = ReadRemembered(*settings_);
        QCOMPARE(r.recent.size(), kRecentCount);
        QCOMPARE(r.recent.first(), QStringLiteral("192.0.2.5"));
        QCOMPARE(r.recent.count("192.0.2.5"), 1);
        QCOMPARE(r.recent[1], QStringLiteral("192.0.2.%1").arg(kRecentCount + 2));
        // The address and port shown are those of the last connection, port 2000 here, not the
        // first.
        QCOMPARE(r.address, QStringLiteral("192.0.2.5"));
        QCOMPARE(r.port, QStringLiteral("2000"));

        // Another run reads the file again.
        QSettings again(dir_->filePath("k.conf"), QSettings::IniFormat);
        QCOMPARE(ReadRemembered(again).recent, r.recent);
    }

private:
    // Owns the temporary directory that holds k.conf. The directory and file go when it is
    // replaced or destroyed.
    std::unique_ptr<QTemporaryDir> dir_;
    std::unique_ptr<QSettings> settings_;
};

QTEST_GUILESS_MAIN(RememberedTest)
#include "remembered_test.moc"

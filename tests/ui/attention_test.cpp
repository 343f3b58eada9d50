// The call for attention: only when the window is behind another, with a sound unless sound is
// off; the menu item that turns sound off.
#include <QAction>
#include <QFile>
#include <QMenu>
#include <QWidget>
#include <QtTest>

#include "ui/attention.h"

using namespace kestrabay::ui;

namespace {

// The libraries this process has mapped whose file names contain `part`.
QStringList Mapped(const char* part) {
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly)) {
        return {QStringLiteral("(no /proc/self/maps)")};
    }
    QStringList found;
    for (const QByteArray& line : maps.readAll().split('\n')) {
        const QString path = QString::fromLocal8Bit(line.mid(line.indexOf('/')));
        if (line.contains(part) && !found.contains(path)) {
            found << path;
        }
    }
    return found;
}

struct Recorder : SoundPlayer {
    QList<Sound> played;
    void play(Sound sound) override { played << sound; }
};

}  // namespace

class AttentionTest : public QObject {
    Q_OBJECT
private slots:
    void calledExactlyWhenBehind_data() {
        QTest::addColumn<bool>("active");
        QTest::addColumn<bool>("soundOn");
        QTest::addColumn<int>("alerts");
        QTest::addColumn<int>("sounds");
        QTest::newRow("in front") << true << true << 0 << 0;
        QTest::newRow("behind") << false << true << 1 << 1;
        QTest::newRow("behind, sound off") << false << false << 1 << 0;
        QTest::newRow("in front, sound off") << true << false << 0 << 0;
    }
    void calledExactlyWhenBehind() {
        QFETCH(bool, active);
        QFETCH(bool, soundOn);
        QFETCH(int, alerts);
        QFETCH(int, sounds);

        QWidget board;
        QWidget other;
        board.show();
        other.show();
        QWidget& front = active ? board : other;
        front.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&front));
        QCOMPARE(board.isActiveWindow(), active);

        auto recorder = std::make_shared<Recorder>();
        QList<QWidget*> flagged;
        Attention attention(recorder, [&](QWidget* w) { flagged << w; }, soundOn);
        QCOMPARE(attention.call(&board, Sound::YourTurn), alerts == 1);
        QCOMPARE(flagged.size(), alerts);
        if (alerts) {
            QCOMPARE(flagged.first(), &board);
        }
        QCOMPARE(recorder->played.size(), sounds);
        if (sounds) {
            QCOMPARE(recorder->played.first(), Sound::YourTurn);
        }
    }

    void menuItemTurnsSoundOffAndOn() {
        auto recorder = std::make_shared<Recorder>();
        Attention attention(recorder, {}, true);
        QMenu file;
        file.addAction("E&xit");
        QAction* item = attention.addMenuItem(&file);
        QCOMPARE(file.actions().last(), item);
        QCOMPARE(item->objectName(), QStringLiteral("mnuSound"));
        QVERIFY(item->isChecked());
        QSignalSpy changed(&attention, &Attention::soundOnChanged);

        item->trigger();
        QVERIFY(!attention.soundOn());
        attention.play(Sound::Roll);
        QVERIFY(recorder->played.isEmpty());

        item->trigger();
        attention.play(Sound::Roll);
        QCOMPARE(recorder->played, QList<Sound>{Sound::Roll});
        QCOMPARE(changed.size(), 2);
    }

    // Every sound is compiled in and is a WAV file.
    void soundsAreInTheResources() {
        for (int i = 0; i < kSoundCount; ++i) {
            const QString url = SoundResource(static_cast<Sound>(i));
            QFile file(url.mid(3));  // "qrc:/..." as ":/..."
            QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(url));
            const QByteArray head = file.read(12);
            QVERIFY(head.startsWith("RIFF") && head.endsWith("WAVE"));
        }
    }

    // Qt Multimedia and the audio server's client come in with the first sound that plays, not
    // before: not with the player, not while sound is off. Nothing else in this test opens the
    // module, which stays once opened.
    void soundModuleOpensOnTheFirstSound() {
        const QStringList none;
        auto player = std::make_shared<EffectSoundPlayer>();
        Attention attention(player, {}, false);
        attention.play(Sound::Roll);
        QCOMPARE(Mapped("libQt6Multimedia"), none);
        QCOMPARE(Mapped("libpulse"), none);
        QCOMPARE(Mapped("kestrabay_sound"), none);

        attention.setSoundOn(true);
        attention.play(Sound::Roll);
        QCOMPARE(Mapped("kestrabay_sound").size(), 1);
        QCOMPARE(Mapped("libQt6Multimedia").size(), 1);
        // Once open, further sounds (without a device here: silent) change nothing.
        attention.play(Sound::Chat);
        attention.play(Sound::Roll);
        QTest::qWait(50);
    }
};

QTEST_MAIN(AttentionTest)
#include "attention_test.moc"

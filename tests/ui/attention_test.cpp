// The call for attention: only when the window is behind another, with a sound unless sound is
// off; the menu item that turns sound off.
#include <QAction>
#include <QMenu>
#include <QWidget>
#include <QtTest>

#include "ui/attention.h"

using namespace kestrabay::ui;

namespace {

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
};

QTEST_MAIN(AttentionTest)
#include "attention_test.moc"

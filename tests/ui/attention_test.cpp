// The call for attention: only when the window is behind another, with a sound unless sound is
// off; the menu item that turns sound off.
#include <QAction>
#include <QFile>
#include <QMenu>
#include <QResource>
#include <QWidget>
#include <QtTest>

#include <cstring>

#include "ui/attention.h"

using namespace kestrabay::ui;

namespace {

// The libraries this process has mapped whose file names contain `part`.
QStringList Mapped(const char* part) {
    // Reads the Linux process map. When it cannot be opened, it returns a one-item marker list
    // rather than an empty one, so every `QCOMPARE(Mapped(...), none)` fails and shows why,
    // instead of passing because nothing was found.
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly)) {
        return {QStringLiteral("(no /proc/self/maps)")};
    }
    QStringList found;
    // Each map line ends in the mapped file's path, which starts at the first '/'. A library
    // mapped in several segments shows up on several lines, so the `contains` check stores it
    // once; that is why a loaded module counts as exactly 1 further down.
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
    // Rows: `active` means the board is the front window. An alert is expected only when the board
    // is behind, and a sound only when it is behind and sound is on; e.g. "behind, sound off"
    // expects 1 alert and 0 sounds.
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

        // Two top-level windows: activating `other` puts `board` behind it.
        QWidget board;
        QWidget other;
        board.show();
        other.show();
        QWidget& front = active ? board : other;
        front.activateWindow();
        // Waits for the window system to make the activation real before Attention looks at it.
        QVERIFY(QTest::qWaitForWindowActive(&front));
        // Checks the setup itself, so a failure here points at window activation rather than at
        // Attention.
        QCOMPARE(board.isActiveWindow(), active);

        auto recorder = std::make_shared<Recorder>();
        QList<QWidget*> flagged;
        // The lambda records each widget Attention flags; the last argument is whether sound
        // starts on.
        Attention attention(recorder, [&](QWidget* w) { flagged << w; }, soundOn);
        // `call` returns true exactly when it raised an alert, independent of whether a sound was
        // also played.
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
        // No flag callback is given, since this test never calls `call`.
        Attention attention(recorder, {}, true);
        QMenu file;
        // An existing item, so the test can check that the sound item is appended after it, at the
        // end of the menu.
        file.addAction("E&xit");
        QAction* item = attention.addMenuItem(&file);
        QCOMPARE(file.actions().last(), item);
        QCOMPARE(item->objectName(), QStringLiteral("mnuSound"));
        // Checked because Attention was built with sound on.
        QVERIFY(item->isChecked());
        QSignalSpy changed(&attention, &Attention::soundOnChanged);

        // Triggering the checkable item toggles it: sound goes off, and `play` records nothing.
        item->trigger();
        QVERIFY(!attention.soundOn());
        attention.play(Sound::Roll);
        QVERIFY(recorder->played.isEmpty());

        // The second trigger turns sound back on. Each toggle emits `soundOnChanged` once, giving
        // 2.
        item->trigger();
        attention.play(Sound::Roll);
        QCOMPARE(recorder->played, QList<Sound>{Sound::Roll});
        QCOMPARE(changed.size(), 2);
    }

    // Every sound is compiled in, uncompressed, and reads as 16-bit PCM.
    void soundsAreInTheResources() {
        // Walks the Sound values 0 to kSoundCount - 1.
        for (int i = 0; i < kSoundCount; ++i) {
            const QString url = SoundResource(static_cast<Sound>(i));
            // Drops the "qrc" scheme, leaving the ":/..." path that QResource takes.
            const QResource file(url.mid(3));  // "qrc:/..." as ":/..."
            QVERIFY2(file.isValid(), qPrintable(url));
            // Uncompressed, so `file.data()` is the WAV bytes themselves. The checks on `samples`
            // below depend on this.
            QCOMPARE(file.compressionAlgorithm(), QResource::NoCompression);
            const std::optional<SoundClip> clip = ReadWave(file.data(), file.size());
            QVERIFY2(clip, qPrintable(url));
            QCOMPARE(clip->rate, 44100);
            QCOMPARE(clip->channels, 1);
            // At 44100 Hz mono 16-bit, 4410 bytes is 2205 samples, 0.05 s. An even count means
            // whole 16-bit samples.
            QVERIFY(clip->bytes > 4410 && clip->bytes % 2 == 0);
            // The samples point into the resource data and run to its end, so the data chunk is
            // the file's last.
            QCOMPARE(static_cast<const uchar*>(clip->samples) + clip->bytes,
                     file.data() + file.size());
        }
    }

    // A WAV file is read only when it is whole and holds 16-bit PCM; its chunks may come in any
    // order and size.
    void wavesAreReadStrictly() {
        // Builds a chunk: a 4-byte tag, the body size copied in host byte order, then the body. An
        // odd body gets one pad byte that the size does not count, so "odd" (3 bytes) tests that
        // the reader skips the pad.
        const auto chunk = [](const char* tag, const QByteArray& body) {
            QByteArray out(tag, 4);
            const quint32 n = quint32(body.size());
            out += QByteArray::fromRawData(reinterpret_cast<const char*>(&n), 4);
            out += body;
            if (body.size() % 2 == 1) {
                out += '\0';
            }
            return out;
        };
        // A 16-byte format body. Kind sits at offset 0, channels at 2, rate at 4, bits at 14. Byte
        // rate and block align stay zero, and the good cases still read, so ReadWave does not
        // require them.
        const auto format = [](quint16 kind, quint16 channels, quint32 rate, quint16 bits) {
            QByteArray out(16, '\0');
            std::memcpy(out.data(), &kind, 2);
            std::memcpy(out.data() + 2, &channels, 2);
            std::memcpy(out.data() + 4, &rate, 4);
            std::memcpy(out.data() + 14, &bits, 2);
            return out;
        };
        const auto riff = [](const QByteArray& chunks) {
            // The RIFF size field is left zero, and `good` is still accepted with it.
            QByteArray out("RIFF\0\0\0\0WAVE", 12);
            return out + chunks;
        };
        const QByteArray samples(400, '\x11');
        const QByteArray good = riff(chunk("fmt ", format(1, 2, 22050, 16)) + chunk("LIST", "odd") +
                                     chunk("data", samples));
        const struct {
            const char* name;
            QByteArray file;
            // Expected sample bytes. E.g. stereo 16-bit frames are 4 bytes, so 399 bytes hold 99
            // whole frames: 396.
            qint64 bytes;  // of samples; 0: refused
        } cases[] = {
            {"whole, with a chunk of odd length before the samples", good, 400},
            {"stereo rounds down to whole frames",
             riff(chunk("fmt ", format(1, 2, 22050, 16)) + chunk("data", samples.left(399))), 396},
            {"cut in the samples", good.left(good.size() - 1), 0},
            {"cut in a chunk's head", good.left(16), 0},
            {"no format before the samples", riff(chunk("data", samples) + chunk("fmt ", format(1, 1, 44100, 16))), 0},
            {"8-bit", riff(chunk("fmt ", format(1, 1, 44100, 8)) + chunk("data", samples)), 0},
            {"not PCM", riff(chunk("fmt ", format(3, 1, 44100, 16)) + chunk("data", samples)), 0},
            {"no channels", riff(chunk("fmt ", format(1, 0, 44100, 16)) + chunk("data", samples)), 0},
            {"no samples", riff(chunk("fmt ", format(1, 1, 44100, 16)) + chunk("data", {})), 0},
            {"not RIFF", QByteArray("RIFX") + good.mid(4), 0},
            {"empty", {}, 0},
        };
        for (const auto& c : cases) {
            const auto* data = reinterpret_cast<const uchar*>(c.file.constData());
            const std::optional<SoundClip> clip = ReadWave(data, c.file.size());
            // A clip must come back exactly for the rows expecting a nonzero byte count.
            QVERIFY2(bool(clip) == (c.bytes > 0), c.name);
            if (clip) {
                QCOMPARE(qint64(clip->bytes), c.bytes);
                // Every accepted row uses format(1, 2, 22050, 16), hence the fixed rate and
                // channels.
                QCOMPARE(clip->rate, 22050);
                QCOMPARE(clip->channels, 2);
                // The samples start just past the "data" tag and its 4-byte size, inside the
                // caller's buffer.
                QCOMPARE(static_cast<const uchar*>(clip->samples), data + c.file.indexOf("data") + 8);
            }
        }
    }

    // The sound module and the audio server's client come in with the first sound that plays,
    // not before: not with the player, not while sound is off; Qt Multimedia never. Nothing else
    // in this test opens the module, which stays once opened.
    void soundModuleOpensOnTheFirstSound() {
        // With sound off, `play` neither loads the module nor the audio client, and building the
        // player loaded neither.
        const QStringList none;
        auto player = std::make_shared<EffectSoundPlayer>();
        Attention attention(player, {}, false);
        attention.play(Sound::Roll);
        QCOMPARE(Mapped("libpulse"), none);
        QCOMPARE(Mapped("kestrabay_sound"), none);

        // The first sound played with sound on maps the module once, brings in libpulse-simple,
        // and never Qt Multimedia.
        attention.setSoundOn(true);
        attention.play(Sound::Roll);
        QCOMPARE(Mapped("kestrabay_sound").size(), 1);
        QVERIFY(!Mapped("libpulse-simple").isEmpty());
        QCOMPARE(Mapped("libQt6Multimedia"), none);
        // Once open, further sounds (played, or silent without a sound server) change nothing.
        attention.play(Sound::Chat);
        attention.play(Sound::Roll);
        // Lets the queued sounds run before the next part.
        QTest::qWait(50);
        // A player goes away while its sounds play or wait.
        auto second = std::make_unique<EffectSoundPlayer>();
        // Ten sounds are queued and the player is destroyed at once. Passing means destruction
        // with pending sounds returns without crashing or hanging.
        for (int i = 0; i < 10; ++i) {
            second->play(Sound::Victory);
        }
        second.reset();
    }
};

QTEST_MAIN(AttentionTest)
#include "attention_test.moc"

// Sounds of the match, and the call for the player's attention when something happens while the
// board is behind another window: the taskbar entry asks to be looked at and a sound plays.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <array>
#include <functional>
#include <memory>
#include <optional>

#include "ui/sound/sound_backend.h"

class QAction;
class QMenu;
class QWidget;

namespace kestrabay::ui {

enum class Sound { Chat, Raid, Roll, Store, Victory, YourTurn };
inline constexpr int kSoundCount = 6;

// "qrc:/assets/sounds/<name>.wav"
QString SoundResource(Sound sound);

// The samples of a WAV file held in memory (16-bit PCM, as the program's sounds are); none when
// the file is anything else or is cut short. The clip points into `data`.
std::optional<SoundClip> ReadWave(const uchar* data, qint64 size);

// Plays one sound; a test puts a recorder in its place.
class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;
    virtual void play(Sound sound) = 0;
};

class SoundBackend;

// The sounds compiled into the program, played through the sound module. Nothing is opened or
// loaded before the first sound plays: then the module and the audio server's client. Without the
// module or a sound server the sounds are silent and nothing else changes.
class EffectSoundPlayer : public SoundPlayer {
public:
    EffectSoundPlayer();
    ~EffectSoundPlayer() override;
    void play(Sound sound) override;

private:
    bool opened_ = false;
    std::unique_ptr<SoundBackend> backend_;
    // Each sound's samples, read on its first play: straight from the program's file.
    std::array<std::optional<SoundClip>, kSoundCount> clips_;
};

// Opens the sound module, looked for next to the program and then where it is installed;
// null, with one line on the log, when it cannot be opened.
std::unique_ptr<SoundBackend> OpenSoundBackend();

// Asks the window system to flag `window` (QApplication::alert).
using AlertFn = std::function<void(QWidget* window)>;
void SystemAlert(QWidget* window);

class Attention : public QObject {
    Q_OBJECT
public:
    // A null player: no sound at all.
    Attention(std::shared_ptr<SoundPlayer> player, AlertFn alert, bool soundOn,
              QObject* parent = nullptr);

    bool soundOn() const { return soundOn_; }
    void setSoundOn(bool on);

    // Something the player must see happened: unless `window` is the active window, its
    // taskbar entry asks for attention and `sound` plays. Returns whether it called.
    bool call(QWidget* window, Sound sound);
    // The same for a window that has just taken the place of another: `behind` tells whether
    // the player was looking elsewhere; `flag` is the window to flag.
    bool call(bool behind, QWidget* flag, Sound sound);
    // A sound of the match itself, wherever the player looks.
    void play(Sound sound);

    // The File menu's item that turns the sound on and off, added at its end.
    QAction* addMenuItem(QMenu* file);

signals:
    void soundOnChanged(bool on);

private:
    std::shared_ptr<SoundPlayer> player_;
    AlertFn alert_;
    bool soundOn_;
};

}  // namespace kestrabay::ui

/*
 * Loads a sound module at run time, decodes the program's compiled-in WAV sounds and plays them
 * through it, and decides when to call for the user's attention. EffectSoundPlayer opens the
 * backend and decodes each sound on first use, keeping both for the rest of the run. Attention
 * alerts and plays a sound only when the window is not the active one, and its Sound menu item and
 * soundOn flag keep each other in step.
 */
#include "ui/attention.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLoggingCategory>
#include <QMenu>
#include <QResource>
#include <QWidget>

#include <dlfcn.h>

#include <cstring>

#include "ui/sound/sound_backend.h"

Q_LOGGING_CATEGORY(lcSound, "kestrabay.ui.sound")

namespace kestrabay::ui {

QString SoundResource(Sound sound) {
    // The n-th name serves the Sound value n, so this order has to follow the enum's order.
    static constexpr std::array<const char*, kSoundCount> kNames{
        "chat", "raid", "roll", "store", "victory", "your_turn"};
    return QStringLiteral("qrc:/assets/sounds/%1.wav")
        .arg(QLatin1String(kNames[static_cast<std::size_t>(sound)]));
}

std::unique_ptr<SoundBackend> OpenSoundBackend() {
    const QString here = QCoreApplication::applicationDirPath();
    // The module beside the executable is tried first, then the one under the install's library
    // directory, found relative to the executable's folder.
    const QStringList places{
        here + u'/' + QLatin1String(kSoundModuleName),
        QDir::cleanPath(here + QStringLiteral("/../" KESTRABAY_LIBDIR "/kestrabay/sound/") +
                        QLatin1String(kSoundModuleName)),
    };
    QStringList errors;
    for (const QString& place : places) {
        // Opened as it is, never closed: the module stays for the rest of the run.
        if (void* module = dlopen(QFile::encodeName(place).constData(), RTLD_NOW | RTLD_LOCAL)) {
            if (auto create = reinterpret_cast<NewSoundBackendFn>(dlsym(module, kNewSoundBackend))) {
                return std::unique_ptr<SoundBackend>(create());
            }
        }
        // After a dlopen that worked and a dlsym that failed, this records dlsym's message; each
        // failed place adds one entry to the single warning.
        errors << QString::fromLocal8Bit(dlerror());
    }
    qCWarning(lcSound).noquote() << "no sound:" << errors.join(QStringLiteral("; "));
    return nullptr;
}

EffectSoundPlayer::EffectSoundPlayer() = default;

EffectSoundPlayer::~EffectSoundPlayer() = default;

// Fields are read little-endian straight from the buffer, and the clip points into `data` rather
// than copying it, so the buffer must outlive the clip.
std::optional<SoundClip> ReadWave(const uchar* data, qint64 size) {
    const auto word = [data](qint64 at) {
        return quint32(data[at]) | quint32(data[at + 1]) << 8 | quint32(data[at + 2]) << 16 |
               quint32(data[at + 3]) << 24;
    };
    const auto half = [data](qint64 at) { return quint16(data[at] | data[at + 1] << 8); };
    if (!data || size < 12 || std::memcmp(data, "RIFF", 4) != 0 ||
        std::memcmp(data + 8, "WAVE", 4) != 0) {
        return std::nullopt;
    }
    std::optional<SoundClip> clip;  // once the format chunk has been read
    // Each chunk is a 4-byte id, a 4-byte length and the body; a data chunk met before the format
    // chunk is skipped, and with no later data chunk the result is nullopt.
    for (qint64 at = 12; at + 8 <= size;) {
        const quint32 length = word(at + 4);
        const qint64 body = at + 8;
        if (length > quint64(size - body)) {
            return std::nullopt;  // cut short
        }
        if (std::memcmp(data + at, "fmt ", 4) == 0) {
            // Offsets in the format body: tag at 0 (1 is PCM), channels at 2 (1 to 8 kept), rate
            // at 4 (1 to 192000), bits per sample at 14.
            if (length < 16 || half(body) != 1 || half(body + 14) != 16 || half(body + 2) == 0 ||
                half(body + 2) > 8 || word(body + 4) == 0 || word(body + 4) > 192000) {
                return std::nullopt;  // not 16-bit PCM
            }
            clip.emplace();
            clip->channels = half(body + 2);
            clip->rate = int(word(body + 4));
        } else if (std::memcmp(data + at, "data", 4) == 0 && clip) {
            clip->samples = data + body;
            // Trimmed to whole frames: with 2 channels a frame is 4 bytes, so a length of 1003
            // keeps 1000.
            clip->bytes = length - length % (2 * std::size_t(clip->channels));
            return clip->bytes > 0 ? clip : std::nullopt;
        }
        // An odd-length body carries a pad byte: a chunk with a 5-byte body puts the next chunk 14
        // bytes after this one's start.
        at = body + length + (length & 1);
    }
    return std::nullopt;
}

void EffectSoundPlayer::play(Sound sound) {
    // opened_ is set before the attempt, so a missing module is searched for once, not on every
    // sound.
    if (!opened_) {
        opened_ = true;
        backend_ = OpenSoundBackend();
    }
    if (!backend_) {
        return;
    }
    std::optional<SoundClip>& clip = clips_[static_cast<std::size_t>(sound)];
    if (!clip) {
        // Resources are compiled in uncompressed: the data stays where it is for the whole run.
        const QResource file(SoundResource(sound).mid(3));  // "qrc:/..." as ":/..."
        // QResource::data gives the bytes as stored, so a compressed resource would not read as
        // WAVE and is not tried.
        if (file.compressionAlgorithm() == QResource::NoCompression) {
            clip = ReadWave(file.data(), file.size());
        }
        if (!clip) {
            qCWarning(lcSound).noquote() << "cannot play" << file.fileName();
            clip = SoundClip{};  // tried once, silent from now on
        }
    }
    backend_->play(*clip);
}

void SystemAlert(QWidget* window) {
    QApplication::alert(window);
}

Attention::Attention(std::shared_ptr<SoundPlayer> player, AlertFn alert, bool soundOn,
                     QObject* parent)
    : QObject(parent), player_(std::move(player)), alert_(std::move(alert)), soundOn_(soundOn) {}

void Attention::setSoundOn(bool on) {
    // Emitting only on a change ends the round trip between the menu item's toggled and setChecked
    // connections.
    if (soundOn_ != on) {
        soundOn_ = on;
        emit soundOnChanged(on);
    }
}

bool Attention::call(QWidget* window, Sound sound) {
    return window && call(!window->isActiveWindow(), window, sound);
}

// True whenever the window is behind, even with the sound off or no alert function; false means
// nothing was done.
bool Attention::call(bool behind, QWidget* flag, Sound sound) {
    if (!behind) {
        return false;
    }
    if (alert_ && flag) {
        alert_(flag);
    }
    play(sound);
    return true;
}

void Attention::play(Sound sound) {
    if (soundOn_ && player_) {
        player_->play(sound);
    }
}

QAction* Attention::addMenuItem(QMenu* file) {
    QAction* item = file->addAction(tr("&Sound"));
    item->setObjectName(QStringLiteral("mnuSound"));
    item->setCheckable(true);
    item->setChecked(soundOn_);
    // Two-way link: a click on the item sets the flag, and a change made through setSoundOn checks
    // or unchecks the item.
    connect(item, &QAction::toggled, this, &Attention::setSoundOn);
    connect(this, &Attention::soundOnChanged, item, &QAction::setChecked);
    return item;
}

}  // namespace kestrabay::ui

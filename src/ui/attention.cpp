#include "ui/attention.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLibrary>
#include <QLoggingCategory>
#include <QMenu>
#include <QWidget>

#include "ui/sound/sound_backend.h"

Q_LOGGING_CATEGORY(lcSound, "kestrabay.ui.sound")

namespace kestrabay::ui {

QString SoundResource(Sound sound) {
    static constexpr std::array<const char*, kSoundCount> kNames{
        "chat", "raid", "roll", "store", "victory", "your_turn"};
    return QStringLiteral("qrc:/assets/sounds/%1.wav")
        .arg(QLatin1String(kNames[static_cast<std::size_t>(sound)]));
}

std::unique_ptr<SoundBackend> OpenSoundBackend() {
    const QString here = QCoreApplication::applicationDirPath();
    const QStringList places{
        here + u'/' + QLatin1String(kSoundModuleName),
        QDir::cleanPath(here + QStringLiteral("/../" KESTRABAY_LIBDIR "/kestrabay/sound/") +
                        QLatin1String(kSoundModuleName)),
    };
    QStringList errors;
    for (const QString& place : places) {
        QLibrary module(place);
        // QLibrary never unloads by itself: the module stays for the rest of the run.
        if (module.load()) {
            if (auto create =
                    reinterpret_cast<NewSoundBackendFn>(module.resolve(kNewSoundBackend))) {
                return std::unique_ptr<SoundBackend>(create());
            }
        }
        errors << module.errorString();
    }
    qCWarning(lcSound).noquote() << "no sound:" << errors.join(QStringLiteral("; "));
    return nullptr;
}

EffectSoundPlayer::EffectSoundPlayer() = default;

EffectSoundPlayer::~EffectSoundPlayer() = default;

void EffectSoundPlayer::play(Sound sound) {
    if (!opened_) {
        opened_ = true;
        backend_ = OpenSoundBackend();
    }
    if (backend_) {
        backend_->play(static_cast<int>(sound), SoundResource(sound));
    }
}

void SystemAlert(QWidget* window) {
    QApplication::alert(window);
}

Attention::Attention(std::shared_ptr<SoundPlayer> player, AlertFn alert, bool soundOn,
                     QObject* parent)
    : QObject(parent), player_(std::move(player)), alert_(std::move(alert)), soundOn_(soundOn) {}

void Attention::setSoundOn(bool on) {
    if (soundOn_ != on) {
        soundOn_ = on;
        emit soundOnChanged(on);
    }
}

bool Attention::call(QWidget* window, Sound sound) {
    return window && call(!window->isActiveWindow(), window, sound);
}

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
    connect(item, &QAction::toggled, this, &Attention::setSoundOn);
    connect(this, &Attention::soundOnChanged, item, &QAction::setChecked);
    return item;
}

}  // namespace kestrabay::ui

#include "ui/attention.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QSoundEffect>
#include <QUrl>
#include <QWidget>

namespace kestrabay::ui {

QString SoundResource(Sound sound) {
    static constexpr std::array<const char*, kSoundCount> kNames{
        "chat", "raid", "roll", "store", "victory", "your_turn"};
    return QStringLiteral("qrc:/assets/sounds/%1.wav")
        .arg(QLatin1String(kNames[static_cast<std::size_t>(sound)]));
}

EffectSoundPlayer::EffectSoundPlayer() {
    // Loaded up front: a sound asked for while its file still loads would be lost.
    for (int i = 0; i < kSoundCount; ++i) {
        auto& effect = effects_[static_cast<std::size_t>(i)];
        effect = std::make_unique<QSoundEffect>();
        effect->setSource(QUrl(SoundResource(static_cast<Sound>(i))));
        effect->setVolume(0.8f);
    }
}

EffectSoundPlayer::~EffectSoundPlayer() = default;

void EffectSoundPlayer::play(Sound sound) {
    effects_[static_cast<std::size_t>(sound)]->play();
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

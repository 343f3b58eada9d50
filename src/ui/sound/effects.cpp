// The sound module: QSoundEffect, one per sound, each created and loaded on its first play.
#include <QSoundEffect>
#include <QUrl>

#include <map>
#include <memory>

#include "ui/sound/sound_backend.h"

namespace {

class EffectsBackend : public kestrabay::ui::SoundBackend {
public:
    void play(int slot, const QString& source) override {
        Effect& effect = effects_[slot];
        if (!effect.sound) {
            effect.sound = std::make_unique<QSoundEffect>();
            effect.sound->setVolume(0.8f);
            QSoundEffect* sound = effect.sound.get();
            // A sound asked for while its file still loads plays once it is in.
            QObject::connect(sound, &QSoundEffect::statusChanged, sound, [sound, &effect] {
                if (effect.queued && sound->status() != QSoundEffect::Loading) {
                    effect.queued = false;
                    if (sound->status() == QSoundEffect::Ready) {
                        sound->play();
                    }
                }
            });
            sound->setSource(QUrl(source));
        }
        if (effect.sound->status() == QSoundEffect::Loading ||
            effect.sound->status() == QSoundEffect::Null) {
            effect.queued = true;
            return;
        }
        effect.sound->play();
    }

private:
    struct Effect {
        std::unique_ptr<QSoundEffect> sound;
        bool queued = false;
    };
    // A map keeps each Effect where it is while others are added.
    std::map<int, Effect> effects_;
};

}  // namespace

extern "C" Q_DECL_EXPORT kestrabay::ui::SoundBackend* kestrabay_new_sound_backend() {
    return new EffectsBackend;
}

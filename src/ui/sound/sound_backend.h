// The sounds through Qt Multimedia live in a module of their own (kestrabay_sound.so), opened at
// the first sound that plays: a start that plays none maps neither Qt Multimedia nor the audio
// server's client libraries. This is the one function it exports, and what it returns.
#pragma once

#include <QString>

namespace kestrabay::ui {

class SoundBackend {
public:
    virtual ~SoundBackend() = default;
    // Plays the sound file `source` (a qrc: URL); `slot` names it among the program's sounds,
    // so that each file is loaded once, on its first play.
    virtual void play(int slot, const QString& source) = 0;
};

// extern "C" SoundBackend* kestrabay_new_sound_backend(): a new backend, owned by the caller.
inline constexpr char kNewSoundBackend[] = "kestrabay_new_sound_backend";
using NewSoundBackendFn = SoundBackend* (*)();

// The module's file name, without a directory.
inline constexpr char kSoundModuleName[] = "kestrabay_sound.so";

}  // namespace kestrabay::ui

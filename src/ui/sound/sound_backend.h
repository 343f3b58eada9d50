// The sounds are played by a module of their own (kestrabay_sound.so), opened at the first sound
// that plays: a start that plays none maps neither the module nor the audio server's client
// libraries. The module talks to the sound server directly and links no Qt, so that opening it
// adds only the audio libraries themselves. This is the one function it exports, and what it
// returns. Plain C++.
#pragma once

#include <cstddef>

namespace kestrabay::ui {

// Samples to play: signed 16-bit little-endian PCM, interleaved. The samples stay where they are
// for the rest of the run (they are compiled into the program).
struct SoundClip {
    const void* samples = nullptr;
    std::size_t bytes = 0;
    int rate = 0;
    int channels = 0;
};

class SoundBackend {
public:
    virtual ~SoundBackend() = default;
    // Starts playing `clip` and returns at once; sounds asked for together play together.
    virtual void play(const SoundClip& clip) = 0;
};

// extern "C" SoundBackend* kestrabay_new_sound_backend(): a new backend, owned by the caller.
inline constexpr char kNewSoundBackend[] = "kestrabay_new_sound_backend";
using NewSoundBackendFn = SoundBackend* (*)();

// The module's file name, without a directory.
inline constexpr char kSoundModuleName[] = "kestrabay_sound.so";

}  // namespace kestrabay::ui

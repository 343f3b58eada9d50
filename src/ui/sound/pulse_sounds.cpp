// The sound module: each sound is a short stream to the sound server (PulseAudio, or PipeWire's
// PulseAudio service), played by one of a few worker threads, so that the program's thread never
// waits for the server and sounds asked for together are mixed by the server.
#include <pulse/error.h>
#include <pulse/simple.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "ui/sound/sound_backend.h"

namespace {

using kestrabay::ui::SoundClip;
using Clock = std::chrono::steady_clock;

constexpr std::size_t kMaxWorkers = 3;       // sounds playing at once
constexpr std::size_t kMaxWaiting = 8;       // sounds asked for beyond those are dropped
constexpr auto kRetryAfter = std::chrono::seconds(30);  // after the server could not be reached
constexpr float kVolume = 0.8f;
constexpr std::size_t kChunkFrames = 2205;   // 50 ms at 44.1 kHz: how soon a stop is heard

class PulseBackend : public kestrabay::ui::SoundBackend {
public:
    ~PulseBackend() override {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
            waiting_.clear();
        }
        wake_.notify_all();
        stop_.notify_all();
        for (std::thread& worker : workers_) {
            worker.join();
        }
    }

    void play(const SoundClip& clip) override {
        if (!clip.samples || clip.bytes == 0 || clip.rate <= 0 || clip.channels <= 0) {
            return;
        }
        std::lock_guard lock(mutex_);
        if (Clock::now() < quietUntil_ || waiting_.size() >= kMaxWaiting) {
            return;
        }
        waiting_.push_back(clip);
        if (busy_ + waiting_.size() > workers_.size() && workers_.size() < kMaxWorkers) {
            workers_.emplace_back([this] { work(); });
        }
        wake_.notify_one();
    }

private:
    void work() {
        std::unique_lock lock(mutex_);
        for (;;) {
            wake_.wait(lock, [this] { return stopping_ || !waiting_.empty(); });
            if (stopping_) {
                return;
            }
            const SoundClip clip = waiting_.front();
            waiting_.pop_front();
            ++busy_;
            lock.unlock();
            const bool reached = playOne(clip);
            lock.lock();
            --busy_;
            if (!reached) {
                // No server: stay quiet for a while rather than knock at every sound.
                quietUntil_ = Clock::now() + kRetryAfter;
                waiting_.clear();
            }
        }
    }

    // False when the server could not be reached.
    bool playOne(const SoundClip& clip) {
        pa_sample_spec samples{};
        samples.format = PA_SAMPLE_S16LE;
        samples.rate = static_cast<std::uint32_t>(clip.rate);
        samples.channels = static_cast<std::uint8_t>(clip.channels);
        int error = 0;
        pa_simple* stream = pa_simple_new(nullptr, "Kestrabay", PA_STREAM_PLAYBACK, nullptr,
                                          "Kestrabay sound", &samples, nullptr, nullptr, &error);
        if (!stream) {
            if (!told_.exchange(true)) {
                std::fprintf(stderr, "kestrabay: no sound: %s\n", pa_strerror(error));
            }
            return false;
        }
        const std::size_t frameBytes = 2 * static_cast<std::size_t>(clip.channels);
        const std::size_t frames = clip.bytes / frameBytes;
        std::vector<std::int16_t> chunk(kChunkFrames * static_cast<std::size_t>(clip.channels));
        const auto* from = static_cast<const unsigned char*>(clip.samples);
        bool stopped = false;
        for (std::size_t done = 0; done < frames && !stopped; done += kChunkFrames) {
            const std::size_t count = std::min(kChunkFrames, frames - done) * clip.channels;
            for (std::size_t i = 0; i < count; ++i) {
                std::int16_t sample;
                std::memcpy(&sample, from + (done * clip.channels + i) * 2, 2);
                chunk[i] = static_cast<std::int16_t>(static_cast<float>(sample) * kVolume);
            }
            if (pa_simple_write(stream, chunk.data(), count * 2, &error) < 0) {
                break;
            }
            std::lock_guard lock(mutex_);
            stopped = stopping_;
        }
        // Waits for the sound to be heard in steps, so that closing the program need not wait
        // for its end.
        while (!stopped) {
            const pa_usec_t left = pa_simple_get_latency(stream, &error);
            if (left == static_cast<pa_usec_t>(-1) || left < 1000) {
                break;
            }
            std::unique_lock lock(mutex_);
            stopped = stop_.wait_for(lock, std::chrono::microseconds(std::min<pa_usec_t>(left, 50000)),
                                     [this] { return stopping_; });
        }
        if (stopped) {
            pa_simple_flush(stream, &error);
        } else {
            pa_simple_drain(stream, &error);
        }
        pa_simple_free(stream);
        return true;
    }

    std::mutex mutex_;
    std::condition_variable wake_;  // a sound is waiting, or the backend goes
    std::condition_variable stop_;  // the backend goes
    std::deque<SoundClip> waiting_;
    std::vector<std::thread> workers_;
    std::size_t busy_ = 0;
    bool stopping_ = false;
    Clock::time_point quietUntil_{};
    std::atomic<bool> told_{false};
};

}  // namespace

extern "C" __attribute__((visibility("default"))) kestrabay::ui::SoundBackend*
kestrabay_new_sound_backend() {
    return new PulseBackend;
}

#!/usr/bin/env bash
# Hears the game's sounds as a player would: a private PulseAudio server with a null output,
# the program's own player (build/bench/hear_sounds) playing each sound, and parec recording the
# output's monitor to a WAV file. Then prints, per sound, how long it sounds and how loud its
# peak is. Needs pulseaudio and pulseaudio-utils; touches no sound device of the machine.
#   tools/hear_sounds.sh [BUILD_DIR] [OUT]   (recordings: OUT.<sound>.wav)
set -euo pipefail
build=${1:-build}
out=${2:-/tmp/kestrabay_sound}
runtime=$(mktemp -d)
export XDG_RUNTIME_DIR=$runtime PULSE_RUNTIME_PATH=$runtime/pulse HOME=$runtime
trap 'pulseaudio --kill 2>/dev/null || true; rm -rf "$runtime"' EXIT

pulseaudio --daemonize=yes --exit-idle-time=-1 --disallow-exit -n \
    --load="module-null-sink sink_name=ears" --load="module-native-protocol-unix" \
    --log-target=file:"$runtime/pa.log"
for _ in $(seq 50); do pactl info >/dev/null 2>&1 && break; sleep 0.1; done
pactl set-default-sink ears

names=(chat raid roll store victory your_turn)
record() {  # file: records the output for a little longer than one sound takes
    timeout -s INT 4.5 parec -d ears.monitor --latency-msec=20 --file-format=wav \
        --format=s16le --rate=48000 --channels=2 "$1" || true
}
record /dev/null  # the first recording after the server starts comes late
for i in "${!names[@]}"; do
    record "$out.${names[$i]}.wav" &
    recorder=$!
    sleep 0.5
    "$build/bench/hear_sounds" "$i"
    wait "$recorder"
done

python3 - "$out" "${names[@]}" <<'PY'
import math, struct, sys, wave
out, names = sys.argv[1], sys.argv[2:]
threshold = 32768 * 10 ** (-60 / 20)  # -60 dBFS: where a sound starts and ends
for name in names:
    w = wave.open("%s.%s.wav" % (out, name))
    rate, channels = w.getframerate(), w.getnchannels()
    frames = w.readframes(w.getnframes())
    s = struct.unpack("<%dh" % (len(frames) // 2), frames)
    mono = [max(abs(v) for v in s[i:i + channels]) for i in range(0, len(s), channels)]
    loud = [i for i, v in enumerate(mono) if v > threshold]
    if not loud:
        print("%-10s not heard" % name)
        continue
    print("%-10s %.2f s  peak %.1f dBFS" % (name, (loud[-1] - loud[0]) / rate,
                                            20 * math.log10(max(mono) / 32768)))
PY

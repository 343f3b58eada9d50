// Plays one sound of the game through the program's own player, as a player would hear it:
// tools/hear_sounds.sh records the audio output while this runs and measures the recording.
//   hear_sounds INDEX [DELAY_MS]   (0 chat, 1 raid, 2 roll, 3 store, 4 victory, 5 your turn)
// DELAY_MS (500 unless given) passes before the sound is asked for; at 0 it is the program's
// first sound, asked for while the sound module and the file are still to be loaded.
#include <QCoreApplication>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

#include "ui/attention.h"

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const int index = argc > 1 ? std::atoi(argv[1]) : 0;
    if (index < 0 || index >= kestrabay::ui::kSoundCount) {
        std::fprintf(stderr, "usage: hear_sounds 0..%d\n", kestrabay::ui::kSoundCount - 1);
        return 2;
    }
    kestrabay::ui::EffectSoundPlayer player;
    const auto sound = static_cast<kestrabay::ui::Sound>(index);
    const int delayMs = argc > 2 ? std::atoi(argv[2]) : 500;
    QTimer::singleShot(delayMs, &app, [&player, sound] { player.play(sound); });
    QTimer::singleShot(3000, &app, &QCoreApplication::quit);
    return app.exec();
}

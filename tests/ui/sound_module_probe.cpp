// Loads the sound module as the game would from this program's folder, and plays every sound
// through it (offscreen there is no device: nothing is heard). Prints the module's path; exits 0
// when it loaded.
#include <QApplication>
#include <QTextStream>

#include "core/shell.h"
#include "ui/sound_player.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    pipkorn::ui::SoundPlayer sounds;
    for (int k = 0; k <= static_cast<int>(pipkorn::Sound::Limit); ++k) sounds.play(static_cast<pipkorn::Sound>(k));
    QTextStream(stdout) << pipkorn::ui::SoundPlayer::modulePathFor(QCoreApplication::applicationDirPath())
                        << (sounds.loaded() ? ": loaded" : ": not loaded") << Qt::endl;
    return sounds.loaded() ? 0 : 1;
}

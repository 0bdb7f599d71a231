#include "ui/sound_player.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>
#include <QSoundEffect>

#include "ui/sound_output.h"

// The WAV files written at build time by src/sounds/make_sounds.cpp.
static void initSoundResource() { Q_INIT_RESOURCE(sounds); }

namespace pipkorn::ui {
namespace {

// The module beside the program (the build tree's pipkorn), then where the package installs it,
// then in the build tree for the programs built elsewhere in it (tests, benchmarks).
SoundOutput* loadOutput(QObject* parent) {
    const QDir program(QCoreApplication::applicationDirPath());
    for (const QString& dir : {program.path(), program.filePath(QStringLiteral(PIPKORN_MODULE_FROM_PROGRAM)),
                               QStringLiteral(PIPKORN_MODULE_BUILD_DIR)}) {
        QLibrary module(QDir(dir).filePath(QStringLiteral("pipkorn-sound")));
        if (auto make = reinterpret_cast<PipkornMakeSoundOutput>(module.resolve("pipkorn_make_sound_output")))
            return make(parent);
    }
    return nullptr;
}

}  // namespace

SoundPlayer::SoundPlayer(QObject* parent) : QObject(parent) {}

void SoundPlayer::play(pipkorn::Sound sound) {
    if (!asked_) {
        initSoundResource();
        output_ = loadOutput(this);
    }
    asked_ = true;
    if (output_) output_->play(static_cast<std::size_t>(sound));
}

const QSoundEffect* SoundPlayer::effect(pipkorn::Sound sound) const {
    return output_ ? static_cast<const QSoundEffect*>(output_->effect(static_cast<std::size_t>(sound))) : nullptr;
}

}  // namespace pipkorn::ui

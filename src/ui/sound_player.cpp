#include "ui/sound_player.h"

#include <QFile>
#include <QSoundEffect>

#include <dlfcn.h>
#include <sys/mman.h>
#include <unistd.h>

#include <string>

#include "ui/sound_output.h"

// The WAV files written at build time by src/sounds/make_sounds.cpp, and the sound module.
static void initSoundResource() { Q_INIT_RESOURCE(sounds); }
static void initModuleResource() { Q_INIT_RESOURCE(sound_module); }

namespace pipkorn::ui {
namespace {

// The sound module, loaded from the program's own resource through an anonymous in-memory file;
// null when it cannot be (the game is then silent, as without a device).
SoundOutput* loadOutput(QObject* parent) {
    initModuleResource();
    QFile file(QStringLiteral(":/sound-module/pipkorn-sound.so"));
    if (!file.open(QIODevice::ReadOnly)) return nullptr;
    const QByteArray bytes = file.readAll();
    const int fd = memfd_create("pipkorn-sound", MFD_CLOEXEC);
    if (fd < 0) return nullptr;
    bool written = true;
    for (qsizetype done = 0; written && done < bytes.size();) {
        const ssize_t n = write(fd, bytes.constData() + done, static_cast<size_t>(bytes.size() - done));
        written = n > 0;
        done += n > 0 ? n : 0;
    }
    // Kept loaded to the end: the effects it made live as long as the player.
    void* module = written ? dlopen(("/proc/self/fd/" + std::to_string(fd)).c_str(), RTLD_NOW | RTLD_LOCAL) : nullptr;
    close(fd);
    if (!module) return nullptr;
    auto make = reinterpret_cast<PipkornMakeSoundOutput>(dlsym(module, "pipkorn_make_sound_output"));
    return make ? make(parent) : nullptr;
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

// The seam between SoundPlayer and the module that holds everything of Qt Multimedia.
#pragma once

#include <QObject>
#include <cstddef>

namespace pipkorn::ui {

// The game's sounds as the module plays them, by their number in pipkorn::Sound; made by
// `pipkorn_make_sound_output`, which the module exports by that name.
class SoundOutput : public QObject {
public:
    using QObject::QObject;
    // Plays a sound unless there is no audio device (or sound server); never waits.
    virtual void play(std::size_t sound) = 0;
    // The sound's QSoundEffect once made; null before. For tests.
    virtual QObject* effect(std::size_t sound) const = 0;
};

}  // namespace pipkorn::ui

// The module's one entry, exported unmangled as "pipkorn_make_sound_output": a new output, a
// child of `parent`, reading the WAV files of the resource "sounds" (registered by the caller) in
// the order of pipkorn::Sound.
using PipkornMakeSoundOutput = pipkorn::ui::SoundOutput* (*)(QObject* parent);

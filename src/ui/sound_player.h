// SoundPlayer: the game's sounds (Shell::playSound), played by the sound module.
#pragma once

#include <QObject>

#include "core/shell.h"

class QSoundEffect;

namespace pipkorn::ui {

class SoundOutput;

// Nothing of Qt Multimedia is touched until the first sound is asked for: the start-up, and a
// player who keeps sound off, never pay for it. Its libraries come with the sound module
// (sound_output), loaded then. Playing never waits: a sound still loading plays once loaded, and
// where there is no audio device, sound server or module the game stays silent.
class SoundPlayer : public QObject {
    Q_OBJECT

public:
    explicit SoundPlayer(QObject* parent = nullptr);
    void play(pipkorn::Sound sound);
    // A sound was asked for, and Qt Multimedia was reached to play it; for tests.
    bool asked() const { return asked_; }
    // The effect of a sound once made; null before. For tests.
    const QSoundEffect* effect(pipkorn::Sound sound) const;

private:
    SoundOutput* output_ = nullptr;
    bool asked_ = false;
};

}  // namespace pipkorn::ui

// SoundPlayer: the game's sounds (Shell::playSound) through Qt Multimedia's QSoundEffect.
#pragma once

#include <QObject>
#include <array>

#include "core/shell.h"

class QSoundEffect;

namespace pipkorn::ui {

// Nothing of Qt Multimedia is touched until the first sound is asked for: the start-up, and a
// player who keeps sound off, never pay for it. Playing never waits: a sound still loading plays
// once loaded, and where there is no audio device or sound server the effects fail quietly.
class SoundPlayer : public QObject {
    Q_OBJECT

public:
    explicit SoundPlayer(QObject* parent = nullptr);
    void play(pipkorn::Sound sound);
    // A sound was asked for, and Qt Multimedia was reached to play it; for tests.
    bool asked() const { return asked_; }
    // The effect of a sound once made; null before. For tests.
    const QSoundEffect* effect(pipkorn::Sound sound) const { return effects_[static_cast<std::size_t>(sound)]; }

private:
    void load();

    static constexpr std::size_t kSounds = static_cast<std::size_t>(pipkorn::Sound::Limit) + 1;
    std::array<QSoundEffect*, kSounds> effects_{};
    bool asked_ = false;
    bool loaded_ = false;
};

}  // namespace pipkorn::ui

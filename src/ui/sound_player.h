// SoundPlayer: the game's sounds (Shell::playSound), played by the sound module.
#pragma once

#include <QObject>
#include <QString>

#include "core/shell.h"

namespace pipkorn::ui {

class SoundOutput;

// Nothing of Qt Multimedia is touched until the first sound is asked for: the start-up, and a
// player who keeps sound off, never pay for it. Its libraries come with the sound module
// (sound_output, the file pipkorn-sound.so), loaded then with QLibrary. Playing never waits: a
// sound still loading plays once loaded, and where there is no audio device, sound server or
// module the game stays silent (a module that does not load says why on standard error, once).
class SoundPlayer : public QObject {
    Q_OBJECT

public:
    // `modulePath`: the module to load; empty, the one found from the program's folder.
    explicit SoundPlayer(QObject* parent = nullptr, QString modulePath = {});
    void play(pipkorn::Sound sound);
    // A sound was asked for, and the module was reached to play it; for tests.
    bool asked() const { return asked_; }
    // The module was loaded and made its output (known after the first sound).
    bool loaded() const { return output_ != nullptr; }
    // The sound's QSoundEffect once made; null before. For tests.
    QObject* effect(pipkorn::Sound sound) const;

    // The module for a program in `programDir`: the one beside it (a build run from its folder),
    // else the installed one in the package's private library folder.
    static QString modulePathFor(const QString& programDir);

private:
    QString modulePath_;
    SoundOutput* output_ = nullptr;
    bool asked_ = false;
};

}  // namespace pipkorn::ui

#include "ui/sound_player.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

// The WAV files written at build time by src/sounds/make_sounds.cpp.
static void initSoundResource() { Q_INIT_RESOURCE(sounds); }

namespace pipkorn::ui {

namespace {

// In the order of pipkorn::Sound, as the generator names them.
constexpr const char* kFiles[] = {"pair", "refused", "add", "undo", "hint", "player_win", "machine_win", "limit"};
static_assert(std::size(kFiles) == static_cast<std::size_t>(pipkorn::Sound::Limit) + 1);

}  // namespace

SoundPlayer::SoundPlayer(QObject* parent) : QObject(parent) {}

void SoundPlayer::load() {
    loaded_ = true;
    initSoundResource();
    for (std::size_t k = 0; k < effects_.size(); ++k) {
        auto* effect = new QSoundEffect(this);
        effect->setSource(QUrl(QStringLiteral("qrc:/sounds/%1.wav").arg(QLatin1String(kFiles[k]))));
        effects_[k] = effect;
    }
}

void SoundPlayer::play(pipkorn::Sound sound) {
    asked_ = true;
    // Without a device (or a sound server) an effect would only fail, and say so on the console
    // each time; the game plays on in silence, and sounds once a device is there.
    if (QMediaDevices::defaultAudioOutput().isNull()) return;
    if (!loaded_) load();
    const auto k = static_cast<std::size_t>(sound);
    if (k < effects_.size()) effects_[k]->play();
}

}  // namespace pipkorn::ui

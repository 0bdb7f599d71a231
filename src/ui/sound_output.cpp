// The sound module: the game's sounds through Qt Multimedia's QSoundEffect. Linked into a module
// of its own and loaded at the first sound, so the start-up loads none of Qt Multimedia's libraries.
#include "ui/sound_output.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

#include <array>

#include "core/shell.h"

namespace pipkorn::ui {
namespace {

// In the order of pipkorn::Sound, as the generator names them.
constexpr const char* kFiles[] = {"pair", "refused", "add", "undo", "hint", "player_win", "machine_win", "limit"};
static_assert(std::size(kFiles) == static_cast<std::size_t>(pipkorn::Sound::Limit) + 1);

class EffectOutput : public SoundOutput {
public:
    using SoundOutput::SoundOutput;

    void play(std::size_t sound) override {
        // Without a device (or a sound server) an effect would only fail, and say so on the
        // console each time; the game plays on in silence, and sounds once a device is there.
        if (QMediaDevices::defaultAudioOutput().isNull()) return;
        if (!effects_[0]) load();
        if (sound < effects_.size()) effects_[sound]->play();
    }

    QObject* effect(std::size_t sound) const override { return sound < effects_.size() ? effects_[sound] : nullptr; }

private:
    void load() {
        for (std::size_t k = 0; k < effects_.size(); ++k) {
            auto* effect = new QSoundEffect(this);
            effect->setSource(QUrl(QStringLiteral("qrc:/sounds/%1.wav").arg(QLatin1String(kFiles[k]))));
            effects_[k] = effect;
        }
    }

    std::array<QSoundEffect*, std::size(kFiles)> effects_{};
};

}  // namespace
}  // namespace pipkorn::ui

extern "C" Q_DECL_EXPORT pipkorn::ui::SoundOutput* pipkorn_make_sound_output(QObject* parent) {
    return new pipkorn::ui::EffectOutput(parent);
}

#include "ui/sound_player.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibrary>

#include <cstdio>
#include <utility>

#include "ui/sound_output.h"

// The WAV files written at build time by src/sounds/make_sounds.cpp.
static void initSoundResource() { Q_INIT_RESOURCE(sounds); }

namespace pipkorn::ui {
namespace {

constexpr auto kModuleName = "pipkorn-sound.so";

// The sound module's output, or null with the reason written to standard error (the game is then
// silent, as without a device).
SoundOutput* loadOutput(const QString& path, QObject* parent) {
    PipkornMakeSoundOutput make = nullptr;
    // The loader says only "unknown error" of a file that is not there, or lacks the entry.
    QString reason = QStringLiteral("нет такого файла");
    if (QFileInfo::exists(path)) {
        QLibrary module(path);
        // Kept loaded to the end: the effects it made live as long as the player.
        module.setLoadHints(QLibrary::PreventUnloadHint);
        if (module.load()) {
            make = reinterpret_cast<PipkornMakeSoundOutput>(module.resolve("pipkorn_make_sound_output"));
            reason = QStringLiteral("в нём нет pipkorn_make_sound_output");
        } else {
            reason = module.errorString();
        }
    }
    if (!make) {
        std::fprintf(stderr, "pipkorn: звук выключен: модуль %s не загружается (%s)\n", qPrintable(path),
                     qPrintable(reason));
        return nullptr;
    }
    return make(parent);
}

}  // namespace

QString SoundPlayer::modulePathFor(const QString& programDir) {
    const QString beside = QDir(programDir).filePath(QLatin1String(kModuleName));
    if (QFileInfo(beside).isFile()) return beside;
    return QDir::cleanPath(
        QDir(programDir).filePath(QStringLiteral(PIPKORN_MODULE_FROM_PROGRAM "/") + QLatin1String(kModuleName)));
}

SoundPlayer::SoundPlayer(QObject* parent, QString modulePath) : QObject(parent), modulePath_(std::move(modulePath)) {}

void SoundPlayer::play(pipkorn::Sound sound) {
    if (!asked_) {
        initSoundResource();
        output_ = loadOutput(
            modulePath_.isEmpty() ? modulePathFor(QCoreApplication::applicationDirPath()) : modulePath_, this);
    }
    asked_ = true;
    if (output_) output_->play(static_cast<std::size_t>(sound));
}

QObject* SoundPlayer::effect(pipkorn::Sound sound) const {
    return output_ ? output_->effect(static_cast<std::size_t>(sound)) : nullptr;
}

}  // namespace pipkorn::ui

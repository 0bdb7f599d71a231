// "Звук" in the real window: the menu item, its key in the settings file, and a whole game played
// with sound on where there is no audio device and no sound server (as here, offscreen).
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QtEndian>
#include <QMenu>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QMediaDevices>
#include <QAudioDevice>
#include <QSoundEffect>
#include <QTemporaryFile>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include <unistd.h>

#include "support/form_fixture.h"
#include "support/modal_answerer.h"
#include "support/test_classes.h"
#include "ui/main_window.h"
#include "ui/sound_player.h"
#include "ui/top_ten_panel.h"

using namespace pipkorn::ui;

static void initSoundResource() { Q_INIT_RESOURCE(sounds); }

// What the process writes to standard error between its making and take().
class StderrCapture {
public:
    StderrCapture() {
        file_.open();
        std::fflush(stderr);
        saved_ = dup(STDERR_FILENO);
        dup2(file_.handle(), STDERR_FILENO);
    }
    ~StderrCapture() { take(); }
    QByteArray take() {
        if (saved_ >= 0) {
            std::fflush(stderr);
            dup2(saved_, STDERR_FILENO);
            close(saved_);
            saved_ = -1;
        }
        QFile written(file_.fileName());
        return written.open(QIODevice::ReadOnly) ? written.readAll() : QByteArray();
    }

private:
    QTemporaryFile file_;
    int saved_ = -1;
};

class SoundTest : public QObject, private FormFixture {
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> dir_;

    QString iniPath() const { return dir_->filePath(QStringLiteral("pipkorn.INI")); }
    QAction* soundItem() { return child<QAction>("MGameSound"); }
    SoundPlayer* player() { return form().findChild<SoundPlayer*>(); }
    // A command from the menu, which must come back at once: a sound never holds the window up.
    qint64 timed(const std::function<void()>& command) {
        QElapsedTimer clock;
        clock.start();
        command();
        return clock.elapsed();
    }

    // A new lay-out, without the question a game given up by the machine would ask.
    void freshGame() {
        if (state().fplaying) pipkorn::GameAccess::stopPlaying(game());
        newGame();
        QVERIFY(state().fplaying);
    }

private slots:
    void initTestCase() { setUpTestApplication(); }

    void init() {
        dir_ = std::make_unique<QTemporaryDir>();
        openForm(iniPath());
    }

    void cleanup() {
        form_.reset();
        dir_.reset();
    }

    void theItemEndsTheGameMenuOffAndIsKeptAfterTheOtherKeys() {
        const QList<QAction*> items = child<QMenu>("MGame")->actions();
        QCOMPARE(items.last(), soundItem());
        QCOMPARE(soundItem()->text(), QString::fromUtf8("Звук"));
        QVERIFY(soundItem()->isCheckable());
        QVERIFY(!soundItem()->isChecked());
        QVERIFY(!soundItem()->icon().isNull());
        QVERIFY(!readAll(iniPath()).contains("fSound"));
        // Nothing of Qt Multimedia is made before a sound is asked for.
        QVERIFY(player() && !player()->asked());

        soundItem()->trigger();
        QVERIFY(game().preferences().sound);
        const QByteArray written = readAll(iniPath());
        QVERIFY(written.contains("fSound=1\r\n"));
        QVERIFY(written.indexOf("fSound") > written.indexOf("fWatch"));
        QVERIFY(written.indexOf("fWatch") > written.indexOf("NumCols"));
        // The switch plays nothing by itself and leaves the game alone.
        QVERIFY(!player()->asked());

        form_.reset();
        openForm(iniPath());
        QVERIFY(soundItem()->isChecked());
        QVERIFY(game().preferences().sound);
        soundItem()->trigger();
        QVERIFY(!game().preferences().sound);
        QVERIFY(readAll(iniPath()).contains("fSound=0\r\n"));
    }

    // The files computed at build time: 16-bit mono PCM, short, quiet, from silence to silence.
    void theSoundsAreShortQuietAndFreeOfClicks() {
        initSoundResource();
        struct Case {
            const char* name;
            double longest;  // seconds
        };
        const Case cases[] = {{"pair", 0.6},       {"refused", 0.6},    {"add", 0.6},        {"undo", 0.6},
                              {"hint", 0.6},       {"player_win", 1.5}, {"machine_win", 0.6}, {"limit", 0.6}};
        for (const Case& c : cases) {
            QFile file(QStringLiteral(":/sounds/%1.wav").arg(QLatin1String(c.name)));
            QVERIFY2(file.open(QIODevice::ReadOnly), c.name);
            const QByteArray wav = file.readAll();
            QVERIFY2(wav.size() > 44 && wav.startsWith("RIFF") && wav.mid(8, 8) == "WAVEfmt ", c.name);
            auto u16 = [&](int at) { return qFromLittleEndian<quint16>(wav.constData() + at); };
            auto u32 = [&](int at) { return qFromLittleEndian<quint32>(wav.constData() + at); };
            QCOMPARE(u16(20), 1);   // PCM
            QCOMPARE(u16(22), 1);   // mono
            QCOMPARE(u16(34), 16);  // bits
            QCOMPARE(wav.mid(36, 4), QByteArray("data"));
            const quint32 rate = u32(24);
            const int samples = static_cast<int>(u32(40) / 2);
            QCOMPARE(44 + samples * 2, wav.size());
            const double seconds = double(samples) / rate;
            QVERIFY2(seconds > 0.1 && seconds <= c.longest, qPrintable(QString::number(seconds)));
            auto loudest = [&](int from, int to) {
                int most = 0;
                for (int k = std::max(from, 0); k < std::min(to, samples); ++k)
                    most = std::max(most, std::abs(int(qFromLittleEndian<qint16>(wav.constData() + 44 + 2 * k))));
                return most;
            };
            const int peak = loudest(0, samples);
            // Quiet: at most a third of full scale, and far from silent.
            QVERIFY2(peak <= 32767 / 3 && peak > 32767 / 10, qPrintable(QString::number(peak)));
            // No click at either end: the first millisecond rises and the last five fade from a
            // quarter of the peak at most, to silence.
            const int ms = static_cast<int>(rate / 1000);
            QVERIFY2(loudest(0, ms) < peak / 4, c.name);
            QVERIFY2(loudest(samples - 5 * ms, samples) < peak / 4, c.name);
            QVERIFY(loudest(samples - 1, samples) < 50);
        }
    }

    // The module built beside this test program, as the game's is beside the game: found there,
    // loaded at the first sound with nothing on standard error (offscreen, it plays nothing).
    void theModuleBesideTheProgramLoadsAtTheFirstSound() {
        const QString dir = QCoreApplication::applicationDirPath();
        QCOMPARE(SoundPlayer::modulePathFor(dir), dir + QStringLiteral("/pipkorn-sound.so"));
        SoundPlayer sounds;
        QVERIFY(!sounds.loaded());
        StderrCapture errors;
        for (int k = 0; k <= static_cast<int>(pipkorn::Sound::Limit); ++k) sounds.play(static_cast<pipkorn::Sound>(k));
        QVERIFY(sounds.asked());
        QVERIFY(sounds.loaded());
        QCOMPARE(errors.take(), QByteArray());
    }

    // Without a module beside it, a program looks in the package's private library folder, reached
    // from its own folder: /usr/games/pipkorn finds /usr/lib/<multiarch>/pipkorn/pipkorn-sound.so.
    void anInstalledProgramFindsTheModuleInThePrivateLibraryFolder() {
        QTemporaryDir root;
        const QString games = root.filePath(QStringLiteral("usr/games"));
        QVERIFY(QDir().mkpath(games));
        const QString installed = SoundPlayer::modulePathFor(games);
        QVERIFY2(installed.startsWith(root.filePath(QStringLiteral("usr/lib/"))), qPrintable(installed));
        QVERIFY2(installed.endsWith(QStringLiteral("/pipkorn/pipkorn-sound.so")), qPrintable(installed));
        QFile beside(games + QStringLiteral("/pipkorn-sound.so"));
        QVERIFY(beside.open(QIODevice::WriteOnly));
        beside.close();
        QCOMPARE(SoundPlayer::modulePathFor(games), beside.fileName());
    }

    // A module that is missing, or is no library, or lacks the entry: one line on standard error
    // naming the file and the loader's reason, whatever the number of sounds; the game stays silent.
    void aModuleThatDoesNotLoadSaysWhyOnceAndThePlayerStaysSilent() {
        QTemporaryDir dir;
        QFile text(dir.filePath(QStringLiteral("text.so")));
        QVERIFY(text.open(QIODevice::WriteOnly) && text.write("not a library\n") > 0);
        text.close();
        struct Case {
            QString path;
            const char* reason;  // a word of the loader's own message
        };
        const Case cases[] = {
            {dir.filePath(QStringLiteral("missing/pipkorn-sound.so")), "нет такого файла"},
            {text.fileName(), "file too short"},
            // A real library without the module's entry.
            {QStringLiteral(QT6_CORE_LIBRARY), "pipkorn_make_sound_output"},
        };
        for (const Case& c : cases) {
            SoundPlayer sounds(nullptr, c.path);
            StderrCapture errors;
            for (int round = 0; round < 3; ++round)
                for (int k = 0; k <= static_cast<int>(pipkorn::Sound::Limit); ++k)
                    sounds.play(static_cast<pipkorn::Sound>(k));
            const QByteArray written = errors.take();
            QVERIFY(sounds.asked());
            QVERIFY(!sounds.loaded());
            QVERIFY(!sounds.effect(pipkorn::Sound::Pair));
            QCOMPARE(written.count('\n'), 1);
            QVERIFY2(written.startsWith("pipkorn: ") && written.contains(c.path.toUtf8()) && written.contains(c.reason),
                     written.constData());
        }
    }

    // Only where a sound server and device exist (never in the sandboxed test run): every sound
    // loads from the resource and plays.
    void whereThereIsADeviceEverySoundLoadsAndPlays() {
        if (QMediaDevices::defaultAudioOutput().isNull()) QSKIP("no audio device");
        SoundPlayer sounds;
        for (int k = 0; k <= static_cast<int>(pipkorn::Sound::Limit); ++k) {
            const auto sound = static_cast<pipkorn::Sound>(k);
            sounds.play(sound);
            const auto* effect = qobject_cast<const QSoundEffect*>(sounds.effect(sound));
            QVERIFY(effect);
            QTRY_COMPARE_WITH_TIMEOUT(effect->status(), QSoundEffect::Ready, 5000);
            QTRY_VERIFY_WITH_TIMEOUT(effect->isPlaying(), 5000);
        }
    }

    void aWholeGameWithSoundOnPlaysSilentlyWithoutStalls() {
        soundItem()->trigger();
        ModalAnswerer boxes(QMessageBox::AcceptRole);
        QElapsedTimer whole;
        whole.start();
        // Bounds missed only by a hang: each command far under a second, here with the first
        // sound's loading in it, even under the sanitizers on a busy machine.
        constexpr qint64 kCommandMs = 20000;

        game().ApplySettings({9, 27, 0, 0, 0, 0});
        freshGame();
        QVERIFY(timed([&] {
                    press(0, 0);
                    press(2, 0);  // 1 and 3: refused
                }) < kCommandMs);
        QVERIFY(player()->asked());
        QVERIFY(player()->loaded());
        QCOMPARE(state().fSelect, 0);
        QVERIFY(timed([&] { child<QAction>("MGameHint")->trigger(); }) < kCommandMs);
        QCOMPARE(state().CntHints, 1);
        QVERIFY(timed([&] {
                    press(0, 0);
                    press(0, 1);  // 1 under 1
                }) < kCommandMs);
        QCOMPARE(state().CntMoves, 1);
        QVERIFY(timed([&] { child<QAction>("MGameNext")->trigger(); }) < kCommandMs);
        QVERIFY(timed([&] { child<QAction>("MGameUndo")->trigger(); }) < kCommandMs);
        QCOMPARE(state().UndoCounter, 1);

        // The machine plays the rest without flashing (no sound until it ends), then three pairs
        // with flashing (one sound a move, the last its win).
        QVERIFY(timed([&] {
                    child<QAction>("MGameAuto")->trigger();
                    runSteps();
                }) < 30000);
        QCOMPARE(state().fAuto, 0);
        game().ApplySettings({9, 27, 0, 0, 0, 1});
        freshGame();
        leaveLastPair(game());
        pipkorn::Board& board = pipkorn::GameAccess::board(game());
        board.setText(3, 0, "1");
        board.setText(4, 0, "9");
        board.setText(6, 0, "2");
        board.setText(7, 0, "8");
        state().CntDig = 6;
        QVERIFY(timed([&] {
                    child<QAction>("MGameAuto")->trigger();
                    runSteps();
                }) < 30000);
        QCOMPARE(state().fAuto, 0);
        QCOMPARE(state().fplaying, 0);  // cleared by the machine

        // The player's win: the fanfare, the top ten.
        freshGame();
        leaveLastPair(game());
        QVERIFY(timed([&] {
                    press(0, 0);
                    press(1, 0);
                }) < kCommandMs);
        QCOMPARE(state().fplaying, 0);
        QVERIFY(state().fScores);

        QTest::qWait(200);  // the sounds' own events (loading, a failed device) come through
        QCOMPARE(boxes.count(), 0);
        QVERIFY(!QApplication::activeModalWidget());
        QVERIFY2(whole.elapsed() < 90000, qPrintable(QString::number(whole.elapsed())));
    }
};

PIPKORN_TEST_CLASS(SoundTest)
#include "sound_test.moc"

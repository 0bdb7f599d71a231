// Soak of the real main window (offscreen): hundreds of automatic games over random settings.
//   window_soak [games per round] [seed]   (every game is played twice: see MemoryCheck)
#include <QApplication>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "core/support.h"
#include "soak_support.h"
#include "ui/main_window.h"

using namespace pipkorn::ui;

using namespace pipkorn;

// Drives the real main window through random games, each played twice, using the same menu
// handlers a player's clicks reach. One form and the Game inside it serve the whole run, while the
// Qt event loop is pumped by hand between steps. After each game the end of automatic play is
// checked, and an unfinished board is tested for its invariants before and after a few undos. The
// exit status follows the failure count alone.
int main(int argc, char** argv) {
    // Qt reads this variable while QApplication is constructed, so it is set first. A value
    // already in the environment wins, which allows a run on a visible display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ui::setUpApplication(app);
    // Read after QApplication is built, since its constructor takes the options Qt knows out of
    // argc and argv.
    const int games = argc > 1 ? std::atoi(argv[1]) : 150;
    const unsigned seed = argc > 2 ? static_cast<unsigned>(std::atoi(argv[2])) : 1u;
    // Flashing off: with it every pair waits 360 ms.
    const auto setups = soak::randomSetups(games, seed, false);

    // Declared outside the form's block, so the folder with the settings file outlives the window
    // and is removed at exit.
    QTemporaryDir dir;
    int failures = 0, won = 0;
    long moves = 0;
    soak::MemoryCheck memory;
    const auto t0 = std::chrono::steady_clock::now();
    {
        TForm1 form(dir.filePath(QStringLiteral("soak.INI")));
        form.show();
        QApplication::processEvents();
        Game& game = GameAccess::game(form);
        std::uint32_t layoutSeed = 0;
        game.setSeedSource([&] { return layoutSeed; });
        const GameState& s = game.state();
        for (int round = 0; round < 2; ++round) {
            for (int g = 0; g < games; ++g) {
                const soak::GameSetup& setup = setups[static_cast<std::size_t>(g)];
                game.ApplySettings(setup.settings);
                layoutSeed = setup.seed;
                form.showSettings(game.state());
                if (s.fplaying) GameAccess::stopPlaying(game);
                form.MGameNewClick();
                // Play may still be running when this returns, so events are pumped until busy()
                // is false; WaitForMoreEvents sleeps between them instead of spinning.
                form.MGameAutoClick();
                while (form.game().busy()) QApplication::processEvents(QEventLoop::WaitForMoreEvents);
                // Handles what is still queued, such as repaints, before the state is judged.
                QApplication::processEvents();
                moves += s.CntMoves;
                auto fail = [&](const std::string& what) {
                    if (++failures <= 20) std::printf("game %d: %s\n", g, what.c_str());
                };
                if (s.fAuto) fail("automatic play did not end");
                if (!s.fplaying) {
                    ++won;
                } else {
                    if (const auto r = test::invariantsHold(game); !r) fail(r.message());
                    // A few undos through the window, as a player would press them afterwards.
                    for (int k = 1 + g % 5; k > 0 && s.UndoCounter > 0; --k) form.MGameUndoClick();
                    // The undos asked for run from one to five by game number: g = 7 gives 1 + 2 =
                    // 3, or fewer if the undo stack empties first.
                    QApplication::processEvents();
                    if (const auto r = test::invariantsHold(game); !r) fail("after undo: " + std::string(r.message()));
                }
                if (round == 1) memory.peakSecond = std::max(memory.peakSecond, soak::rssKiB());
            }
            if (round == 0) memory.afterFirst = soak::rssKiB();
        }
        // The last game may be unfinished; it is ended here so that the form is not destroyed with
        // a game in play.
        if (s.fplaying) GameAccess::stopPlaying(game);
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    // The average is over both rounds: 150 settings make 300 games, so 60 s would print as 200 ms
    // a game.
    std::printf("window soak: %d games (%d settings, each played twice) in %.1f s (%.0f ms a game): %d cleared; "
                "%ld moves; %d failures\n",
                2 * games, games, seconds, 1000 * seconds / (2 * games), won, moves, failures);
    memory.print("window soak");
    return failures == 0 ? 0 : 1;
}

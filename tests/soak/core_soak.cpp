// Soak of the core: thousands of automatic games over random settings, invariants and undo checked.
//   core_soak [games per round] [seed]   (every game is played twice: see MemoryCheck)
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "core/support.h"
#include "soak_support.h"

using namespace pipkorn;

// Plays a list of random settings twice on one Game and one fake shell, so state carried from game
// to game is exercised too. Each game is set up, laid out, played automatically, checked and, if
// not cleared, undone to its first position. The order matters: settings and seed go in before
// InitGame, and the start position is taken before play. Failures are counted rather than fatal,
// and they alone decide the exit status; memory figures are only printed.
int main(int argc, char** argv) {
    const int games = argc > 1 ? std::atoi(argv[1]) : 1500;
    const unsigned seed = argc > 2 ? static_cast<unsigned>(std::atoi(argv[2])) : 1u;
    // Flashing costs nothing here: the fake shell's waits return at once.
    const auto setups = soak::randomSetups(games, seed, true);

    test::FakeShell shell;
    Game game(shell);
    shell.attach(game);
    std::uint32_t layoutSeed = 0;
    // The lambda holds a reference, so a later assignment to layoutSeed is what the next request
    // for a seed returns. That makes round two repeat round one's lay-outs.
    game.setSeedSource([&] { return layoutSeed; });
    soak::MemoryCheck memory;
    int failures = 0, won = 0, limit = 0, repeated = 0, longest = 0;
    long moves = 0, undos = 0;
    const auto t0 = std::chrono::steady_clock::now();

    for (int round = 0; round < 2; ++round) {
        for (int g = 0; g < games; ++g) {
            const soak::GameSetup& setup = setups[static_cast<std::size_t>(g)];
            game.ApplySettings(setup.settings);
            layoutSeed = setup.seed;
            // A game that was not cleared is still in play after its undos, so it is ended here
            // before the next lay-out.
            if (game.state().fplaying) GameAccess::stopPlaying(game);
            game.InitGame();
            const test::Position start = test::positionOf(game);
            // Cleared right before play, so the single beep demanded below can only come from this
            // automatic run.
            shell.clearRecords();
            game.MGameAutoClick();
            // A reference to the live state, not a copy: the undo loop below ends because it sees
            // UndoCounter fall.
            const GameState& s = game.state();
            moves += s.CntMoves;
            auto fail = [&](const std::string& what) {
                // Failures past the twentieth are still counted but not printed, and one game can
                // add several.
                if (++failures <= 20)
                    std::printf("game %d (cols %d, cells %d, random %d, delete %d): %s\n", g, s.numcols, s.numklet,
                                s.fRandom, s.fDelete, what.c_str());
            };
            if (s.fAuto || shell.beeps != 1) fail("automatic play did not end cleanly");
            if (s.params.fDeleteH != setup.settings.fDeleteH) fail("fDeleteH not put back");
            if (!s.fplaying) {
                ++won;
                if (shell.status != "Крут компик, крут...") fail("won without the closing caption");
            } else {
                // Sorted before the undos rewind the counters. A sum of exactly maxklet still
                // fits, so only a larger one counts as the limit.
                if (s.CntAll + s.CntDig > maxklet) ++limit; else ++repeated;
                longest = std::max<int>(longest, s.UndoCounter);
                if (const auto r = test::invariantsHold(game); !r) fail(r.message());
                // Undo every step: the lay-out comes back exactly.
                while (s.UndoCounter > 0) {
                    game.MGameUndoClick();
                    ++undos;
                    if (const auto r = test::invariantsHold(game); !r) {
                        fail("after undo: " + std::string(r.message()));
                        // Leaves the game part-way back, so the comparison with the start can
                        // report a second failure for it.
                        break;
                    }
                }
                if (!(test::positionOf(game) == start)) fail("undo did not give back the lay-out");
            }
            if (round == 1) memory.peakSecond = std::max(memory.peakSecond, soak::rssKiB());
        }
        // Taken once, after the last game of round one, as the baseline for the peak sampled after
        // each replayed game.
        if (round == 0) memory.afterFirst = soak::rssKiB();
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    std::printf("core soak: %d games (%d settings, each played twice) in %.1f s (%.2f ms a game): %d cleared, "
                "%d stopped at the limit, %d stopped on a repeated position (longest undo stack %d); "
                "%ld moves, %ld undos; %d failures\n",
                2 * games, games, seconds, 1000 * seconds / (2 * games), won, limit, repeated, longest, moves,
                undos, failures);
    memory.print("core soak");
    return failures == 0 ? 0 : 1;
}

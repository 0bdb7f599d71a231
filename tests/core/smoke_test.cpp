/*
 * Checks that a game with no settings applied lays out 27 cells.
 */
#include <gtest/gtest.h>
#include "core/game.h"
#include "fake_shell.h"
using namespace pipkorn;
TEST(Smoke, DefaultLayout) {
    test::FakeShell shell;
    Game g(shell);
    g.InitGame();
    EXPECT_EQ(g.state().CntAll, 27);
}

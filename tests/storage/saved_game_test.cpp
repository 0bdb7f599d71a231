// Saved-game file: what the game writes loads back into the same game; damaged files are refused.
#include "storage/saved_game.h"

#include <gtest/gtest.h>

#include "core/fake_shell.h"
#include "core/game.h"
#include "storage/file_error.h"
#include "support.h"

namespace pipkorn {
namespace {

using test::FakeShell;
using test::readBytes;
using test::TempDir;
using test::writeBytes;

std::string joined(const std::vector<std::string>& lines) {
    std::string bytes;
    for (const auto& l : lines) bytes += l + "\r\n";
    return bytes;
}

struct Played {
    FakeShell shell;
    Game game{shell};
    explicit Played(std::uint32_t seed) {
        game.setSeedSource([seed] { return seed; });
        game.state().fRandom = 1;
        game.InitGame();
        // A few adds and hint removals give a board of some rows with crossed-out cells.
        for (int i = 0; i < 3; ++i) game.MGameNextClick();
        for (int i = 0; i < 5; ++i) game.MGameHintClick();
    }
};

TEST(SavedGame, WrittenGameLoadsBackTheSameGame) {
    Played a(7);
    a.game.state().CntTimeS = 41;
    a.game.state().CntTimeM = 3;
    const auto lines = a.game.SnapshotForSave();
    ASSERT_FALSE(lines.empty());
    TempDir dir;
    const auto path = dir / "game.pkn";
    WriteSavedGame(path, lines);
    EXPECT_EQ(readBytes(path), joined(lines));

    const auto read = ReadSavedGame(path);
    ASSERT_TRUE(read.ok()) << read.refusal->text;

    FakeShell shell;
    Game b(shell);
    b.InitGame();
    b.state().CntHints = 5;
    b.OpenSnapshot(read.lines);
    const GameState& x = a.game.state();
    const GameState& y = b.state();
    EXPECT_EQ(y.CntScore, x.CntScore);
    EXPECT_EQ(y.CntAll, x.CntAll);
    EXPECT_EQ(y.CntDig, x.CntDig);
    EXPECT_EQ(y.CntMoves, x.CntMoves);
    EXPECT_EQ(y.CntTimeM, 3);
    EXPECT_EQ(y.CntTimeS, 41);
    EXPECT_EQ(y.LastX, x.LastX);
    EXPECT_EQ(y.LastY, x.LastY);
    EXPECT_EQ(y.CntHints, 5);
    ASSERT_EQ(b.board().colCount(), a.game.board().colCount());
    ASSERT_EQ(b.board().rowCount(), a.game.board().rowCount());
    for (int c = 0; c < b.board().colCount(); ++c)
        for (int r = 0; r < b.board().rowCount(); ++r)
            EXPECT_EQ(b.board().text(c, r), a.game.board().text(c, r)) << c << "," << r;
}

}  // namespace
}  // namespace pipkorn

// Saved-game file: what the game writes loads back into the same game; damaged files are refused.
#include "storage/saved_game.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "core/fake_shell.h"
#include "core/game.h"
#include "core/texts.h"
#include "support.h"
#include "common/game_access.h"

namespace pipkorn {
namespace {

using test::FakeShell;
using test::readBytes;
using test::TempDir;
using test::writeBytes;

// Puts the terminator after the last line too, so a non-empty list ends with it and an empty list
// gives no bytes at all. The default CR LF matches what WriteSavedGame is expected to put on disk;
// the tests pass other ends to try the reader.
std::string joined(const std::vector<std::string>& lines, const char* end = "\r\n") {
    std::string bytes;
    for (const auto& l : lines) bytes += l + end;
    return bytes;
}

// A snapshot of cols x rows cells: the head's counters, then the cells column by column.
struct Snap {
    // By file line, counted from 1: version, score, cells in the sequence, digits left, moves,
    // hours, minutes, seconds, column and row of the tail, columns, rows. These defaults describe
    // 3 cells, all digits, on a board of 3 x 2 whose tail is at column 2, row 0.
    std::vector<std::string> head = {"0104", "0", "3", "3", "0", "0", "0", "0", "2", "0", "3", "2"};
    // Cell (column, row) has index column * rows + row, so with 2 rows "2" at index 2 is column 1,
    // row 0. On the board this reads "1 2 3" above a row of "+".
    std::vector<std::string> cells = {"1", "+", "2", "+", "3", "+"};
    std::vector<std::string> lines() const {
        auto all = head;
        all.insert(all.end(), cells.begin(), cells.end());
        return all;
    }
    std::string bytes() const { return joined(lines()); }
    // Takes the file's line number, 1 to 12, as the refusal messages do, and so subtracts 1 for
    // the index. Nothing else is adjusted: a new row count adds no cells, which is how the tests
    // get contradictory files. It changes the object itself, so callers write Snap(s).set(...) to
    // leave s as it was.
    Snap& set(int line, std::string text) {
        head[line - 1] = std::move(text);
        return *this;
    }
    Snap& cell(int index, std::string text) {
        cells[index] = std::move(text);
        return *this;
    }
};

// A sound position of cells "5" in the given columns, with its row of "+" below.
Snap sequence(int cols, int cells) {
    // The sequence fills the board row by row, and one more row lies below the tail. 1000 cells in
    // 9 columns give lastY = 999 / 9 = 111, rows = 113 and the tail in column 999 % 9 = 0.
    const int lastY = (cells - 1) / cols;
    const int rows = lastY + 2;
    Snap s;
    s.set(3, std::to_string(cells)).set(4, std::to_string(cells)).set(9, std::to_string((cells - 1) % cols));
    s.set(10, std::to_string(lastY)).set(11, std::to_string(cols)).set(12, std::to_string(rows));
    // Starting from "+" everywhere covers both the row below the tail and the cells to the right
    // of the tail in its own row.
    s.cells.assign(static_cast<std::size_t>(cols) * rows, "+");
    // k runs in reading order while the file stores whole columns, hence the change of index: with
    // 9 columns and 113 rows, k = 10 is column 1, row 1 and lands at 1 * 113 + 1 = 114.
    for (int k = 0; k < cells; ++k) s.cells[static_cast<std::size_t>(k % cols) * rows + k / cols] = "5";
    return s;
}

// Loads the lines into a throwaway game and returns its board by value, because the game and its
// shell are gone when the function ends.
Board boardOf(const std::vector<std::string>& lines) {
    FakeShell shell;
    Game g(shell);
    shell.attach(g);
    g.InitGame();
    g.OpenSnapshot(lines);
    return g.board();
}

// Compares what a saved file has to restore: counters, clock, tail and cell texts. The hint count
// and the undo counter are left out, since a load does not bring them back from the other game.
void expectSameGame(const Game& a, const Game& b) {
    const GameState& x = a.state();
    const GameState& y = b.state();
    EXPECT_EQ(std::tie(y.CntScore, y.CntAll, y.CntDig, y.CntMoves, y.CntTimeH, y.CntTimeM, y.CntTimeS, y.LastX, y.LastY),
              std::tie(x.CntScore, x.CntAll, x.CntDig, x.CntMoves, x.CntTimeH, x.CntTimeM, x.CntTimeS, x.LastX, x.LastY));
    // The sizes must agree before the loops start, as these run over b's size and read the same
    // cells from a. A failed ASSERT here leaves this helper only; the calling test is marked as
    // failed but runs on.
    ASSERT_EQ(b.board().colCount(), a.board().colCount());
    ASSERT_EQ(b.board().rowCount(), a.board().rowCount());
    for (int c = 0; c < b.board().colCount(); ++c)
        for (int r = 0; r < b.board().rowCount(); ++r)
            ASSERT_EQ(b.board().text(c, r), a.board().text(c, r)) << c << "," << r;
}

TEST(SavedGame, WrittenGameLoadsBackTheSameGame) {
    FakeShell shellA;
    Game a(shellA);
    shellA.attach(a);
    // A fixed seed makes the game the same in each run. It is set, like fRandom, before InitGame
    // so that it is in place when the game is started.
    a.setSeedSource([] { return 7u; });
    GameAccess::state(a).fRandom = 1;
    a.InitGame();
    for (int i = 0; i < 3; ++i) a.MGameNextClick();
    for (int i = 0; i < 4; ++i) a.MGameHintClick();  // marks a pair with "h" and leaves it shown
    // Three different non-zero values, so that a clock field lost or swapped on the way through
    // the file shows up in expectSameGame.
    GameAccess::state(a).CntTimeH = 2;
    GameAccess::state(a).CntTimeM = 3;
    GameAccess::state(a).CntTimeS = 41;
    const auto lines = GameAccess::snapshotForSave(a);
    ASSERT_FALSE(lines.empty());
    TempDir dir;
    const auto path = dir / "game.pkn";
    WriteSavedGame(path, lines);
    // Checks the bytes on disk and not just the reloaded game: CR LF after each line, the last one
    // included.
    EXPECT_EQ(readBytes(path), joined(lines));

    const auto read = ReadSavedGame(path);
    // The message after << is evaluated only when the assertion fails, so the refusal is
    // dereferenced only when there is one.
    ASSERT_TRUE(read.ok()) << read.refusal->text;
    FakeShell shellB;
    Game b(shellB);
    shellB.attach(b);
    b.InitGame();
    // The hint count is not among the saved lines. A value set on the receiving game before the
    // load must therefore still be there after it, while the undo counter must be 0.
    GameAccess::state(b).CntHints = 5;
    b.OpenSnapshot(read.lines);
    expectSameGame(a, b);
    EXPECT_EQ(b.state().CntHints, 5);
    EXPECT_EQ(b.state().UndoCounter, 0);
}

// Whatever the game reaches, the file it writes then is accepted and restores it, under every
// column count, with and without empty-row removal, with hint marks shown or not.
TEST(SavedGame, EveryGameTheProgramWritesLoads) {
    // The fixed seed keeps the rounds repeatable. One more or one fewer draw from rng anywhere in
    // the loop changes all the play that follows it.
    std::mt19937 rng(2026);
    int saves = 0;
    for (int round = 0; round < 60; ++round) {
        FakeShell shell;
        Game g(shell);
        shell.attach(g);
        const auto seed = static_cast<std::uint32_t>(rng());
        g.setSeedSource([seed] { return seed; });
        // 1 + round % 20 runs through 1 to 20, so 60 rounds use each column count three times; the
        // second value is drawn from 1 to 100.
        g.ApplySettings({static_cast<std::uint16_t>(1 + round % 20), static_cast<std::uint16_t>(1 + rng() % 100),
                        1, round % 2, 0, 0});
        g.InitGame();
        for (int step = 0; step < 80 && g.state().fplaying; ++step) {
            // Drawn anew at each step, on about three times in four, so a single game passes
            // through both ways of treating empty rows.
            GameAccess::state(g).params.fDeleteH = static_cast<int>(rng() % 4 != 0);
            // An unchanged move count shows that the hint click made no move. MGameNextClick then
            // follows, so a round does not rely on hints alone to get on.
            const int before = g.state().CntMoves;
            g.MGameHintClick();
            if (g.state().CntMoves == before && g.state().fplaying) g.MGameNextClick();
            if (rng() % 7 == 0) g.MGameUndoClick();
            // A click on some cell, sometimes leaving it selected while the next steps run.
            g.press(MouseButton::Left, static_cast<int>(rng() % g.board().colCount()),
                             static_cast<int>(rng() % g.board().rowCount()));
            // No snapshot is taken from a finished game or while a cell is selected; of the other
            // positions about one in five is checked. The draw comes last, so it is skipped when
            // either of the first two conditions holds.
            if (!g.state().fplaying || g.state().fSelect > 0 || rng() % 5 != 0) continue;
            const auto lines = GameAccess::snapshotForSave(g);
            ASSERT_FALSE(lines.empty());
            const auto read = ParseSavedGame(joined(lines));
            ASSERT_TRUE(read.ok()) << read.refusal->text << " round " << round << " step " << step;
            FakeShell other;
            Game back(other);
            other.attach(back);
            back.InitGame();
            back.OpenSnapshot(read.lines);
            expectSameGame(g, back);
            ++saves;
        }
    }
    // The conditions above may skip any step, so without a minimum count the test could pass
    // having checked next to nothing.
    EXPECT_GT(saves, 100);
}

// Saving is open while automatic play waits on the window: what it writes then loads as well.
TEST(SavedGame, SavesDuringAutomaticPlayLoad) {
    int saves = 0;
    for (std::uint32_t seed = 1; seed <= 12; ++seed) {
        FakeShell shell;
        Game g(shell);
        shell.attach(g);
        g.setSeedSource([seed] { return seed; });
        // Seeds 1 to 12 give 3 to 11 columns: seed 8 gives 11, seed 9 is back at 3.
        g.ApplySettings({static_cast<std::uint16_t>(3 + seed % 9), 40, 1, static_cast<int>(seed % 2), 0,
                        static_cast<int>(seed % 3 == 0)});
        g.InitGame();
        // A failed ASSERT inside the lambda ends just that call, and automatic play goes on. The
        // lambda refers to g, seed and saves, so it may run only within this pass of the loop.
        auto saveNow = [&] {
            if (!g.state().fplaying || g.state().fSelect > 0) return;
            const auto read = ParseSavedGame(joined(GameAccess::snapshotForSave(g)));
            ASSERT_TRUE(read.ok()) << read.refusal->text << " seed " << seed;
            ++saves;
        };
        // MGameAutoClick plays within one call, so the hook that saves during its waits and the
        // answers to its questions must both be in place before it starts.
        shell.onWait = saveNow;
        shell.answers.assign(50, Answer::No);
        g.MGameAutoClick();
    }
    EXPECT_GT(saves, 100);
}

TEST(SavedGame, OtherLineEndsAndTrailingLinesLoad) {
    const Snap s;
    const auto expected = s.lines();
    struct Case {
        const char* name;
        std::string bytes;
    };
    std::string noLastEnd = s.bytes();
    // Drops the final CR LF, so the last "+" is ended by the end of the file alone.
    noLastEnd.resize(noLastEnd.size() - 2);
    std::string mixed;
    const char* ends[] = {"\r\n", "\n", "\r"};
    // The ends take turns: CR LF after the first line, LF after the second, CR after the third. No
    // line here is empty, so a lone CR is never followed directly by LF, which would read as one
    // line end.
    for (std::size_t i = 0; i < expected.size(); ++i) mixed += expected[i] + ends[i % 3];
    const Case cases[] = {
        {"CR LF", s.bytes()},
        {"LF", joined(expected, "\n")},
        {"CR", joined(expected, "\r")},
        {"mixed", mixed},
        {"no end on the last line", noLastEnd},
        {"lines after the last cell", s.bytes() + "\r\n7\r\njunk\r\n\r\n"},
        {"version 105", Snap(s).set(1, "105").bytes()},
        {"version 9999", Snap(s).set(1, "9999").bytes()},
        {"hint marks", Snap(s).cell(0, "1h").cell(2, "9h").bytes()},
    };
    for (const auto& c : cases) {
        const auto read = ParseSavedGame(c.bytes);
        ASSERT_TRUE(read.ok()) << c.name << ": " << read.refusal->text;
        // 12 head lines and 3 * 2 cells make 18. Whatever follows the last cell is accepted but
        // not handed on, so "junk" must not appear in the result.
        EXPECT_EQ(read.lines.size(), expected.size()) << c.name;
        EXPECT_EQ(read.lines.back(), "+") << c.name;
    }
    EXPECT_EQ(boardOf(ParseSavedGame(joined(expected, "\n")).lines).text(1, 0), "2");
}

TEST(SavedGame, LargestBoardsWithinTheCellLimitLoad) {
    // With 1000 cells, sequence gives 999 / cols + 2 rows: 1001, 113 and 51 for 1, 9 and 20
    // columns. The 7 x 2 board is the opposite end, a single cell with its row of "+".
    for (const auto& [cols, rows] : {std::pair{1, 1001}, std::pair{9, 113}, std::pair{20, 51}, std::pair{7, 2}}) {
        const auto read = ParseSavedGame(sequence(cols, cols == 7 ? 1 : 1000).bytes());
        ASSERT_TRUE(read.ok()) << cols << "x" << rows << ": " << read.refusal->text;
        EXPECT_EQ(boardOf(read.lines).rowCount(), rows);
    }
}

// Every damaged file is refused with its message box, and no line is handed on.
TEST(SavedGame, HostileFilesAreRefusedWithAMessage) {
    const Snap s;
    std::string cutCells = s.bytes();
    // Taking off five bytes leaves "3" as the last text, so the file has 17 lines where its head
    // calls for 18.
    cutCells.resize(cutCells.size() - 5);  // "3\r\n+\r\n" loses its last cell
    struct Case {
        const char* name;
        std::string bytes;
        const char* caption;
        const char* text;  // the message, or a part of it
    };
    // The caption tells the two kinds of refusal apart: text that is no number or does not fit an
    // int comes under the program's title, a number or cell that breaks a rule of the game under
    // the error caption.
    const char* app = text::AppTitle;
    const char* err = "Ошибка!";
    const Case cases[] = {
        {"empty", "", app, "'' is not a valid integer value."},
        {"binary junk", std::string("\x00\xFF\x13junk\x01\x02", 9), app, "'\?\?\?junk\?\?' is not a valid integer value."},
        {"letters", "abcd\r\n" + s.bytes(), app, "'abcd' is not a valid integer value."},
        {"version 103", Snap(s).set(1, "103").bytes(), err, "Некорректная версия сохранёнки!"},
        {"version 1", Snap(s).set(1, "1").bytes(), err, "Некорректная версия сохранёнки!"},
        {"version -104", Snap(s).set(1, "-104").bytes(), err, "Некорректная версия сохранёнки!"},
        {"2^31", Snap(s).set(2, "2147483648").bytes(), app, "'2147483648' is not a valid integer value."},
        {"20 digits", Snap(s).set(11, "12345678901234567890").bytes(), app,
         "'12345678901234567890' is not a valid integer value."},
        {"number with letters", Snap(s).set(5, "1x").bytes(), app, "'1x' is not a valid integer value."},
        {"empty head line", Snap(s).set(7, "").bytes(), app, "'' is not a valid integer value."},
        {"negative score", Snap(s).set(2, "-1").bytes(), err, "отрицательное число в строке 2"},
        {"negative cells", Snap(s).set(3, "-3").bytes(), err, "отрицательное число в строке 3"},
        {"negative seconds", Snap(s).set(8, "-1").bytes(), err, "отрицательное число в строке 8"},
        {"60 seconds", Snap(s).set(8, "60").bytes(), err, "в строке 8 число минут или секунд 60, больше 59"},
        {"75 minutes", Snap(s).set(7, "75").bytes(), err, "в строке 7 число минут или секунд 75"},
        {"endless hours", Snap(s).set(6, "2147483647").bytes(), err, "слишком большое число 2147483647 в строке 6"},
        {"endless score", Snap(s).set(2, "1000000000").bytes(), err, "слишком большое число 1000000000 в строке 2"},
        {"endless moves", Snap(s).set(5, "2147483647").bytes(), err, "в строке 5"},
        {"0 columns", Snap(s).set(11, "0").bytes(), err, "число столбцов 0 вне пределов от 1 до 20"},
        {"21 columns", Snap(s).set(11, "21").bytes(), err, "число столбцов 21 вне пределов"},
        {"1000000 columns", Snap(s).set(11, "1000000").bytes(), err, "число столбцов 1000000"},
        {"negative columns", Snap(s).set(11, "-3").bytes(), err, "число столбцов -3"},
        {"0 rows", Snap(s).set(12, "0").bytes(), err, "число строк поля 0 вне пределов от 1 до"},
        {"negative rows", Snap(s).set(12, "-2").bytes(), err, "число строк поля -2"},
        {"rows beyond the limit", sequence(9, 1000).set(12, "114").bytes(), err,
         "число строк поля 114 вне пределов от 1 до 113 (столбцов: 9)"},
        {"one column too long", sequence(1, 1000).set(12, "1002").bytes(), err, "число строк поля 1002"},
        {"cells beyond the limit", sequence(9, 1001).bytes(), err, "в последовательности больше 1000 клеток"},
        {"huge rows", Snap(s).set(12, "2147483647").bytes(), err, "число строк поля 2147483647"},
        {"tail right of the board", Snap(s).set(9, "3").bytes(), err, "лежит вне поля"},
        {"tail below the board", Snap(s).set(10, "2").bytes(), err, "лежит вне поля"},
        {"tail left of the board", Snap(s).set(9, "-1").bytes(), err, "лежит вне поля"},
        {"cut off in the head", "0104\r\n0\r\n3\r\n", err, "файл обрывается раньше последней клетки"},
        {"cut off in the cells", cutCells, err, "файл обрывается раньше последней клетки"},
        {"cell a", Snap(s).cell(0, "a").bytes(), err, "в строке 13 недопустимое содержимое клетки \"a\""},
        {"cell b", Snap(s).cell(2, "b").bytes(), err, "в строке 15 недопустимое содержимое клетки \"b\""},
        {"cell x", Snap(s).cell(1, "x").bytes(), err, "клетки \"x\""},
        {"cell 77", Snap(s).cell(1, "77").bytes(), err, "клетки \"77\""},
        {"cell h", Snap(s).cell(1, "h").bytes(), err, "клетки \"h\""},
        {"cell 0h", Snap(s).cell(1, "0h").bytes(), err, "клетки \"0h\""},
        {"cell +h", Snap(s).cell(1, "+h").bytes(), err, "клетки \"+h\""},
        {"empty cell", Snap(s).cell(5, "").bytes(), err, "в строке 18 недопустимое содержимое клетки \"\""},
        {"cell with blank", Snap(s).cell(4, " 3").bytes(), err, "клетки \" 3\""},
        {"cell count off the tail", Snap(s).set(3, "4").bytes(), err,
         "число клеток 4 не сходится с концом последовательности (столбец 2, строка 0)"},
        {"two rows below the tail", Snap(s).set(12, "3").bytes() + "+\r\n+\r\n+\r\n", err, "число строк поля 3, а с концом последовательности в строке 0 их должно быть 2"},
        {"+ inside the sequence", Snap(s).cell(2, "+").bytes(), err, "клетка \"+\" в строке 15 стоит внутри"},
        {"digit after the tail", Snap(s).cell(1, "5").bytes(), err, "клетка \"5\" в строке 14 стоит после её конца"},
        {"crossed out after the tail", Snap(s).cell(3, "0").bytes(), err, "стоит после её конца"},
        {"digit count off", Snap(s).set(4, "2").bytes(), err, "число цифр 2 не сходится с полем, где их 3"},
        {"no digit left", Snap(s).set(4, "0").cell(0, "0").cell(2, "0").cell(4, "0").bytes(), err,
         "на поле не осталось ни одной цифры"},
        {"UTF-8 BOM", "\xEF\xBB\xBF" + s.bytes(), err, "BOM"},
    };
    for (const auto& c : cases) {
        const auto read = ParseSavedGame(c.bytes);
        ASSERT_FALSE(read.ok()) << c.name;
        EXPECT_TRUE(read.lines.empty()) << c.name;
        EXPECT_EQ(read.refusal->caption, c.caption) << c.name;
        // Looks for a part of the message, so a case may quote only the words that identify its
        // check.
        EXPECT_NE(read.refusal->text.find(c.text), std::string::npos) << c.name << ": " << read.refusal->text;
        EXPECT_EQ(read.refusal->icon, Icon::Error) << c.name;
    }
}

// All bytes of a literal, zeros included.
template <std::size_t N>
std::string withNulls(const char (&literal)[N]) {
    // N counts the literal's closing zero, which is left off. Building the string from a plain
    // pointer would stop at the first zero byte inside the input.
    return std::string(literal, N - 1);
}

// Inputs the fuzzer found: files with counters no game reaches were accepted, and play on them
// led to positions whose own saved file was refused, or to an overflow of the clock.
TEST(SavedGame, FuzzFindingsAreRefused) {
    const std::pair<std::string, const char*> findings[] = {
        {withNulls("943\n2550\n5\r55\r\n55\n5\n555\r\n55\n00\r2\n1\n5\r\n5\n5\r2\n5\r\n5\n6\r\n51\r2\n5\r\n55\n5\n5"
                    "\x13\x00\x00\x00\x00" "5555\x00" "5\x00\n\x00"),
         "в строке 7 число минут или секунд 555"},
        {withNulls("0104\r1004\r\n5\r\n54\r\n27\r\n0\r\n0\r\n0\r\n0\r\n0\r\n2\r\n9\r+\r\n2\r\n1\r\n1\r\n+\r\n3\r\n1\r\n6\r\n+"
                    "\r\n4\r\n2\r\n1\r\n+\r\n5\r\n1\r\n7\r\n+\r\n6\r\n3\r+\r\n0104\r\n0\xf4\xf5\xcd\xfe\x00\r"),
         "число клеток 5 не сходится"},
    };
    for (const auto& [bytes, message] : findings) {
        const auto read = ParseSavedGame(bytes);
        ASSERT_FALSE(read.ok());
        EXPECT_NE(read.refusal->text.find(message), std::string::npos) << read.refusal->text;
    }
    // Seconds at the largest int made the clock's next tick overflow.
    const auto clock = ParseSavedGame(
        "0104\r\n0\r\n27\r\n27\r\n0\r\n0\r\n0\r\n02147483647\r\n8\r\n2\r\n9\r\n4\r\n1\r\n1\r\n5\r\n+\r\n2\r\n1\r\n1\r\n+\r\n3\r\n1\r\n6"
        "\r\n+\r\n4\r\n2\r\n1\r\n+\r\n5\r\n1\r\n7\r\n+\r\n6\r\n3\r\n1\r\n+\r\n7\r\n1\r\n8\r\n+\r\n8\r\n4\r\n1\r\n+\r\n9\r\n1\r\n9\r\n+\r\n");
    ASSERT_FALSE(clock.ok());
    // 2147483647 still fits an int, so it passes the number check and is stopped by the limit of
    // 59. The message shows the value read, without the leading zero of the file.
    EXPECT_NE(clock.refusal->text.find("минут или секунд 2147483647"), std::string::npos) << clock.refusal->text;
}

TEST(SavedGame, MessagesShowNoRawBytesAndStayShort) {
    const auto read = ParseSavedGame(std::string(5000, '\x01') + "\r\n");
    ASSERT_FALSE(read.ok());
    // The message keeps 30 characters of the line, with "?" for each control byte, and marks the
    // cut with "...".
    EXPECT_EQ(read.refusal->text, "'" + std::string(30, '?') + "...' is not a valid integer value.");
}

TEST(SavedGame, FileRefusalsBeforeReading) {
    TempDir dir;
    const auto missing = ReadSavedGame(dir / "none.pkn");
    ASSERT_FALSE(missing.ok());
    EXPECT_EQ(missing.refusal->caption, "Ошибка!");
    EXPECT_EQ(missing.refusal->text, "Файл не найден:\r" + (dir / "none.pkn").string());

    // 100 MB without using the disk: a sparse file.
    const auto huge = dir / "huge.pkn";
    // The file begins as a sound snapshot and is then stretched, so its size is the reason for the
    // refusal expected here.
    writeBytes(huge, Snap().bytes());
    std::filesystem::resize_file(huge, 100u << 20);
    const auto big = ReadSavedGame(huge);
    ASSERT_FALSE(big.ok());
    EXPECT_NE(big.refusal->text.find("слишком велик"), std::string::npos) << big.refusal->text;

    // Just above the limit is too large as well; trailing lines up to it are still fine.
    const auto edge = dir / "edge.pkn";
    std::string bytes = Snap().bytes();
    // Padding with LF adds nothing but empty lines after the last cell. The file is thus valid at
    // exactly kMaxSavedGameBytes, and one more byte is refused.
    bytes.resize(kMaxSavedGameBytes, '\n');
    writeBytes(edge, bytes);
    EXPECT_TRUE(ReadSavedGame(edge).ok());
    writeBytes(edge, bytes + "\n");
    EXPECT_FALSE(ReadSavedGame(edge).ok());

    const auto folder = ReadSavedGame(dir.path());
    ASSERT_FALSE(folder.ok());
    EXPECT_EQ(folder.refusal->caption, text::AppTitle);
    EXPECT_NE(folder.refusal->text.find("Cannot open file"), std::string::npos);
}

// Characters of UTF-8 text: every byte but a continuation byte starts one.
std::size_t charCount(const std::string& text) {
    // A continuation byte has the top bits 10, which the mask 0xC0 leaves as 0x80. A Cyrillic
    // letter of two bytes therefore counts once.
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

// A path in a refusal: Cyrillic as it is, what a terminal or a line would obey escaped, a path of
// a few hundred characters whole, a runaway one cut short.
TEST(SavedGame, RefusalsShowThePathSafely) {
    TempDir dir;
    // Four kinds of byte: a lone 9B is not valid UTF-8 and is shown as a byte; C2 9B is the valid
    // encoding of the control character U+009B and is shown by its code point; 1B is the escape
    // character; FF never occurs in UTF-8. "[2J" stays, being plain text without the escape before
    // it.
    const auto hostile = ReadSavedGame(dir / "Игра\x9B\xC2\x9B\x1B[2J\xFF.pkn");
    ASSERT_FALSE(hostile.ok());
    EXPECT_EQ(hostile.refusal->text, "Файл не найден:\r" + dir.path().string() + "/Игра\\x9B\\u009B\\x1B[2J\\xFF.pkn");

    // A folder where a file is expected fails on opening, the name shown the same way.
    std::filesystem::create_directory(dir / "папка\x9B");
    const auto folder = ReadSavedGame(dir / "папка\x9B");
    ASSERT_FALSE(folder.ok());
    // rfind with position 0 can match at the start only, so this tests a prefix. The text after it
    // is left open.
    EXPECT_EQ(folder.refusal->text.rfind("Cannot open file \"" + dir.path().string() + "/папка\\x9B\".", 0), 0u)
        << folder.refusal->text;

    // Paths of exactly `chars` characters under the temporary folder, in parts a file system takes.
    const auto pathOf = [&](std::size_t chars) {
        std::filesystem::path path = dir.path();
        // Each part costs its length plus a separator. With 230 characters to go, a part of 100
        // leaves 129, and a part of 128 then ends exactly on the target. Taking 100 only above 201
        // leaves at least 101, so a remainder of 1, too small for a separator and a name, cannot
        // arise. The count is unsigned, so the temporary folder's own path must be shorter than
        // chars.
        for (std::size_t left; (left = chars - charCount(path.string())) > 1;)
            path /= std::string(left > 201 ? 100 : left - 1, 'd');
        return path;
    };
    for (std::size_t chars : {250u, 300u}) {
        const auto path = pathOf(chars);
        // Confirms that pathOf hit the exact length, as 300 is the longest path shown whole and
        // 301 the first one cut.
        ASSERT_EQ(charCount(path.string()), chars);
        EXPECT_EQ(ReadSavedGame(path).refusal->text, "Файл не найден:\r" + path.string()) << chars;
    }
    for (std::size_t chars : {301u, 4000u}) {
        const auto path = pathOf(chars);
        const std::string shown = ReadSavedGame(path).refusal->text.substr(std::string("Файл не найден:\r").size());
        // The ellipsis is one of the 300 characters, so 299 come from the path.
        EXPECT_EQ(charCount(shown), 300u) << chars;
        ASSERT_TRUE(shown.ends_with("…")) << shown;
        // The ellipsis takes several bytes, so its byte size is cut off before the rest is
        // compared with the start of the real path.
        EXPECT_TRUE(path.string().starts_with(shown.substr(0, shown.size() - std::string("…").size()))) << shown;
    }
}

// The ending decides: a letter gets a full stop, while ".", "!" and "-" stay as they are. The
// Cyrillic case matters because its last letter takes two bytes in UTF-8, so a test for ASCII
// letters on the last byte would miss it.
TEST(SavedGame, GeneralErrorBoxAddsAFullStopAfterLettersOnly) {
    EXPECT_EQ(GeneralErrorBox("Unable to write to /a/b").text, "Unable to write to /a/b.");
    EXPECT_EQ(GeneralErrorBox("Done.").text, "Done.");
    EXPECT_EQ(GeneralErrorBox("Stop!").text, "Stop!");
    EXPECT_EQ(GeneralErrorBox("x-").text, "x-");
    EXPECT_EQ(GeneralErrorBox("Ошибка").text, "Ошибка.");
    EXPECT_EQ(GeneralErrorBox("x").caption, text::AppTitle);
}

}  // namespace
}  // namespace pipkorn

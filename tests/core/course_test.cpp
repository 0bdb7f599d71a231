// The course a game keeps: what goes on it, what Undo takes off, how a headless game replays it,
// and the replay (F7) of an opened game from its lay-out.
#include <gtest/gtest.h>

#include <array>
#include <random>

#include "core/course_replay.h"
#include "core/texts.h"
#include "support.h"

namespace pipkorn::test {
namespace {

// The course the game keeps, played from its lay-out in a headless game, stands where the game does.
testing::AssertionResult courseLeadsHere(const Game& game) {
    if (!game.course()) return testing::AssertionFailure() << "the game keeps no course";
    const Course& course = *game.course();
    CourseReplay replay(course);
    if (!PlayCourseTo(replay, course.moves.size()))
        return testing::AssertionFailure() << "move " << replay.played() + 1 << " of " << course.moves.size()
                                           << " refused";
    if (!SamePosition(replay.game(), game))
        return testing::AssertionFailure() << "replayed " << positionOf(replay.game()) << "\n   game " << positionOf(game);
    return testing::AssertionSuccess();
}

std::vector<std::uint8_t> digitsOf(const std::string& text) {
    std::vector<std::uint8_t> digits;
    for (char c : text) digits.push_back(static_cast<std::uint8_t>(c - '0'));
    return digits;
}

const std::string kDefaultLayout = "123456789111213141516171819";

// The default start: nine columns, 27 cells in order.
class CourseTest : public GameTest {
protected:
    void SetUp() override {
        game.ApplySettings({9, 27, 0, 0, 0, 0});
        game.InitGame();
    }
    static CourseMove pair(int a, int b, bool fDelete = false) { return {false, a, b, fDelete}; }
    static CourseMove add(bool fDelete = false) { return {true, -1, -1, fDelete}; }
};

TEST_F(CourseTest, HoldsTheLayOutAndEveryMoveAndUndoTakesTheLastOff) {
    ASSERT_TRUE(game.course());
    EXPECT_EQ(game.course()->cols, 9);
    EXPECT_FALSE(game.course()->fDelete);
    EXPECT_EQ(game.course()->layout, digitsOf(kDefaultLayout));
    EXPECT_TRUE(game.course()->moves.empty());

    play(8, 0, 0, 1);  // 9 and 1 across the row's end
    game.MGameNextClick();
    play(2, 1, 1, 1);  // 1 and 1, the later cell clicked first
    play(0, 0, 5, 0);  // 1 and 6: refused, no move
    click(4, 0);       // a selection is no move either
    rightClick();
    EXPECT_EQ(game.course()->moves, (std::vector<CourseMove>{pair(8, 9), add(), pair(10, 11)}));
    EXPECT_TRUE(courseLeadsHere(game));

    game.MGameUndoClick();
    EXPECT_EQ(game.course()->moves, (std::vector<CourseMove>{pair(8, 9), add()}));
    game.MGameUndoClick();
    EXPECT_EQ(game.course()->moves, (std::vector<CourseMove>{pair(8, 9)}));
    EXPECT_TRUE(courseLeadsHere(game));

    // A new game is a new course.
    shell.answers = {Answer::Yes};
    game.MGameNewClick();
    game.MGameNewClick();
    ASSERT_TRUE(game.course());
    EXPECT_TRUE(game.course()->moves.empty());
    EXPECT_TRUE(courseLeadsHere(game));
}

// An opened game plays on under the settings of the day: each move keeps the rule it was played
// under, and the replay takes out empty rows just where the game did.
TEST_F(CourseTest, EachMoveKeepsTheRuleForEmptyRowsItWasPlayedUnder) {
    game.ApplySettings({3, 15, 0, 0, 0, 0});
    game.InitGame();  // 123 456 789 111 213
    play(0, 3, 1, 3);  // 1 and 1
    s.params.fDelete = 1;
    play(2, 2, 2, 3);  // 9 and 1: row 4 is empty and taken out
    ASSERT_EQ(game.board().rowCount(), 5);
    s.params.fDelete = 0;
    play(1, 2, 0, 3);  // 8 and 2 on the row that moved up
    EXPECT_EQ(game.course()->moves, (std::vector<CourseMove>{pair(9, 10), pair(8, 11, true), pair(7, 9)}));
    EXPECT_TRUE(courseLeadsHere(game));
    play(0, 2, 1, 1);  // 7 and 5: refused
    game.MGameUndoClick();
    game.MGameUndoClick();
    EXPECT_EQ(game.course()->moves, (std::vector<CourseMove>{pair(9, 10)}));
    EXPECT_TRUE(courseLeadsHere(game));
}

// Clicks, Adds, Undo, hints that take their pair, automatic play, the rule for empty rows
// changed under the game (as an opened game plays on under the settings of the day), and save
// and open with the course: after every step the course still leads to the position.
TEST_F(CourseTest, EveryWayOfPlayingKeepsTheCourseInStep) {
    int opened = 0;
    int ruleChanges = 0;
    for (unsigned seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        std::mt19937 rng(seed);
        auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
        game.setSeedSource([&] { return static_cast<std::uint32_t>(rng()); });
        game.ApplySettings({static_cast<std::uint16_t>(pick(1, 12)), static_cast<std::uint16_t>(pick(10, 60)), 1,
                            pick(0, 1), 1, 0});
        shell.answers = {Answer::Yes};
        if (s.fplaying) game.MGameNewClick();
        game.MGameNewClick();
        for (int step = 0; step < 250; ++step) {
            if (!s.fplaying) break;
            const int roll = pick(0, 99);
            std::string what;
            if (roll < 60) {
                what = "click";
                int k = pick(0, std::max(0, s.CntAll - 1));
                if (s.fSelect == 1) k = s.firstrow * game.cols() + s.firstcol + std::array{-game.cols(), 1, 2, game.cols()}[pick(0, 3)];
                if (k >= 0) click(k % game.cols(), k / game.cols());
            } else if (roll < 70) {
                what = "add";
                game.MGameNextClick();
            } else if (roll < 82) {
                what = "undo";
                game.MGameUndoClick();
            } else if (roll < 90) {
                what = "hint";
                game.MGameHintClick();
            } else if (roll < 93) {
                what = "rule";
                if (s.fSelect == 0) s.params.fDelete = 1 - s.params.fDelete;
            } else if (roll < 97) {
                what = "save and open";
                const auto lines = GameAccess::snapshotForSave(game);
                if (lines.empty()) continue;
                auto course = game.CourseForSave(lines);
                ASSERT_TRUE(course);
                const Position before = positionOf(game);
                game.OpenSnapshot(lines, course);
                ASSERT_EQ(positionOf(game), before);
                ++opened;
                // Undo after Open goes no further back than today: there is nothing to undo.
                game.MGameUndoClick();
                ASSERT_EQ(positionOf(game), before);
            } else {
                what = "auto";
                game.MGameAutoClick();
            }
            SCOPED_TRACE(what + " at step " + std::to_string(step));
            if (!s.fplaying) break;
            ASSERT_TRUE(courseLeadsHere(game));
        }
        if (game.course())
            for (const CourseMove& m : game.course()->moves) ruleChanges += m.fDelete != game.course()->fDelete;
    }
    // The runs did reach the cases they are here for.
    EXPECT_GT(opened, 0);
    EXPECT_GT(ruleChanges, 0);
}

TEST_F(CourseTest, HeadlessMovesKeepToTheRules) {
    const Course start{9, false, digitsOf(kDefaultLayout), {}};
    struct Case {
        const char* name;
        std::vector<CourseMove> before;
        CourseMove move;
        bool taken;
    };
    const Case cases[] = {
        {"neighbours across the row's end", {}, pair(8, 9), true},
        {"neighbours down a column", {}, pair(0, 9), true},
        {"Add at any time", {}, add(), true},
        {"the later cell first", {}, pair(9, 8), false},
        {"one cell twice", {}, pair(9, 9), false},
        {"values that do not pair", {}, pair(0, 1), false},
        {"live digits between", {}, pair(0, 8), false},
        {"before the first cell", {}, pair(-1, 3), false},
        {"past the last cell", {}, pair(26, 27), false},
        {"a crossed-out cell", {pair(8, 9)}, pair(8, 10), false},
        {"a live digit between, in the row and in the column", {}, pair(8, 26), false},
        {"neighbours over crossed-out cells", {pair(9, 10)}, pair(8, 11), true},
        {"the same pair again", {pair(8, 9)}, pair(8, 9), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Course course = start;
        course.moves = c.before;
        CourseReplay replay(course);
        ASSERT_TRUE(PlayCourseTo(replay, c.before.size()));
        const Position before = positionOf(replay.game());
        course.moves.push_back(c.move);
        CourseReplay whole(course);
        EXPECT_EQ(PlayCourseTo(whole, course.moves.size()), c.taken);
        if (!c.taken) {
            EXPECT_EQ(whole.played(), c.before.size());
            EXPECT_EQ(positionOf(whole.game()), before) << "a refused move changed the board";
        }
    }

    // Add past the 1000-cell limit, and any move once the board is cleared.
    CourseReplay full(Course{20, false, std::vector<std::uint8_t>(600, 1), {add()}});
    EXPECT_FALSE(PlayCourseTo(full, 1));
    CourseReplay cleared(Course{9, false, {5, 5}, {pair(0, 1), add()}});
    EXPECT_FALSE(PlayCourseTo(cleared, 2));
    EXPECT_EQ(cleared.played(), 1u);

    // Lay-outs the game never makes.
    for (const Course& bad : {Course{0, false, {1}, {}}, Course{21, false, {1}, {}}, Course{9, false, {}, {}},
                              Course{9, false, {1, 0, 2}, {}}, Course{9, false, std::vector<std::uint8_t>(1001, 1), {}}}) {
        CourseReplay replay(bad);
        EXPECT_FALSE(replay.laidOut());
        EXPECT_FALSE(replay.step());
    }
}

// "Показать решение" plays through the game's own commands: its line is the course, move for move.
TEST_F(CourseTest, ShownSolutionPutsEveryMoveOfItsLineOnTheCourse) {
    game.MGameSolveShowClick();
    ASSERT_EQ(shell.searches.size(), 1u);
    Solver solver(18);
    const SolverResult line = solver.solve(shell.searches.back().from, {});
    ASSERT_EQ(line.answer, SolverAnswer::Cleared);
    shell.searchRunning = false;
    game.SearchAnswered(shell.searches.back().ticket, line);
    EXPECT_EQ(s.CntDig, 0);
    ASSERT_EQ(game.course()->moves.size(), line.moves.size());
    for (std::size_t i = 0; i < line.moves.size(); ++i) {
        const SolverMove& m = line.moves[i];
        EXPECT_EQ(game.course()->moves[i], m.add ? add() : pair(m.first, m.second)) << "move " << i + 1;
    }
    EXPECT_TRUE(courseLeadsHere(game));
}

// A course is kept up to kMaxCourseMoves moves and given up whole past them; the game then saves
// none and replays from the undo store, as a game opened from a file without one.
TEST_F(CourseTest, CourseTooLongIsGivenUp) {
    shell.manualTime = true;  // each frame is looked at before the next
    // Two fives in one column with empty rows taken out: Add and the pair come round for ever.
    ASSERT_TRUE(game.LayOutCourse(Course{1, true, {5, 5}, {}}));
    while (game.course()->moves.size() < kMaxCourseMoves)
        ASSERT_TRUE(game.PlayCourseMove(game.course()->moves.size() % 2 ? pair(0, 1, true) : add(true)));
    const auto lines = GameAccess::snapshotForSave(game);
    const std::optional<Course> longest = game.CourseForSave(lines);
    ASSERT_TRUE(longest);
    EXPECT_EQ(longest->moves.size(), kMaxCourseMoves);

    ASSERT_TRUE(game.PlayCourseMove(add(true)));
    EXPECT_FALSE(game.course());
    EXPECT_FALSE(game.CourseForSave(GameAccess::snapshotForSave(game)));
    ASSERT_TRUE(game.MGameReplayClick());
    EXPECT_EQ(shell.status, "Повтор: шаг 0 из 0");
}

TEST_F(CourseTest, ReplayAfterOpenRunsFromTheLayOutToThePresent) {
    shell.manualTime = true;  // each frame is looked at before the next
    std::vector<std::vector<std::string>> frames{boardRows(game.board())};
    play(8, 0, 0, 1);
    frames.push_back(boardRows(game.board()));
    game.MGameNextClick();
    frames.push_back(boardRows(game.board()));
    play(1, 1, 2, 1);
    frames.push_back(boardRows(game.board()));
    play(3, 1, 4, 1);  // 1 and 2: refused
    game.MGameUndoClick();
    frames.pop_back();

    const auto lines = GameAccess::snapshotForSave(game);
    game.OpenSnapshot(lines, game.CourseForSave(lines));
    EXPECT_EQ(s.UndoCounter, 0);
    play(1, 1, 2, 1);
    frames.push_back(boardRows(game.board()));
    click(0, 2);  // a selection stays part of the present

    ASSERT_TRUE(game.MGameReplayClick());
    EXPECT_EQ(shell.status, "Повтор: шаг 0 из 3");
    for (std::size_t k = 0; k + 1 < frames.size(); ++k) {
        SCOPED_TRACE("frame " + std::to_string(k));
        EXPECT_EQ(boardRows(game.shownBoard()), frames[k]);
        ASSERT_TRUE(GameAccess::replayStep(game));
    }
    EXPECT_EQ(shell.status, "Повтор: шаг 3 из 3");
    EXPECT_EQ(boardRows(game.shownBoard()), boardRows(game.board()));
    EXPECT_EQ(game.shownBoard().text(0, 2), CELL1st);
    EXPECT_FALSE(GameAccess::replayStep(game));
    EXPECT_FALSE(game.replaying());
    EXPECT_EQ(s.fSelect, 1);

    // Undo after Open takes back the move played since, and no more.
    rightClick();
    game.MGameUndoClick();
    game.MGameUndoClick();
    EXPECT_EQ(boardRows(game.board()), frames[2]);
    EXPECT_EQ(game.course()->moves.size(), 2u);
}

}  // namespace
}  // namespace pipkorn::test

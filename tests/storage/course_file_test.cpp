// The course in the saved-game file: written after the snapshot and read back whole, the
// snapshot part the same with or without it, and a course that does not fit dropped without a
// word while the game opens as before.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/course_replay.h"
#include "core/fake_shell.h"
#include "core/game.h"
#include "core/support.h"
#include "storage/course_lines.h"
#include "storage/disk_files.h"
#include "storage/saved_game.h"
#include "support.h"

namespace pipkorn::test {
namespace {

std::vector<std::string> split(const std::string& bytes) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = bytes.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(bytes.substr(start, end - start));
    return lines;
}

std::string join(const std::vector<std::string>& lines) {
    std::string bytes;
    for (const auto& line : lines) bytes += line + "\r\n";
    return bytes;
}

// Three columns, 15 cells in order, empty rows taken out: 123 456 789 111 213.
class CourseFileTest : public testing::Test {
protected:
    void SetUp() override {
        game.ApplySettings({3, 15, 0, 1, 0, 0});
        game.InitGame();
        frames.push_back(boardRows(game.board()));
        take(9, 10);   // 1 and 1
        take(8, 11);   // 9 and 1 over the crossed-out pair: row 4 is empty and taken out
        ASSERT_EQ(game.board().rowCount(), 5);
        game.MGameNextClick();
        frames.push_back(boardRows(game.board()));
        take(7, 9);    // 8 and 2 over a crossed-out cell
        take(11, 14);  // 3 and 3 down a column, taken back
        game.MGameUndoClick();
        frames.pop_back();
        lines = GameAccess::snapshotForSave(game);
        course = game.CourseForSave(lines);
        ASSERT_TRUE(course);
    }
    void take(int a, int b) {
        const int moves = game.state().CntMoves;
        for (int k : {a, b}) game.press(MouseButton::Left, k % game.cols(), k / game.cols());
        ASSERT_EQ(game.state().CntMoves, moves + 1);
        frames.push_back(boardRows(game.board()));
    }

    FakeShell shell;
    Game game{shell};
    std::vector<std::vector<std::string>> frames;  // the board after each move, the lay-out first
    std::vector<std::string> lines;
    std::optional<Course> course;
    TempDir dir;
};

TEST_F(CourseFileTest, CourseLinesFollowTheSnapshotWhichStaysByteForByteTheSame) {
    WriteSavedGame(dir / "plain.pkn", lines);
    WriteSavedGame(dir / "course.pkn", lines, course);
    const std::string plain = readBytes(dir / "plain.pkn");
    const std::string full = readBytes(dir / "course.pkn");
    ASSERT_GT(full.size(), plain.size());
    EXPECT_EQ(full.substr(0, plain.size()), plain);
    EXPECT_EQ(plain, join(lines));
    EXPECT_EQ(split(full.substr(plain.size())),
              (std::vector<std::string>{"COURSE 1", "3 1", "123456789111213", "9 10", "8 11", "+", "7 9"}));

    // A reader of the snapshot alone takes the same game from both; this one takes the course too.
    const SavedGameRead withCourse = ReadSavedGame(dir / "course.pkn");
    const SavedGameRead without = ReadSavedGame(dir / "plain.pkn");
    ASSERT_TRUE(withCourse.ok() && without.ok());
    EXPECT_EQ(withCourse.lines, lines);
    EXPECT_EQ(without.lines, lines);
    EXPECT_EQ(withCourse.course, course);
    EXPECT_FALSE(without.course);
}

TEST_F(CourseFileTest, OpenedGameReplaysFromItsLayOutAndKeepsTheWholeCourse) {
    WriteSavedGame(dir / "a.pkn", lines, course);
    FakeShell shell2;
    DiskFiles files(dir / "pipkorn");
    Game opened(shell2, files);
    // Played on under the settings of the day: empty rows stay.
    opened.ApplySettings({9, 27, 0, 0, 0, 0});
    opened.InitGame();
    shell2.answers = {Answer::Yes};
    shell2.chosenFile = (dir / "a.pkn").string();
    opened.MFileOpenClick();
    ASSERT_TRUE(shell2.boxes.size() == 1 && shell2.errors.empty());  // only the question
    ASSERT_EQ(boardRows(opened.board()), frames.back());
    EXPECT_EQ(opened.course(), course);

    ASSERT_TRUE(opened.MGameReplayClick());
    EXPECT_EQ(shell2.status, "Повтор: шаг 0 из 4");
    for (std::size_t k = 0; k < frames.size(); ++k) {
        SCOPED_TRACE("frame " + std::to_string(k));
        // The last frame is the present, the board the course leads to.
        EXPECT_EQ(boardRows(opened.shownBoard()), frames[k]);
        if (k + 1 < frames.size()) {
            ASSERT_TRUE(GameAccess::replayStep(opened));
        }
    }
    EXPECT_FALSE(GameAccess::replayStep(opened));

    // Undo after Open: nothing to take back, as before.
    opened.MGameUndoClick();
    EXPECT_EQ(boardRows(opened.board()), frames.back());

    // New moves extend the course; saved again, the file holds all of it.
    for (int k : {11, 14}) opened.press(MouseButton::Left, k % 3, k / 3);
    ASSERT_EQ(opened.course()->moves.size(), 5u);
    shell2.chosenFile = (dir / "b.pkn").string();
    opened.MFileSaveClick();
    const std::vector<std::string> again = split(readBytes(dir / "b.pkn"));
    const std::vector<std::string> tail(again.end() - 3, again.end());
    EXPECT_EQ(tail, (std::vector<std::string>{"7 9", "D 0", "11 14"}));
    const SavedGameRead read = ReadSavedGame(dir / "b.pkn");
    ASSERT_TRUE(read.ok() && read.course);
    EXPECT_EQ(*read.course, *opened.course());
    EXPECT_FALSE(read.course->moves.back().fDelete);
}

TEST_F(CourseFileTest, CourseThatDoesNotFitIsDroppedAndTheGameOpensAsBefore) {
    const std::vector<std::string> good = CourseLines(*course);  // COURSE 1, 3 1, lay-out, 4 moves
    using Edit = std::function<void(std::vector<std::string>&)>;
    const std::pair<const char*, Edit> cases[] = {
        {"a pair the rules refuse", [](auto& l) { l[6] = "7 10"; }},
        {"a move left out", [](auto& l) { l.erase(l.begin() + 5); }},
        {"a move more", [](auto& l) { l.push_back("+"); }},
        {"the last move left out", [](auto& l) { l.pop_back(); }},
        {"another lay-out", [](auto& l) { l[2] = "123456789111214"; }},
        {"a lay-out with a 0", [](auto& l) { l[2] = "123456789101112"; }},
        {"other columns", [](auto& l) { l[1] = "5 1"; }},
        {"empty rows kept", [](auto& l) { l[1] = "3 0"; }},
        {"another version", [](auto& l) { l[0] = "COURSE 2"; }},
        {"no version line", [](auto& l) { l.erase(l.begin()); }},
        {"two spaces", [](auto& l) { l[3] = "9  10"; }},
        {"a leading zero", [](auto& l) { l[3] = "09 10"; }},
        {"a sign", [](auto& l) { l[3] = "+9 10"; }},
        {"a trailing space", [](auto& l) { l[5] = "+ "; }},
        {"a cell past the limit", [](auto& l) { l[3] = "9 1000"; }},
        {"a huge number", [](auto& l) { l[3] = "9 99999999999999999999"; }},
        {"the rule it already has", [](auto& l) { l.insert(l.begin() + 3, "D 1"); }},
        {"a change of rule and no move after it", [](auto& l) { l.push_back("D 0"); }},
        {"an empty line among the moves", [](auto& l) { l.insert(l.begin() + 4, ""); }},
        {"bytes of no text", [](auto& l) { l[4] = std::string("8\0 11", 5); }},
        {"too many lines", [](auto& l) { l.resize(kMaxCourseLines + 1, "+"); }},
        // Past the lines the reader splits off, junk is still junk.
        {"junk after many empty lines",
         [](auto& l) {
             l.resize(l.size() + kMaxCourseLines + 5000, "");
             l.push_back("x");
         }},
    };
    for (const auto& [name, edit] : cases) {
        SCOPED_TRACE(name);
        std::vector<std::string> tampered = good;
        edit(tampered);
        const SavedGameRead read = ParseSavedGame(join(lines) + join(tampered));
        ASSERT_TRUE(read.ok());
        EXPECT_EQ(read.lines, lines);
        EXPECT_FALSE(read.course);
    }
    // Empty lines after the last move are no harm.
    EXPECT_EQ(ParseSavedGame(join(lines) + join(good) + "\r\n\r\n").course, course);

    // The game opens with no word, and F7 shows what it has: the present alone.
    std::vector<std::string> tampered = good;
    tampered[6] = "7 10";
    writeBytes(dir / "t.pkn", join(lines) + join(tampered));
    DiskFiles files(dir / "pipkorn");
    FakeShell shell2;
    Game opened(shell2, files);
    shell2.chosenFile = (dir / "t.pkn").string();
    opened.MFileOpenClick();
    EXPECT_TRUE(shell2.boxes.empty() && shell2.errors.empty());
    EXPECT_EQ(boardRows(opened.board()), frames.back());
    EXPECT_FALSE(opened.course());
    ASSERT_TRUE(opened.MGameReplayClick());
    EXPECT_EQ(shell2.status, "Повтор: шаг 0 из 0");
}

TEST(CourseLines, ReadBackAsWrittenWithEveryKindOfLine) {
    const Course course{4, true, {1, 2, 3, 4, 5, 6, 7, 8, 9}, {
        {false, 0, 998, true}, {true, -1, -1, true}, {false, 3, 4, false}, {true, -1, -1, false}, {false, 1, 2, true}}};
    const std::vector<std::string> lines = CourseLines(course);
    EXPECT_EQ(lines, (std::vector<std::string>{"COURSE 1", "4 1", "123456789", "0 998", "+", "D 0", "3 4", "+", "D 1",
                                               "1 2"}));
    std::vector<std::string_view> views(lines.begin(), lines.end());
    EXPECT_EQ(ParseCourse(views), course);

    // A move written any other way is no line of a course, before any move is played.
    EXPECT_TRUE(ParseCourse({"COURSE 1", "4 1", "12", "0 1"}));
    for (std::string_view move : {"-0 1", "0 +1", "0 1.", "0 0x1", " 0 1", "0 01", "0\t1", "1 0", "1 1"})
        EXPECT_FALSE(ParseCourse({"COURSE 1", "4 1", "12", move})) << move;
}

// A 1000-cell game: automatic play from the largest lay-out until Add would pass the limit.
TEST(CourseLines, FileOfAThousandCellGameStaysSmall) {
    FakeShell shell;
    Game game(shell);
    shell.attach(game);
    std::uint32_t seed = 0;
    game.setSeedSource([&] { return seed; });
    game.ApplySettings({9, 100, 1, 0, 1, 0});
    for (seed = 1; seed < 40; ++seed) {
        game.InitGame();
        game.MGameAutoClick();
        if (game.state().fplaying && game.state().CntAll + game.state().CntDig > maxklet && game.state().CntAll > 900)
            break;
    }
    ASSERT_TRUE(game.state().fplaying) << "no seed gave a long game";
    const auto lines = GameAccess::snapshotForSave(game);
    const auto course = game.CourseForSave(lines);
    ASSERT_TRUE(course);
    const std::string bytes = SavedGameBytes(lines, course);
    const std::size_t courseBytes = bytes.size() - SavedGameBytes(lines).size();
    RecordProperty("cells", game.state().CntAll);
    RecordProperty("moves", static_cast<int>(course->moves.size()));
    RecordProperty("file_bytes", static_cast<int>(bytes.size()));
    RecordProperty("course_bytes", static_cast<int>(courseBytes));
    EXPECT_LT(bytes.size(), 100u * 1024 / 4) << "well under 100 KiB";
    EXPECT_EQ(ParseSavedGame(bytes).course, course);

    // The longest course a game keeps, of the longest lines, still fits the reader's size cap.
    Course longest{1, false, std::vector<std::uint8_t>(maxklet, 1), {}};
    for (std::size_t n = 0; n < kMaxCourseMoves; ++n) longest.moves.push_back({false, 998, 999, n % 2 == 1});
    std::size_t most = 0;
    for (const auto& line : CourseLines(longest)) most += line.size() + 2;
    EXPECT_LT(most + 2 * 1024 * 6, kMaxSavedGameBytes);
}

}  // namespace
}  // namespace pipkorn::test

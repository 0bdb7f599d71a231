// pipkorn-solve run as a program: exit codes, messages, and JSON lines that win the game.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <regex>
#include <string>
#include <vector>

#include "core/game.h"
#include "core/support.h"
#include "core/version.h"
#include "storage/saved_game.h"
#include "storage/support.h"
#include "common/game_access.h"

namespace pipkorn::test {
namespace {

struct Outcome {
    int code = -1;
    std::string out;  // standard output and error together
};

// Runs the program with the arguments (and environment assignments before it, if any).
Outcome solve(const std::string& args, const std::string& env = "") {
    Outcome run;
    const std::string command = env + (env.empty() ? "" : " ") + std::string(PIPKORN_SOLVE) + " " + args + " 2>&1";
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return run;
    char buf[4096];
    for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, pipe)) > 0;) run.out.append(buf, n);
    const int status = ::pclose(pipe);
    run.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

// Runs the program with its standard output on `out` and SIGPIPE ignored, so a write to a pipe no
// one reads fails with EPIPE instead of ending it; returns its exit code and standard error.
Outcome solveWritingTo(int out, const std::vector<std::string>& args) {
    Outcome run;
    int err[2];
    if (::pipe(err) != 0) return run;
    std::vector<char*> argv{const_cast<char*>(PIPKORN_SOLVE)};
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    const pid_t pid = ::fork();
    if (pid == 0) {
        std::signal(SIGPIPE, SIG_IGN);
        ::dup2(out, STDOUT_FILENO);
        ::dup2(err[1], STDERR_FILENO);
        ::close(err[0]);
        ::close(err[1]);
        ::execv(PIPKORN_SOLVE, argv.data());
        ::_exit(127);
    }
    ::close(err[1]);
    char buf[4096];
    for (ssize_t n; (n = ::read(err[0], buf, sizeof buf)) > 0;) run.out.append(buf, static_cast<std::size_t>(n));
    ::close(err[0]);
    int status = 0;
    if (pid > 0 && ::waitpid(pid, &status, 0) == pid) run.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

// A path as one shell word. Built by appending: g++ 12 warns falsely on "'" + std::string.
std::string quoted(const std::filesystem::path& path) {
    std::string word = "'";
    word.append(path.string());
    word.append("'");
    return word;
}

// Refused with exit code 3 on one line that holds `message`; a bad option points to --help
// instead of repeating the usage, a bad file does not.
void expectRefusal(const std::string& args, const std::string& message, bool option) {
    const Outcome run = solve(args);
    EXPECT_EQ(run.code, 3) << args << "\n" << run.out;
    EXPECT_NE(run.out.find(message), std::string::npos) << args << "\n" << run.out;
    EXPECT_EQ(run.out.rfind("pipkorn-solve: ", 0), 0u) << args << "\n" << run.out;
    EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 1) << args << "\n" << run.out;
    EXPECT_EQ(run.out.ends_with("; см. --help\n"), option) << args << "\n" << run.out;
}

struct JsonMove {
    bool add = false;
    int c1 = 0, r1 = 0, c2 = 0, r2 = 0;
};

std::vector<JsonMove> movesOf(const std::string& json) {
    std::vector<JsonMove> moves;
    const std::regex move(R"(\{"add": true\}|\{"pair": \[\[(\d+), (\d+)\], \[(\d+), (\d+)\]\]\})");
    for (auto it = std::sregex_iterator(json.begin(), json.end(), move); it != std::sregex_iterator(); ++it) {
        JsonMove m;
        m.add = !(*it)[1].matched;
        if (!m.add) {
            m.c1 = std::stoi((*it)[1]);
            m.r1 = std::stoi((*it)[2]);
            m.c2 = std::stoi((*it)[3]);
            m.r2 = std::stoi((*it)[4]);
        }
        moves.push_back(m);
    }
    return moves;
}

int field(const std::string& json, const std::string& name) {
    std::smatch m;
    if (!std::regex_search(json, m, std::regex("\"" + name + "\": (\\d+)"))) return -1;
    return std::stoi(m[1]);
}

// Clicks the JSON line's cells (1-based column and row) and presses Add; the game must be won.
void playInGame(Game& game, FakeShell& shell, const std::vector<JsonMove>& moves) {
    int pairs = game.state().CntScore;
    for (const JsonMove& m : moves) {
        if (m.add) {
            game.MGameNextClick();
            continue;
        }
        ++pairs;
        game.press(MouseButton::Left, m.c1 - 1, m.r1 - 1);
        game.press(MouseButton::Left, m.c2 - 1, m.r2 - 1);
    }
    EXPECT_EQ(shell.beeps, 0);
    EXPECT_TRUE(shell.boxes.empty());
    // Won by the line's pairs: the score entered the top ten.
    const GameState& s = game.state();
    ASSERT_GE(s.NewPlace, 1);
    EXPECT_EQ(s.Winners[s.NewPlace - 1].Score, std::to_string(pairs));
}

TEST(SolveCli, DefaultLayoutJsonLineIsProvenShortestAndWinsTheGame) {
    const Outcome run = solve("--cols 9 --cells 27 --json");
    ASSERT_EQ(run.code, 0) << run.out;
    EXPECT_NE(run.out.find("\"answer\": \"cleared\", \"proven_shortest\": true"), std::string::npos) << run.out;
    EXPECT_EQ(field(run.out, "pairs"), 25);
    EXPECT_EQ(field(run.out, "adds"), 1);
    const auto moves = movesOf(run.out);
    ASSERT_EQ(moves.size(), 26u);

    FakeShell shell;
    Game game(shell);
    shell.attach(game);
    game.ApplySettings({9, 27, 0, 0, 0, 0});
    game.InitGame();
    playInGame(game, shell, moves);
}

TEST(SolveCli, PaperRulesGiveThirtyFourPairs) {
    const Outcome run = solve("--paper --json");
    ASSERT_EQ(run.code, 0) << run.out;
    EXPECT_EQ(field(run.out, "pairs"), 34);
    EXPECT_NE(run.out.find("\"proven_shortest\": true"), std::string::npos);
}

TEST(SolveCli, SavedGameIsReadLikeOpenAndItsLineWins) {
    // A game some moves in, with empty rows taken out, saved the way Save writes it.
    FakeShell shell;
    Game game(shell);
    shell.attach(game);
    game.ApplySettings({9, 27, 0, 1, 0, 0});
    game.InitGame();
    for (int i = 0; i < 3; ++i) {
        GameAccess::state(game).params.fDeleteH = 1;
        game.MGameHintClick();
    }
    TempDir dir;
    WriteSavedGame(dir / "game.pkn", GameAccess::snapshotForSave(game));

    const Outcome run = solve(quoted(dir / "game.pkn") + " --delete --json");
    ASSERT_EQ(run.code, 0) << run.out;
    GameAccess::state(game).NewPlace = 0;
    shell.beeps = 0;
    playInGame(game, shell, movesOf(run.out));
}

TEST(SolveCli, ExitCodesForImpossibleUnknownAndBadInput) {
    TempDir dir;
    {
        // 1 and 2 alternating in nine columns never pair.
        FakeShell shell;
        Game game(shell);
        shell.attach(game);
        setPosition(game, 9, {"12"});
        WriteSavedGame(dir / "stuck.pkn", GameAccess::snapshotForSave(game));
    }
    const Outcome impossible = solve(quoted(dir / "stuck.pkn") + " --json");
    EXPECT_EQ(impossible.code, 1) << impossible.out;
    EXPECT_NE(impossible.out.find("\"answer\": \"impossible\""), std::string::npos);
    EXPECT_NE(impossible.out.find("\"moves\": []"), std::string::npos);

    const Outcome unknown = solve("--nodes 1 --json");
    EXPECT_EQ(unknown.code, 2) << unknown.out;
    EXPECT_NE(unknown.out.find("\"answer\": \"unknown\""), std::string::npos);

    const Outcome text = solve("--nodes 1");
    EXPECT_EQ(text.code, 2);
    EXPECT_NE(text.out.find("Ответ: неизвестно"), std::string::npos) << text.out;

    std::FILE* f = std::fopen((dir / "bad.pkn").c_str(), "wb");
    ASSERT_TRUE(f);
    std::fputs("0104\r\n1\r\n", f);
    std::fclose(f);
    // Every refusal is one line.
    struct Bad {
        std::string args, message;
        bool option;
    };
    for (const Bad& bad : {Bad{"--cols 21", "--cols", true}, Bad{"--cells x", "--cells", true},
                           Bad{"--seconds", "--seconds", true},
                           Bad{"--frobnicate", "pipkorn-solve: неизвестный параметр --frobnicate; см. --help\n", true},
                           Bad{quoted(dir / "none.pkn"), "Файл не найден", false},
                           Bad{quoted(dir / "bad.pkn"), "Сохранёнка повреждена", false},
                           Bad{quoted(dir / "bad.pkn") + " --cols 9", "вместе", true}})
        expectRefusal(bad.args, bad.message, bad.option);
}

// Arguments no one means: refused on one line with exit code 3 before any search, never read as
// "no limit" or as the last of two values.
TEST(SolveCli, HostileArgumentsAreRefusedOnOneLine) {
    TempDir dir;
    const std::filesystem::path newline = dir / "a\nb.pkn";
    const std::filesystem::path control = dir / "c\x01\td.pkn";
    struct Hostile {
        std::string args, message;
        bool option;
    };
    const Hostile cases[] = {
        {"--seconds nan", "неверное значение --seconds: \"nan\"", true},
        {"--seconds NaN", "\"NaN\"", true},
        {"--seconds -nan", "\"-nan\"", true},
        {"--seconds 'nan(1)'", "\"nan(1)\"", true},
        {"--seconds inf", "\"inf\"", true},
        {"--seconds -inf", "\"-inf\"", true},
        {"--seconds infinity", "\"infinity\"", true},
        {"--seconds 1e400", "\"1e400\"", true},
        {"--seconds 1e7", "\"1e7\"", true},
        {"--seconds -1", "\"-1\"", true},
        {"--seconds -0.5", "\"-0.5\"", true},
        {"--seconds ''", "неверное значение --seconds: \"\"", true},
        {"--seconds ' 1'", "\" 1\"", true},
        {"--seconds 0x10", "\"0x10\"", true},
        {"--cols ''", "неверное значение --cols: \"\"", true},
        {"--cols -1", "\"-1\"", true},
        {"--cols 99999999999999999999", "\"99999999999999999999\"", true},
        {"--cols 9.0", "\"9.0\"", true},
        {"--cells 0", "--cells", true},
        {"--cells 1e3", "\"1e3\"", true},
        {"--nodes -1", "неверное значение --nodes: \"-1\"", true},
        {"--nodes 18446744073709551616", "\"18446744073709551616\"", true},
        {"--random -1", "неверное значение --random", true},
        {"--random 4294967296", "\"4294967296\"", true},
        {"--at 10001 x.pkn", "неверное значение --at", true},
        {"--cols 9 --cols 9", "параметр --cols задан дважды", true},
        {"--seconds 1 --seconds 2", "параметр --seconds задан дважды", true},
        {"--json --json", "параметр --json задан дважды", true},
        {"--delete --no-delete", "параметр --no-delete задан дважды", true},
        {"''", "пустое имя файла", true},
        {"x.pkn ''", "пустое имя файла", true},
        {"--cols", "после --cols нужно значение", true},
        {quoted(newline), "Файл не найден: " + (dir.path() / "a\\nb.pkn").string(), false},
        {quoted(control), "c\\x01\\td.pkn", false},
        {"x.pkn " + quoted(newline), "больше одного файла: " + (dir.path() / "a\\nb.pkn").string(), true},
    };
    for (const Hostile& c : cases) expectRefusal(c.args, c.message, c.option);
}

std::string repeated(const std::string& text, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += text;
    return out;
}

// An argument of any length or bytes comes back short and harmless: cut with "…" on a character
// boundary, Cyrillic as it is, what a terminal obeys escaped.
TEST(SolveCli, ArgumentsInMessagesAreCutAndEscaped) {
    const Outcome digits = solve("--daily " + std::string(100'000, '1'));
    EXPECT_EQ(digits.code, 3);
    EXPECT_EQ(digits.out, "pipkorn-solve: неверная дата --daily: \"" + std::string(63, '1') +
                              "…\" (нужно ГГГГ-ММ-ДД); см. --help\n");

    const std::string longName(400, 'a');
    const std::pair<std::string, std::string> cases[] = {
        {"--daily 'дата'", "неверная дата --daily: \"дата\""},
        {"--daily '\x9B" "2J'", "неверная дата --daily: \"\\x9B2J\""},
        {"--daily '\xC2\x9B" "2J'", "\"\\u009B2J\""},
        {"--daily '\x1B[2J'", "\"\\x1B[2J\""},
        {"--cols '\x7F'", "\"\\x7F\""},
        {"--cols '\xFF\xD0'", "неверное значение --cols: \"\\xFF\\xD0\""},
        {"--cols '\xC0\xAF'", "\"\\xC0\\xAF\""},
        {"--daily " + repeated("ж", 100), "\"" + repeated("ж", 63) + "…\""},
        {"--daily " + repeated("ж", 30) + std::string(40, 'x'), "\"" + repeated("ж", 30) + std::string(33, 'x') + "…\""},
        {"-" + std::string(1000, 'z'), "неизвестный параметр -" + std::string(62, 'z') + "…; см. --help\n"},
        {"--" + std::string(1000, 'z'), "неизвестный параметр --" + std::string(61, 'z') + "…; см. --help\n"},
        {"x.pkn " + longName, "больше одного файла: " + std::string(299, 'a') + "…; см. --help\n"},
        {"x.pkn " + longName.substr(0, 300), "больше одного файла: " + longName.substr(0, 300) + "; см. --help\n"},
    };
    for (const auto& [args, message] : cases) expectRefusal(args, message, true);
}

// An answer that cannot be written is a failure on every path of output, with one line on standard
// error: to a full disk and into a pipe whose reader has gone.
TEST(SolveCli, AnAnswerThatCannotBeWrittenExitsWithThree) {
    const int full = ::open("/dev/full", O_WRONLY | O_CLOEXEC);
    ASSERT_GE(full, 0) << std::strerror(errno);
    const std::vector<std::string> outputs[] = {
        {"--cols", "2", "--cells", "2"},
        {"--cols", "2", "--cells", "2", "--json"},
        {"--nodes", "1"},  // an unknown answer, exit code 2 when written
        {"--daily", "2024-01-01"},
        {"--daily", "2024-01-01", "--json"},
        {"--help"},
        {"--version"},
    };
    for (const auto& args : outputs) {
        std::string joined;
        for (const std::string& a : args) joined += " " + a;
        SCOPED_TRACE(joined);
        const Outcome disk = solveWritingTo(full, args);
        EXPECT_EQ(disk.code, 3);
        EXPECT_EQ(disk.out, std::string("pipkorn-solve: не удалось записать ответ: ") + std::strerror(ENOSPC) + "\n");

        int ends[2];
        ASSERT_EQ(::pipe2(ends, O_CLOEXEC), 0);
        ::close(ends[0]);
        const Outcome gone = solveWritingTo(ends[1], args);
        ::close(ends[1]);
        EXPECT_EQ(gone.code, 3);
        EXPECT_EQ(gone.out, std::string("pipkorn-solve: не удалось записать ответ: ") + std::strerror(EPIPE) + "\n");
    }
    ::close(full);
}

TEST(SolveCli, TextOutputNamesAddInRussianAndGivesTheFigures) {
    const Outcome run = solve("--cols 2 --cells 2");  // "12": Add, then two pairs
    ASSERT_EQ(run.code, 0) << run.out;
    EXPECT_NE(run.out.find("1. Добавить"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("Пар: 2, добавлений: 1"), std::string::npos) << run.out;

    const Outcome help = solve("--help");
    EXPECT_EQ(help.code, 0) << help.out;
    EXPECT_EQ(help.out.rfind("Использование: pipkorn-solve [ФАЙЛ.pkn]", 0), 0u) << help.out;

    const Outcome version = solve("--version");
    EXPECT_EQ(version.code, 0) << version.out;
    EXPECT_EQ(version.out, "pipkorn-solve " PIPKORN_VERSION "\n");
}

// Seconds take a decimal point in the text as in JSON, whatever the locale says; a Russian
// locale (where one is installed) would give a comma to a program that took it up.
TEST(SolveCli, SecondsHaveADecimalPointInEveryLocale) {
    const Outcome text = solve("--cols 2 --cells 2", "LC_ALL=ru_RU.UTF-8");
    ASSERT_EQ(text.code, 0) << text.out;
    EXPECT_TRUE(std::regex_search(text.out, std::regex(R"(время: \d+\.\d{3} с\n)"))) << text.out;
    const Outcome json = solve("--cols 2 --cells 2 --json", "LC_ALL=ru_RU.UTF-8");
    ASSERT_EQ(json.code, 0) << json.out;
    EXPECT_TRUE(std::regex_search(json.out, std::regex(R"("seconds": \d+\.\d{3}, )"))) << json.out;
}

// A search cut short says which limit cut it, whether it found a line by then or not.
TEST(SolveCli, ACutSearchNamesTheLimitThatEndedIt) {
    struct Cut {
        std::string args, limit, json;
    };
    // No 20 x 100 lay-out is proven shortest in a millisecond.
    for (const Cut& cut : {Cut{"--nodes 1", "исчерпан предел узлов (1)", "\"stopped_by\": \"nodes\""},
                           Cut{"--nodes 1 --seconds 1000", "исчерпан предел узлов (1)", "\"stopped_by\": \"nodes\""},
                           Cut{"--cols 20 --cells 100 --seconds 0.001", "истекло отпущенное время (0.001 с)",
                               "\"stopped_by\": \"time\""},
                           // Taken in any form from_chars reads, printed with a point, no exponent.
                           Cut{"--cols 20 --cells 100 --seconds 1e-9", "истекло отпущенное время (0.000000001 с)",
                               "\"stopped_by\": \"time\""}}) {
        const Outcome text = solve(cut.args);
        EXPECT_TRUE(text.code == 0 || text.code == 2) << cut.args << "\n" << text.out;
        EXPECT_EQ(text.out.find(text.code == 0 ? "Ответ: поле очищается; что путь кратчайший, не доказано: " + cut.limit
                                               : "Ответ: неизвестно, путь не найден: " + cut.limit),
                  0u)
            << cut.args << "\n" << text.out;
        const Outcome json = solve(cut.args + " --json");
        EXPECT_NE(json.out.find(cut.json), std::string::npos) << cut.args << "\n" << json.out;
        EXPECT_NE(json.out.find("\"proven_shortest\": false"), std::string::npos) << cut.args << "\n" << json.out;
    }
    // A search that ran to its end names no limit.
    const Outcome done = solve("--cols 2 --cells 2 --json");
    EXPECT_NE(done.out.find("\"stopped_by\": null"), std::string::npos) << done.out;
}

TEST(SolveCli, AtSolvesFromAnyMoveOfTheSavedCourse) {
    // Three pairs taken by hints from the default start, saved with the course and without.
    FakeShell shell;
    Game game(shell);
    shell.attach(game);
    game.ApplySettings({9, 27, 0, 0, 1, 0});
    game.InitGame();
    for (int i = 0; i < 3; ++i) game.MGameHintClick();
    ASSERT_EQ(game.state().CntMoves, 3);
    const std::vector<std::string> lines = GameAccess::snapshotForSave(game);
    const std::optional<Course> course = game.CourseForSave(lines);
    ASSERT_TRUE(course);
    TempDir dir;
    WriteSavedGame(dir / "course.pkn", lines, course);
    WriteSavedGame(dir / "plain.pkn", lines);
    const std::string file = quoted(dir / "course.pkn");

    // Each answer is a line that wins from the position after that many moves. The lay-out's is
    // the default game's proven one; the others need not wait for a proof.
    for (int at : {0, 2, 3}) {
        SCOPED_TRACE("--at " + std::to_string(at));
        const Outcome run = solve(file + " --at " + std::to_string(at) + (at ? " --seconds 2" : "") + " --json");
        ASSERT_EQ(run.code, 0) << run.out;
        if (at == 0) {
            EXPECT_EQ(field(run.out, "pairs"), 25);
            EXPECT_EQ(field(run.out, "adds"), 1);
        }
        FakeShell replayShell;
        Game replayed(replayShell);
        replayShell.attach(replayed);
        replayed.ApplySettings({9, 27, 0, 0, 0, 0});
        replayed.InitGame();
        for (int k = 0; k < at; ++k) {
            const CourseMove& m = course->moves[static_cast<std::size_t>(k)];
            for (int cell : {m.first, m.second}) replayed.press(MouseButton::Left, cell % 9, cell / 9);
        }
        ASSERT_EQ(replayed.state().CntMoves, at);
        playInGame(replayed, replayShell, movesOf(run.out));
    }

    // Refused with exit code 3: no course in the file, a move past its end, no file at all.
    const std::pair<std::string, std::string> refusals[] = {
        {quoted(dir / "plain.pkn") + " --at 1", "pipkorn-solve: в файле нет записи партии, --at не к чему применить\n"},
        {file + " --at 4", "pipkorn-solve: в записи партии всего 3 хода (--at 4)\n"},
        {"--at 0", "pipkorn-solve: --at задаётся только с файлом; см. --help\n"},
        {file + " --at -1", "pipkorn-solve: неверное значение --at: \"-1\"; см. --help\n"},
    };
    for (const auto& [args, message] : refusals) {
        const Outcome run = solve(args);
        EXPECT_EQ(run.code, 3) << args;
        EXPECT_EQ(run.out, message) << args;
    }
}

// A game played with empty rows taken out: the solver takes that rule from the course, at --at and
// at the saved position alike, unless an option names one; its line then wins in the game.
TEST(SolveCli, FileCourseGivesTheRuleForEmptyRows) {
    // Three columns, 15 cells: 123 456 789 111 213. 1 and 1, then 9 and 1 over the crossed-out
    // pair, which empties row 4.
    auto playTwoMoves = [](Game& game) {
        game.ApplySettings({3, 15, 0, 1, 0, 0});
        game.InitGame();
        for (int k : {9, 10, 8, 11}) game.press(MouseButton::Left, k % 3, k / 3);
    };
    FakeShell shell;
    Game game(shell);
    playTwoMoves(game);
    ASSERT_EQ(game.state().CntMoves, 2);
    ASSERT_EQ(game.board().rowCount(), 5);
    const std::vector<std::string> lines = GameAccess::snapshotForSave(game);
    TempDir dir;
    WriteSavedGame(dir / "game.pkn", lines, game.CourseForSave(lines));

    const std::pair<std::string, bool> cases[] = {
        {" --at 2", true}, {"", true}, {" --at 2 --delete", true}, {" --at 2 --no-delete", false}, {" --no-delete", false}};
    for (const auto& [args, fDelete] : cases) {
        SCOPED_TRACE(args);
        const Outcome run = solve(quoted(dir / "game.pkn") + args + " --json");
        ASSERT_EQ(run.code, 0) << run.out;
        FakeShell replayShell;
        Game replayed(replayShell);
        playTwoMoves(replayed);
        GameAccess::state(replayed).params.fDelete = fDelete ? 1 : 0;
        playInGame(replayed, replayShell, movesOf(run.out));
    }
}

std::string textField(const std::string& json, const std::string& name) {
    std::smatch m;
    if (!std::regex_search(json, m, std::regex("\"" + name + "\": (\"[^\"]*\"|true|false)"))) return "";
    return m[1];
}

// The output with the measured time left out: "seconds" in JSON, "время" ("time") in the text.
std::string withoutTime(const std::string& out) {
    return std::regex_replace(std::regex_replace(out, std::regex(R"("seconds": [0-9.]+)"), "\"seconds\""),
                              std::regex(R"((время|time): [0-9.]+ (с|s))"), "$1");
}

// The day's JSON names its lay-out, and its line is the proven best that wins the game laid out
// from those digits with empty rows taken out.
TEST(SolveCli, DailyJsonGivesTheDayAndItsBestLineWinsTheGame) {
    const Outcome run = solve("--daily 2026-12-17 --json");
    ASSERT_EQ(run.code, 0) << run.out;
    EXPECT_EQ(run.out.rfind("{\"date\": \"2026-12-17\", \"cols\": 9, \"delete\": true, \"digits\": \"", 0), 0u) << run.out;
    EXPECT_EQ(textField(run.out, "digits"), "\"535518499577763215218\"");
    EXPECT_EQ(textField(run.out, "answer"), "\"cleared\"");
    EXPECT_EQ(textField(run.out, "proven_shortest"), "true");
    EXPECT_EQ(field(run.out, "pairs"), 15);
    EXPECT_EQ(field(run.out, "adds"), 1);
    EXPECT_EQ(field(run.out, "candidate"), 0);
    EXPECT_NE(run.out.find("\"stopped_by\": null"), std::string::npos) << run.out;
    const auto moves = movesOf(run.out);
    ASSERT_EQ(moves.size(), 16u);
    EXPECT_EQ(std::count_if(moves.begin(), moves.end(), [](const JsonMove& m) { return m.add; }), 1);

    FakeShell shell;
    Game game(shell);
    shell.attach(game);
    game.ApplySettings({9, 21, 0, 1, 0, 0});
    setPosition(game, 9, {"535518499", "577763215", "218"});
    playInGame(game, shell, moves);
}

// Each date gives the same answer in separate processes whatever the time zone, to the byte but
// the time it took; the text shows the day, the lay-out in rows and the line.
TEST(SolveCli, DailyIsTheSameInEveryProcessAndTimeZone) {
    // POSIX zones, which need no time-zone files: UTC, fourteen hours ahead, twelve behind.
    const char* const zones[] = {"TZ=UTC0", "TZ=AAA-14", "TZ=BBB+12"};
    for (const char* date : {"2026-12-14", "2026-12-20", "2000-02-29", "0001-01-01", "9999-12-31"}) {
        for (const char* form : {" --json", ""}) {
            SCOPED_TRACE(std::string(date) + form);
            const std::string args = std::string("--daily ") + date + form;
            const Outcome first = solve(args, zones[0]);
            ASSERT_EQ(first.code, 0) << first.out;
            for (const char* zone : zones) {
                const Outcome again = solve(args, zone);
                EXPECT_EQ(again.code, 0);
                EXPECT_EQ(withoutTime(again.out), withoutTime(first.out)) << zone;
            }
        }
    }
    const Outcome text = solve("--daily 2026-12-17");
    ASSERT_EQ(text.code, 0) << text.out;
    EXPECT_EQ(text.out.rfind("Задача дня 17.12.2026: 21 клетка, 9 столбцов, пустые строки удаляются\n"
                             "Раскладка:\n  5 3 5 5 1 8 4 9 9\n  5 7 7 7 6 3 2 1 5\n  2 1 8\n"
                             "Ответ: поле очищается; путь кратчайший (доказано)\n",
                             0),
              0u)
        << text.out;
    EXPECT_NE(text.out.find("   1. (1, 1) - (1, 2)\n"), std::string::npos) << text.out;
    EXPECT_NE(text.out.find("Пар: 15, добавлений: 1"), std::string::npos) << text.out;
}

TEST(SolveCli, DailyRefusesBadDatesAndOtherInput) {
    const std::pair<std::string, std::string> cases[] = {
        {"--daily 2026-02-30", "неверная дата --daily: \"2026-02-30\""},
        {"--daily 2027-02-29", "\"2027-02-29\""},
        {"--daily 2026-13-01", "\"2026-13-01\""},
        {"--daily 0000-01-01", "\"0000-01-01\""},
        {"--daily 26-12-17", "\"26-12-17\""},
        {"--daily 2026-12-17x", "\"2026-12-17x\""},
        {"--daily ' 2026-12-17'", "\" 2026-12-17\""},
        {"--daily 2026/12/17", "\"2026/12/17\""},
        {"--daily +2026-12-17", "\"+2026-12-17\""},
        {"--daily ''", "неверная дата --daily: \"\""},
        {"--daily 'a\nb'", "\"a\\nb\""},
        {"--daily", "после --daily нужно значение"},
        {"--daily 2026-12-17 x.pkn", "--daily и файл вместе не задаются"},
        {"x.pkn --daily 2026-12-17", "--daily и файл вместе не задаются"},
        {"--daily 2026-12-17 --cols 9", "--daily и --cols вместе не задаются"},
        {"--seconds 1 --daily 2026-12-17", "--daily и --seconds вместе не задаются"},
        {"--daily 2026-12-17 --no-delete", "--daily и --no-delete вместе не задаются"},
        {"--daily 2026-12-17 --paper --json", "--daily и --paper вместе не задаются"},
        {"--daily 2026-12-17 --daily 2026-12-18", "параметр --daily задан дважды"},
    };
    for (const auto& [args, message] : cases) expectRefusal(args, message, true);
}

// A letter of the Russian alphabet in UTF-8 (U+0400..U+04FF lead with 0xD0..0xD3).
bool hasCyrillic(const std::string& s) {
    return std::any_of(s.begin(), s.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte >= 0xD0 && byte <= 0xD3;
    });
}

// The texts are in the system's language, as the game's are without a choice: Russian for ru_*, for
// C/POSIX and for nothing set, English for a language without a catalogue, the LANGUAGE list
// before LANG. JSON is a format and the same in every language.
TEST(SolveCli, TextsFollowTheSystemsLanguageAndJsonStaysTheSame) {
    // No locale variable from the machine that runs the tests; each case sets its own.
    const std::string unset = "env -u LC_ALL -u LC_MESSAGES -u LC_NUMERIC -u LC_CTYPE -u LC_TIME -u LANG -u LANGUAGE";
    const std::string runs[] = {"--help", "--cols 0", "--daily 2026-12-17"};
    auto texts = [&](const std::string& env) {
        std::vector<std::string> outs;
        for (const std::string& args : runs) outs.push_back(withoutTime(solve(args, env).out));
        return outs;
    };
    const std::vector<std::string> russian = texts(unset + " LC_ALL=C.UTF-8");
    const std::vector<std::string> english = texts(unset + " LC_ALL=en_US.UTF-8");
    EXPECT_EQ(russian[1], "pipkorn-solve: неверное значение --cols: \"0\"; см. --help\n");
    EXPECT_EQ(english[0].rfind("Usage: pipkorn-solve [FILE.pkn] [--at MOVE]", 0), 0u) << english[0];
    // The defaults stand in the translation's own places.
    EXPECT_NE(english[0].find("  --cols N        columns, 1..20 (" + std::to_string(Settings{}.numcols) +
                              ")\n  --cells N       cells at the start, 1..100 (" +
                              std::to_string(Settings{}.numklet) + ")\n"),
              std::string::npos)
        << english[0];
    EXPECT_EQ(english[1], "pipkorn-solve: invalid value for --cols: \"0\"; see --help\n");
    // 21 takes the plural in English, the singular in Russian: each language's own forms.
    EXPECT_EQ(
        english[2].rfind("Daily puzzle 12/17/2026: 21 cells, 9 columns, empty rows are removed\nLayout:\n", 0), 0u)
        << english[2];
    EXPECT_NE(english[2].find("Answer: the board can be cleared; the line is the shortest (proven)\n"
                              "Moves (column, row):\n   1. (1, 1) - (1, 2)\n"),
              std::string::npos)
        << english[2];
    EXPECT_NE(english[2].find(". Add\n"), std::string::npos) << english[2];
    EXPECT_NE(english[2].find("Pairs: 15, Adds: 1, nodes: "), std::string::npos) << english[2];
    for (const std::string& out : english) EXPECT_FALSE(hasCyrillic(out)) << out;

    const std::pair<std::string, bool> systems[] = {
        {"LANG=en_US.UTF-8", true},
        {"LC_ALL=de_DE.UTF-8", true},
        {"LC_ALL=ru_RU.UTF-8", false},
        {"LC_ALL=POSIX", false},
        {"", false},
        {"LANG=de_DE.UTF-8 LANGUAGE=ru", false},
        {"LANG=ru_RU.UTF-8 LANGUAGE=de:en", true},
    };
    for (const auto& [env, inEnglish] : systems) {
        SCOPED_TRACE(env);
        EXPECT_EQ(texts(unset + " " + env), inEnglish ? english : russian);
    }

    for (const char* args : {"--daily 2026-12-17 --json", "--cols 9 --cells 27 --nodes 50 --json"}) {
        SCOPED_TRACE(args);
        const Outcome inRussian = solve(args, unset + " LC_ALL=ru_RU.UTF-8");
        const Outcome inEnglish = solve(args, unset + " LC_ALL=en_US.UTF-8");
        EXPECT_EQ(inEnglish.code, inRussian.code);
        EXPECT_EQ(inRussian.out.rfind("{\"", 0), 0u) << inRussian.out;
        EXPECT_EQ(withoutTime(inEnglish.out), withoutTime(inRussian.out));
    }
}

}  // namespace
}  // namespace pipkorn::test

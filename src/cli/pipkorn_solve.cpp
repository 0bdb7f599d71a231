// pipkorn-solve: the shortest line that clears a board, for a saved game or a lay-out.
#include <algorithm>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <exception>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <QCoreApplication>
#include <QLocale>

#include "core/calendar_date.h"
#include "core/catalogue.h"
#include "core/course_replay.h"
#include "core/daily.h"
#include "core/game.h"
#include "core/game_state.h"
#include "core/null_shell.h"
#include "core/solver.h"
#include "core/texts.h"
#include "core/version.h"
#include "lang/language.h"
#include "storage/file_error.h"
#include "storage/saved_game.h"

namespace {

using namespace pipkorn;

constexpr int kExitCleared = 0;
constexpr int kExitImpossible = 1;
constexpr int kExitUnknown = 2;
constexpr int kExitBad = 3;

// The lay-out's defaults (%1 columns, %2 cells) are the game's own.
constexpr text::Text kUsage = PIPKORN_TEXT(
    "Solve",
    "Использование: pipkorn-solve [ФАЙЛ.pkn] [--at ХОД] [--cols N] [--cells N] [--random ЗЕРНО]\n"
    "                             [--delete | --no-delete] [--paper] [--seconds S] [--nodes N] [--json]\n"
    "       pipkorn-solve --daily ГГГГ-ММ-ДД [--json]\n"
    "       pipkorn-solve --help | --version\n"
    "  ФАЙЛ.pkn        сохранённая игра (иначе новая раскладка по --cols, --cells, --random)\n"
    "  --at ХОД        позиция после стольких ходов записанной в файле партии (0 - раскладка)\n"
    "  --cols N        столбцов, 1..20 (%1)\n"
    "  --cells N       клеток в начале, 1..100 (%2)\n"
    "  --random ЗЕРНО  случайная раскладка с этим зерном (иначе числа по порядку)\n"
    "  --delete        удалять пустые строки (иначе правило из записи партии в файле, а без неё - нет)\n"
    "  --no-delete     не удалять пустые строки\n"
    "  --paper         правила игры на бумаге: добавлять только когда пар нет\n"
    "  --seconds S     предел времени в секундах (10; 0 - без предела)\n"
    "  --nodes N       предел числа узлов поиска (0 - без предела)\n"
    "  --daily ДАТА    задача дня на эту дату (ГГГГ-ММ-ДД): её раскладка и доказанно лучший путь;\n"
    "                  кроме --json, других параметров и файла с ней не задают\n"
    "  --json          ответ одним объектом JSON\n"
    "  --help, -h      эта справка\n"
    "  --version       версия программы\n"
    "Каждый параметр задаётся не больше одного раза.\n"
    "Код выхода: 0 - поле очищается, 1 - очистить нельзя, 2 - неизвестно, 3 - ошибка.\n");

std::string usage() {
    return text::Format(kUsage, {std::to_string(Settings{}.numcols), std::to_string(Settings{}.numklet)});
}

struct Options {
    enum class Info { None, Help, Version } info = Info::None;  // --help or --version: nothing else is done
    std::optional<std::string> file;
    std::optional<std::size_t> at;  // moves of the file's course
    int cols = Settings{}.numcols;
    int cells = Settings{}.numklet;
    std::optional<std::uint32_t> seed;
    std::optional<bool> fDelete;  // --delete or --no-delete; else the file's rule
    bool paper = false;
    double seconds = 10;
    std::uint64_t nodes = 0;
    bool json = false;
    bool layout = false;  // --cols, --cells or --random given
    std::optional<CalendarDate> daily;
};

struct BadOptions {
    std::string message;
};

// An argument as a message repeats it: escaped, and short enough that a runaway one (a hundred
// thousand digits) still leaves a line to read. A file name may be as long as the game shows one.
constexpr std::size_t kShownArgumentChars = 64;

std::string shown(std::string_view arg) { return EscapeControls(arg, kShownArgumentChars); }

// The reason the first write to standard output failed, 0 while none did: an answer that never
// reached its reader (a full disk, a pipe closed with SIGPIPE ignored) is no success.
int outputError = 0;

void noteOutputError(int error) {
    if (outputError == 0) outputError = error != 0 ? error : EIO;
}

// printf to standard output, keeping the first failure's reason.
[[gnu::format(printf, 1, 2)]] void out(const char* format, ...) {
    std::va_list args;
    va_start(args, format);
    errno = 0;
    const int written = std::vfprintf(stdout, format, args);
    va_end(args);
    if (written < 0) noteOutputError(errno);
}

// The exit code once what was buffered is written and standard output closed; a failure on the
// way, now or earlier, turns it into kExitBad with a line on standard error.
int finish(int code) {
    errno = 0;
    if (std::fflush(stdout) != 0) noteOutputError(errno);
    if (std::ferror(stdout)) noteOutputError(EIO);  // a failure whose reason was not caught
    errno = 0;
    if (std::fclose(stdout) != 0) noteOutputError(errno);
    if (outputError == 0) return code;
    const std::string notWritten = text::SolveAnswerNotWritten;
    std::fprintf(stderr, "pipkorn-solve: %s%s\n", notWritten.c_str(), std::strerror(outputError));
    return kExitBad;
}

// A number in low..high; from_chars also reads "nan" and "inf", which no range check refuses.
template <class T>
T number(std::string_view option, std::string_view text, T low, T high) {
    T value{};
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    bool ok = ec == std::errc() && end == text.data() + text.size();
    if constexpr (std::is_floating_point_v<T>) ok = ok && std::isfinite(value);
    if (!ok || !(value >= low && value <= high))
        throw BadOptions{
            text::Format(PIPKORN_TEXT("Solve", "неверное значение %1: \"%2\""), {shown(option), shown(text)})};
    return value;
}

Options parse(int argc, char** argv) {
    Options o;
    std::set<std::string_view> given;
    std::string_view otherOption;  // the first option that --daily leaves no room for
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        auto value = [&]() -> std::string_view {
            if (i + 1 >= argc)
                throw BadOptions{text::Format(PIPKORN_TEXT("Solve", "после %1 нужно значение"), {shown(arg)})};
            return argv[++i];
        };
        // A second value would silently win over the first; --delete and --no-delete are one choice.
        if (arg.starts_with("--") && !given.insert(arg == "--no-delete" ? "--delete" : arg).second)
            throw BadOptions{text::Format(PIPKORN_TEXT("Solve", "параметр %1 задан дважды"), {shown(arg)})};
        if (arg.starts_with("--") && arg != "--daily" && arg != "--json" && otherOption.empty()) otherOption = arg;
        if (arg == "--cols") {
            o.cols = number<int>(arg, value(), kMinCols, kMaxCols);
            o.layout = true;
        } else if (arg == "--cells") {
            o.cells = number<int>(arg, value(), kMinKlet, kMaxKlet);
            o.layout = true;
        } else if (arg == "--random") {
            o.seed = number<std::uint32_t>(arg, value(), 0, 0xFFFFFFFFu);
            o.layout = true;
        } else if (arg == "--at") {
            o.at = number<std::size_t>(arg, value(), 0, kMaxCourseMoves);
        } else if (arg == "--delete" || arg == "--no-delete") {
            o.fDelete = arg == "--delete";
        } else if (arg == "--paper") {
            o.paper = true;
        } else if (arg == "--seconds") {
            o.seconds = number<double>(arg, value(), 0, 1e6);
        } else if (arg == "--nodes") {
            o.nodes = number<std::uint64_t>(arg, value(), 0, ~std::uint64_t{0});
        } else if (arg == "--daily") {
            const std::string_view text = value();
            o.daily = ParseIsoDate(text);
            if (!o.daily)
                throw BadOptions{text::Format(
                    PIPKORN_TEXT("Solve", "неверная дата --daily: \"%1\" (нужно ГГГГ-ММ-ДД)"), {shown(text)})};
        } else if (arg == "--json") {
            o.json = true;
        } else if (arg == "--help" || arg == "-h") {
            o.info = Options::Info::Help;
            return o;
        } else if (arg == "--version") {
            o.info = Options::Info::Version;
            return o;
        } else if (arg.starts_with("-")) {
            throw BadOptions{text::Format(PIPKORN_TEXT("Solve", "неизвестный параметр %1"), {shown(arg)})};
        } else if (arg.empty()) {
            throw BadOptions{PIPKORN_TEXT("Solve", "пустое имя файла")};
        } else if (o.file) {
            throw BadOptions{
                text::Format(PIPKORN_TEXT("Solve", "больше одного файла: %1"), {EscapeControls(arg, kShownPathChars)})};
        } else {
            o.file = std::string(arg);
        }
    }
    // The day fixes its own lay-out, rule and search: only the form of the answer is left to choose.
    if (o.daily) {
        if (o.file) throw BadOptions{PIPKORN_TEXT("Solve", "--daily и файл вместе не задаются")};
        if (!otherOption.empty())
            throw BadOptions{
                text::Format(PIPKORN_TEXT("Solve", "--daily и %1 вместе не задаются"), {shown(otherOption)})};
    }
    if (o.file && o.layout)
        throw BadOptions{PIPKORN_TEXT("Solve", "файл и раскладка (--cols, --cells, --random) вместе не задаются")};
    if (o.at && !o.file) throw BadOptions{PIPKORN_TEXT("Solve", "--at задаётся только с файлом")};
    return o;
}

// The rule for empty rows that the game went on under after `moves` moves of its course: the next
// move's, or at the end the last one's.
bool courseRule(const Course& course, std::size_t moves) {
    if (moves < course.moves.size()) return course.moves[moves].fDelete;
    return course.moves.empty() ? course.fDelete : course.moves.back().fDelete;
}

// The position after `moves` moves of a saved game's course, played from its lay-out, under the
// course's rule unless the options name one.
std::optional<SolverPosition> positionAt(const Course& course, std::size_t moves, const Options& o,
                                         std::string& error) {
    if (moves > course.moves.size()) {
        error = text::Format(PIPKORN_TEXT("Solve", "в записи партии всего %1 (--at %2)"),
                             {text::Count(PIPKORN_COUNTED("Solve", "%n ход|%n хода|%n ходов"),
                                          static_cast<int>(course.moves.size())),
                              std::to_string(moves)});
        return std::nullopt;
    }
    CourseReplay replay(course);
    auto pos = PlayCourseTo(replay, moves) ? PositionOf(replay.game().board(), replay.game().state()) : std::nullopt;
    if (!pos) {
        error = PIPKORN_TEXT("Solve", "запись партии не проигрывается");  // the reader checked it: never expected
        return std::nullopt;
    }
    pos->fDelete = o.fDelete.value_or(courseRule(course, moves));
    pos->paper = o.paper;
    return pos;
}

// The position, laid out or opened the way the game does it.
std::optional<SolverPosition> position(const Options& o, std::string& error) {
    NullShell shell;
    Game game(shell);
    bool rule = o.fDelete.value_or(false);
    game.ApplySettings({static_cast<std::uint16_t>(o.cols), static_cast<std::uint16_t>(o.cells), o.seed ? 1 : 0,
                       rule ? 1 : 0, 0, 0});
    if (o.file) {
        const SavedGameRead read = ReadSavedGame(*o.file);
        if (!read.ok()) {
            error = read.refusal->caption + " " + read.refusal->text;
            for (char& c : error)
                if (c == '\r') c = ' ';
            return std::nullopt;
        }
        if (o.at && !read.course) {
            error = PIPKORN_TEXT("Solve", "в файле нет записи партии, --at не к чему применить");
            return std::nullopt;
        }
        if (o.at) return positionAt(*read.course, *o.at, o, error);
        if (read.course) rule = o.fDelete.value_or(courseRule(*read.course, read.course->moves.size()));
        game.OpenSnapshot(read.lines);
    } else {
        const std::uint32_t seed = o.seed.value_or(0);
        game.setSeedSource([seed] { return seed; });
        game.InitGame();
    }
    auto pos = PositionOf(game.board(), game.state());
    if (!pos) {
        error = PIPKORN_TEXT("Solve", "в позиции выбрана клетка или поле не читается");
        return std::nullopt;
    }
    pos->fDelete = rule;
    pos->paper = o.paper;
    return pos;
}

const char* answerName(SolverAnswer a) {
    switch (a) {
        case SolverAnswer::Cleared: return "cleared";
        case SolverAnswer::Impossible: return "impossible";
        default: return "unknown";
    }
}

// Which limit of the budget ended the search, if one did. The solver stops at the first limit it
// meets, so a node count at its limit is the node limit even when the time was nearly out too.
enum class Limit { None, Time, Nodes };

Limit limitReached(const SolverResult& r, const SolverBudget& budget) {
    if (budget.nodes > 0 && r.nodes >= budget.nodes) return Limit::Nodes;
    if (budget.seconds > 0 && r.seconds >= budget.seconds) return Limit::Time;
    return Limit::None;
}

// Seconds with a decimal point whatever the locale, in the text as in JSON.
std::string decimal(double value, int digits) {
    char buf[64];
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, digits);
    return ec == std::errc() ? std::string(buf, end) : std::string("0");
}

// The limit in a few words: "истекло отпущенное время (10 с)", "исчерпан предел узлов (5000)".
std::string limitText(Limit limit, const SolverBudget& budget) {
    if (limit == Limit::Nodes)
        return text::Format(PIPKORN_TEXT("Solve", "исчерпан предел узлов (%1)"), {std::to_string(budget.nodes)});
    // The shortest fixed form: "10", "0.5", "0.000000001", never "1e-09".
    char buf[64];
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, budget.seconds, std::chars_format::fixed);
    return text::Format(PIPKORN_TEXT("Solve", "истекло отпущенное время (%1 с)"),
                        {std::string(buf, ec == std::errc() ? end : buf)});
}

std::string cell(int index, int cols, bool json) {
    char buf[32];
    std::snprintf(buf, sizeof buf, json ? "[%d, %d]" : "(%d, %d)", index % cols + 1, index / cols + 1);
    return buf;
}

// `head`: fields put before the solver's own, each followed by ", ".
void printJson(const SolverResult& r, const SolverBudget& budget, int cols, const std::string& head = "") {
    const Limit limit = limitReached(r, budget);
    const char* stoppedBy = limit == Limit::Nodes ? "\"nodes\"" : limit == Limit::Time ? "\"time\"" : "null";
    out("{%s\"answer\": \"%s\", \"proven_shortest\": %s, \"pairs\": %d, \"adds\": %d, \"nodes\": %llu, "
        "\"seconds\": %s, \"stopped_by\": %s, \"moves\": [",
        head.c_str(), answerName(r.answer), r.provenShortest ? "true" : "false", r.pairs, r.adds,
        static_cast<unsigned long long>(r.nodes), decimal(r.seconds, 3).c_str(), stoppedBy);
    for (std::size_t i = 0; i < r.moves.size(); ++i) {
        const SolverMove& m = r.moves[i];
        if (i) out(", ");
        if (m.add)
            out("{\"add\": true}");
        else
            out("{\"pair\": [%s, %s]}", cell(m.first, cols, true).c_str(), cell(m.second, cols, true).c_str());
    }
    out("]}\n");
}

// A line of the plain answer.
void line(const std::string& text) { out("%s\n", text.c_str()); }

void printText(const SolverResult& r, const SolverBudget& budget, int cols) {
    const Limit limit = limitReached(r, budget);
    switch (r.answer) {
        case SolverAnswer::Cleared:
            if (r.provenShortest)
                line(PIPKORN_TEXT("Solve", "Ответ: поле очищается; путь кратчайший (доказано)"));
            else if (limit == Limit::None)
                line(PIPKORN_TEXT("Solve", "Ответ: поле очищается; что путь кратчайший, не доказано"));
            else
                line(text::Format(PIPKORN_TEXT("Solve", "Ответ: поле очищается; что путь кратчайший, не доказано: %1"),
                                  {limitText(limit, budget)}));
            break;
        case SolverAnswer::Impossible:
            line(PIPKORN_TEXT("Solve", "Ответ: очистить поле нельзя (доказано перебором)"));
            break;
        default:
            if (limit == Limit::None)
                line(PIPKORN_TEXT("Solve", "Ответ: неизвестно, путь не найден"));
            else
                line(text::Format(PIPKORN_TEXT("Solve", "Ответ: неизвестно, путь не найден: %1"),
                                  {limitText(limit, budget)}));
            break;
    }
    if (!r.moves.empty()) {
        line(PIPKORN_TEXT("Solve", "Ходы (столбец, строка):"));
        const std::string add = PIPKORN_TEXT("Solve", "Добавить");
        for (std::size_t i = 0; i < r.moves.size(); ++i) {
            const SolverMove& m = r.moves[i];
            if (m.add)
                out("%4zu. %s\n", i + 1, add.c_str());
            else
                out("%4zu. %s - %s\n", i + 1, cell(m.first, cols, false).c_str(),
                    cell(m.second, cols, false).c_str());
        }
    }
    line(text::Format(PIPKORN_TEXT("Solve", "Пар: %1, добавлений: %2, узлов: %3, время: %4 с"),
                      {std::to_string(r.pairs), std::to_string(r.adds), std::to_string(r.nodes),
                       decimal(r.seconds, 3)}));
}

std::string digitText(const std::vector<std::uint8_t>& digits) {
    std::string text;
    for (std::uint8_t d : digits) text += static_cast<char>('0' + d);
    return text;
}

// The day's lay-out and its best line, in the solver's forms of answer.
int printDaily(const CalendarDate& date, bool json) {
    const auto start = std::chrono::steady_clock::now();
    const DailyPuzzle puzzle = MakeDailyPuzzle(date);
    SolverResult r;
    r.answer = SolverAnswer::Cleared;
    r.provenShortest = true;
    r.moves = puzzle.best;
    r.pairs = puzzle.bestPairs;
    r.adds = puzzle.bestAdds;
    r.nodes = puzzle.totalNodes;
    r.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const std::string digits = digitText(puzzle.digits);
    if (json) {
        const std::string head = "\"date\": \"" + IsoText(date) + "\", \"cols\": " + std::to_string(puzzle.cols) +
                                 ", \"delete\": " + (puzzle.fDelete ? "true" : "false") + ", \"digits\": \"" + digits +
                                 "\", \"candidate\": " + std::to_string(puzzle.candidate) + ", ";
        printJson(r, {}, puzzle.cols, head);
        return kExitCleared;
    }
    line(text::Format(puzzle.fDelete ? PIPKORN_TEXT("Solve", "Задача дня %1: %2, %3, пустые строки удаляются")
                                     : PIPKORN_TEXT("Solve", "Задача дня %1: %2, %3, пустые строки остаются"),
                      {text::DateText(date),
                       text::Count(PIPKORN_COUNTED("Solve", "%n клетка|%n клетки|%n клеток"),
                                   static_cast<int>(puzzle.digits.size())),
                       text::Count(PIPKORN_COUNTED("Solve", "%n столбец|%n столбца|%n столбцов"), puzzle.cols)}));
    line(PIPKORN_TEXT("Solve", "Раскладка:"));
    for (std::size_t k = 0; k < digits.size(); k += static_cast<std::size_t>(puzzle.cols)) {
        std::string row;
        for (std::size_t c = k; c < std::min(digits.size(), k + static_cast<std::size_t>(puzzle.cols)); ++c) {
            if (c > k) row += ' ';
            row += digits[c];
        }
        out("  %s\n", row.c_str());
    }
    printText(r, {}, puzzle.cols);
    return kExitCleared;
}

}  // namespace

int main(int argc, char** argv) {
    // The system's language, as the game shows it without a choice of its own; no application
    // object is needed (its own translator is the core's), so the arguments stay as they came.
    QCoreApplication::setApplicationName(QStringLiteral("pipkorn-solve"));
    lang::use(lang::choose({}, QLocale::system()));
    try {
        const Options o = parse(argc, argv);
        if (o.info != Options::Info::None) {
            out("%s", o.info == Options::Info::Help ? usage().c_str() : "pipkorn-solve " PIPKORN_VERSION "\n");
            return finish(kExitCleared);
        }
        if (o.daily) return finish(printDaily(*o.daily, o.json));
        std::string error;
        const auto pos = position(o, error);
        if (!pos) {
            std::fprintf(stderr, "pipkorn-solve: %s\n", EscapeControls(error).c_str());
            return kExitBad;
        }
        Solver solver;
        const SolverBudget budget{o.nodes, o.seconds};
        const SolverResult r = solver.solve(*pos, budget);
        if (o.json)
            printJson(r, budget, pos->cols);
        else
            printText(r, budget, pos->cols);
        switch (r.answer) {
            case SolverAnswer::Cleared: return finish(kExitCleared);
            case SolverAnswer::Impossible: return finish(kExitImpossible);
            default: return finish(kExitUnknown);
        }
    } catch (const BadOptions& e) {
        // One line: the usage would bury what was wrong. The arguments in it are escaped and cut
        // already; escaping again changes nothing there and guards the rest.
        const std::string message = text::Format(PIPKORN_TEXT("Solve", "%1; см. --help"), {EscapeControls(e.message)});
        std::fprintf(stderr, "pipkorn-solve: %s\n", message.c_str());
        return kExitBad;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "pipkorn-solve: %s\n", EscapeControls(e.what()).c_str());
        return kExitBad;
    }
}

// The core's texts in another language: counts and patterns through the translator, and the
// running game's status line, ButtonNew's caption and lamp words made again when it changes.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <utility>

#include "core/catalogue.h"
#include "core/daily.h"
#include "core/solver.h"
#include "core/texts.h"
#include "support.h"

namespace pipkorn::test {
namespace {

// A stand-in for the English catalogue: a few entries by context and Russian source, English's
// two forms for the nouns counted, and "EN:" before any other text. A count it does not know
// stays Russian, as the catalogue leaves it.
const std::map<std::pair<std::string, std::string>, std::string> kEnglish = {
    {{"Counts", "%1 и %2"}, "%1 and %2"},
    {{"Daily", "%1 и %2"}, "%1+%2"},
    {{"Daily", "Задача дня %1: лучшее решение — %2"}, "Daily puzzle %1: best solution: %2"},
    {{"Results", "%1.%2.%3"}, "%2/%1/%3"},
    {{"Status", "Повтор: шаг %1 из %2"}, "Replay: step %1 of %2"},
    {{"Status", "Ищу решение... %1"}, "Searching... %1"},
    {{"Status", "%1,%2 с"}, "%1.%2 s"},
    {{"Status", "%1; меньше пар нельзя"}, "%1; no fewer pairs"},
    {{"Lamp", "Поле можно очистить: %1; меньше пар нельзя"}, "Clearable: %1; no fewer pairs"},
};
const std::map<std::string, std::pair<std::string, std::string>> kEnglishCounts = {
    {"%n пара|%n пары|%n пар", {"%n pair", "%n pairs"}},
    {"%n пару|%n пары|%n пар", {"%n pair", "%n pairs"}},
    {"%n добавление|%n добавления|%n добавлений", {"%n Add", "%n Adds"}},
};

std::optional<std::string> stubEnglish(const char* context, const char* source, int n) {
    if (n >= 0) {
        const auto forms = kEnglishCounts.find(source);
        if (forms == kEnglishCounts.end()) return std::nullopt;
        return n == 1 ? forms->second.first : forms->second.second;
    }
    if (const auto found = kEnglish.find({context, source}); found != kEnglish.end()) return found->second;
    return "EN:" + std::string(source);
}

// The stand-in for one test; Russian again after it, whatever the test's end.
struct InEnglish {
    InEnglish() { text::SetTranslator(stubEnglish); }
    ~InEnglish() { text::SetTranslator({}); }
    InEnglish(const InEnglish&) = delete;
    InEnglish& operator=(const InEnglish&) = delete;
};

TEST(Language, CountsAgreeInRussianAndTakeTheTranslatorsForms) {
    struct Said {
        int n;
        const char* pairs;
        const char* adds;
    };
    const Said russian[] = {
        {0, "0 пар", "0 добавлений"},      {1, "1 пара", "1 добавление"},       {2, "2 пары", "2 добавления"},
        {5, "5 пар", "5 добавлений"},      {11, "11 пар", "11 добавлений"},    {21, "21 пара", "21 добавление"},
        {22, "22 пары", "22 добавления"}, {25, "25 пар", "25 добавлений"},    {111, "111 пар", "111 добавлений"},
    };
    for (const Said& r : russian) {
        SCOPED_TRACE(r.n);
        EXPECT_EQ(text::Pairs(r.n), r.pairs);
        EXPECT_EQ(text::Adds(r.n), r.adds);
    }

    const InEnglish inEnglish;
    const Said english[] = {{0, "0 pairs", "0 Adds"}, {1, "1 pair", "1 Add"}, {2, "2 pairs", "2 Adds"},
                             {21, "21 pairs", "21 Adds"}};
    for (const Said& e : english) {
        SCOPED_TRACE(e.n);
        EXPECT_EQ(text::Pairs(e.n), e.pairs);
        EXPECT_EQ(text::PairsAfterZa(e.n), e.pairs);  // no cases: the same words
        EXPECT_EQ(text::Adds(e.n), e.adds);
    }
    EXPECT_EQ(text::LineLength(21, 1), "21 pairs and 1 Add");
    EXPECT_EQ(text::LineLength(1, 0), "1 pair");
    // The same Russian pattern in another context is another entry.
    EXPECT_EQ(text::LineShort(25, 1), "25+1");
    // A count the catalogue lacks stays Russian.
    EXPECT_EQ(text::SolveUnknown(21), "За 21 секунду решения не нашлось");
}

TEST(Language, FormatPutsEachArgumentInItsPlaceOnce) {
    const std::pair<std::string, std::string> cases[] = {
        {text::Format("%1-%2-%3-%4-%5-%6-%7-%8-%9", {"a", "b", "c", "d", "e", "f", "g", "h", "i"}), "a-b-c-d-e-f-g-h-i"},
        {text::Format("%2, then %1", {"one", "two"}), "two, then one"},
        {text::Format("%1 и %2", {"%2", "x"}), "%2 и x"},  // an argument's own %2 stays
        {text::Format("%1 МБ, %1 МБ", {"8"}), "8 МБ, 8 МБ"},
        {text::Format("%1 of %3, 100%, %0", {"a"}), "a of %3, 100%, %0"},  // no argument: left as it is
    };
    for (const auto& [made, expected] : cases) EXPECT_EQ(made, expected);
}

TEST(Language, PatternsLetALanguagePlaceTheFigures) {
    EXPECT_EQ(text::Seconds(12.46), "12,5 с");
    EXPECT_EQ(text::ReplayStep(1, 3), "Повтор: шаг 1 из 3");
    const InEnglish english;
    EXPECT_EQ(text::Seconds(12.46), "12.5 s");
    EXPECT_EQ(text::SolvingFor(false, 0.04), "Searching... 0.0 s");
    EXPECT_EQ(text::ReplayStep(1, 3), "Replay: step 1 of 3");
    EXPECT_EQ(text::DailyAsks("17.12.2026", 25, 1), "Daily puzzle 17.12.2026: best solution: 25 pairs and 1 Add");
}

// ---- the running game when the language changes ----

// What languageChanged must leave alone: the game, its clock, its undo, what runs on time.
struct Untouched {
    Position position;
    int fplaying, fSelect, firstcol, firstrow, hints, hours, minutes, seconds;
    std::uint16_t undo;
    std::size_t searches, waits;
    int passes, cancels;
    bool clockRunning;
    std::optional<int> due;
    bool operator==(const Untouched&) const = default;
};

class LanguageChangeTest : public testing::Test {
protected:
    LanguageChangeTest() { shell.attach(game); }
    ~LanguageChangeTest() override { text::SetTranslator({}); }
    void click(int k) { game.press(MouseButton::Left, k % game.cols(), k / game.cols()); }
    Untouched untouched() const {
        return {positionOf(game), s.fplaying, s.fSelect,  s.firstcol, s.firstrow,
                s.CntHints,       s.CntTimeH, s.CntTimeM, s.CntTimeS, s.UndoCounter,
                shell.searches.size(), shell.waits.size(), shell.eventPasses, shell.cancels, shell.clockRunning,
                shell.dueMs};
    }
    // The language changes under the game: what the shell is given then, and that nothing else moved.
    void changeLanguage() {
        shell.clearRecords();
        const Untouched before = untouched();
        const std::size_t lampsBefore = shell.lamps.size();
        text::SetTranslator(stubEnglish);
        game.languageChanged();
        EXPECT_EQ(untouched(), before);
        EXPECT_EQ(shell.log, (std::vector<std::string>{"status " + shell.status, "caption " + shell.newCaption}));
        EXPECT_LE(shell.lamps.size(), lampsBefore + 1);
    }

    FakeShell shell;
    Game game{shell};
    GameState& s = GameAccess::state(game);
};

TEST_F(LanguageChangeTest, ASelectionKeepsItsCellAndTheClockWhileTheWordsChange) {
    game.ApplySettings({9, 27, 0, 0, 0, 0});
    game.InitGame();
    game.MGameWatchClick(true);
    game.tick();
    click(0);
    ASSERT_EQ(s.fSelect, 1);
    ASSERT_EQ(shell.status, text::StatChooseSecond);
    const Lamp lamp = shell.lamp;
    ASSERT_TRUE(lamp.on);
    ASSERT_FALSE(lamp.words.empty());

    changeLanguage();
    EXPECT_EQ(shell.status, "EN:Выбирайте 2-ю клетку");
    EXPECT_EQ(shell.newCaption, "EN:Сдаюсь!");
    EXPECT_EQ(shell.lamp.words, "EN:" + lamp.words);
    EXPECT_EQ(shell.lamp.on, lamp.on);
    EXPECT_EQ(shell.lamp.answer, lamp.answer);

    // Back in Russian, the same words as before the change.
    text::SetTranslator({});
    game.languageChanged();
    EXPECT_EQ(shell.status, text::StatChooseSecond);
    EXPECT_EQ(shell.newCaption, text::NewGiveUp);
    EXPECT_EQ(shell.lamp, lamp);
    // The selection goes on as it was: the second cell makes the pair.
    click(9);
    EXPECT_EQ(s.CntMoves, 1);
}

TEST_F(LanguageChangeTest, TheDailyPuzzlesLineIsSaidAgainWithItsFigures) {
    GameAccess::setClock(game, [] { return LocalTime{{2026, 12, 17}, 9, 30, 0}; });
    game.MGameDailyClick();
    const DailyPuzzle puzzle = MakeDailyPuzzle({2026, 12, 17});
    ASSERT_GT(puzzle.bestPairs, 1);
    ASSERT_EQ(shell.status, text::DailyAsks("17.12.2026", puzzle.bestPairs, puzzle.bestAdds));

    changeLanguage();
    std::string best = std::to_string(puzzle.bestPairs) + " pairs";
    if (puzzle.bestAdds > 0)
        best += " and " + std::to_string(puzzle.bestAdds) + (puzzle.bestAdds == 1 ? " Add" : " Adds");
    EXPECT_EQ(shell.status, "Daily puzzle 12/17/2026: best solution: " + best);
    EXPECT_EQ(shell.newCaption, "EN:Сдаюсь!");
}

TEST_F(LanguageChangeTest, AFoundLineAndTheSearchesSecondsAreSaidAgain) {
    game.ApplySettings({9, 27, 0, 0, 0, 0});
    game.InitGame();
    game.MGameWatchClick(true);
    // The lamp's search answers: the line is known and proven.
    const FakeShell::Search lampSearch = shell.searches.back();
    const SolverResult r = Solver(18).solve(lampSearch.from, {});
    ASSERT_EQ(r.answer, SolverAnswer::Cleared);
    ASSERT_TRUE(r.provenShortest);
    shell.searchEnded();
    game.SearchAnswered(lampSearch.ticket, r);
    ASSERT_EQ(shell.lamp.answer, LampAnswer::Cleared);

    // F6 marks its first move at once, with the line's length on the status line.
    game.MGameSolveClick();
    ASSERT_EQ(shell.status, text::SolvedStatus(r.pairs, r.adds, true));
    changeLanguage();
    const std::string line = std::to_string(r.pairs) + " pairs" +
                             (r.adds == 0 ? "" : " and " + std::to_string(r.adds) + (r.adds == 1 ? " Add" : " Adds"));
    EXPECT_EQ(shell.status, line + "; no fewer pairs");
    EXPECT_EQ(shell.lamp.words, "Clearable: " + line + "; no fewer pairs");
    EXPECT_EQ(shell.lamp.answer, LampAnswer::Cleared);
}

TEST_F(LanguageChangeTest, ASearchUnderWayAndAReplayKeepTheirFigures) {
    game.ApplySettings({9, 27, 0, 0, 0, 0});
    game.InitGame();
    click(0);
    click(9);
    shell.manualTime = true;
    game.MGameSolveClick();
    ASSERT_TRUE(shell.searchRunning);
    SolverProgress progress;
    progress.seconds = 2.25;
    game.SearchProgress(shell.searches.back().ticket, progress);
    ASSERT_EQ(shell.status, "Ищу решение... 2,3 с");
    changeLanguage();
    EXPECT_EQ(shell.status, "Searching... 2.3 s");
    EXPECT_TRUE(shell.searchRunning);

    text::SetTranslator({});
    game.escape();
    ASSERT_TRUE(game.MGameReplayClick());
    ASSERT_EQ(shell.status, "Повтор: шаг 0 из 1");
    changeLanguage();
    EXPECT_EQ(shell.status, "Replay: step 0 of 1");
    EXPECT_TRUE(game.replaying());
}

}  // namespace
}  // namespace pipkorn::test

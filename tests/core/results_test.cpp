/*
 * Checks how a list of game records becomes the player's results. Small builders make daily
 * records relative to a fixed day, or plain ones by board size. MarkOf rates a single game, and
 * Summarise turns a list into calendar days, streaks, totals and the chart's last games. ShareText
 * then works from that summary, and ClockText is checked on its own. The later tests push counts
 * to the limit of an int and give a date that does not exist. No state is shared between tests;
 * each builds its own records.
 */
#include "core/results.h"

#include <gtest/gtest.h>

#include "common/game_records.h"

#include <initializer_list>
#include <limits>

namespace pipkorn {
namespace {

// Stands in for today in nearly every test, so the results do not depend on the clock of the
// machine.
constexpr CalendarDate kToday{2026, 12, 18};
// The largest count the history file holds.
constexpr int kMax = std::numeric_limits<int>::max();

// A daily game of the day `offset` days from kToday.
GameRecord Daily(int offset, GameOutcome outcome, bool helped = false, int pairs = 25, int adds = 1, int seconds = 192) {
    // The defaults, 25 pairs and 1 Add, equal the best line that DailyGame records, as the share
    // texts below show; 192 seconds is 03:12.
    return DailyGame(AddDays(kToday, offset), outcome, helped, pairs, adds, seconds);
}

GameRecord AtBest(int offset) { return Daily(offset, GameOutcome::Cleared); }
// Two pairs and one Add over the best, so solved but not at best.
GameRecord Longer(int offset) { return Daily(offset, GameOutcome::Cleared, false, 27, 2); }
GameRecord Helped(int offset) { return Daily(offset, GameOutcome::Cleared, true); }
GameRecord Tried(int offset) { return Daily(offset, GameOutcome::GivenUp, false, 10, 0); }

GameRecord Plain(int cols, int cells, GameOutcome outcome, int seconds, int score) {
    // The time of play is the same for each plain game, so tests tell them apart by seconds and
    // score.
    return PlainGame(cols, cells, outcome, seconds, score, "2026-12-01 09:00:00");
}

TEST(Results, EachGameHasItsMark) {
    struct Case {
        GameRecord game;
        DayMark mark;
        const char* what;
    };
    // 24 pairs against a best of 25 counts as at best although it took 5 Adds against 1: pairs are
    // compared first, and Adds matter only when pairs are equal.
    GameRecord shorter = Daily(0, GameOutcome::Cleared, false, 24, 5);
    GameRecord unknownBest = Longer(0);
    // -1 stands for no best known. A clear without help is then Solved, since there is nothing to
    // measure it against.
    unknownBest.bestPairs = unknownBest.bestAdds = -1;
    const Case cases[] = {
        {AtBest(0), DayMark::SolvedAtBest, "the best line"},
        {Daily(0, GameOutcome::Cleared, false, 25, 2), DayMark::Solved, "the best pairs, one Add more"},
        {Longer(0), DayMark::Solved, "a longer line"},
        {shorter, DayMark::SolvedAtBest, "fewer pairs than the proof allows: taken as the best"},
        {unknownBest, DayMark::Solved, "no best known"},
        {Helped(0), DayMark::SolvedWithHelp, "the best line with a hint"},
        {Daily(0, GameOutcome::MachineCleared), DayMark::SolvedWithHelp, "cleared by the machine"},
        {Tried(0), DayMark::Tried, "given up"},
        {Daily(0, GameOutcome::TimeUp), DayMark::Tried, "the clock's limit"},
    };
    for (const Case& c : cases) EXPECT_EQ(MarkOf(c.game), c.mark) << c.what;
}

// A day shows the best mark of its games, whatever their order, and the best game of that mark.
TEST(Results, DayShowsItsBestGame) {
    struct Case {
        std::vector<GameRecord> games;
        DayMark mark;
        int pairs;  // of the game kept
        int seconds;
    };
    // Same line as AtBest but slower, so only the time can decide between them: 192 s must win
    // over 500 s.
    GameRecord slowBest = AtBest(0);
    slowBest.seconds = 500;
    // The mark decides first, then the shorter line, then the time. So 26 pairs in 900 s are kept
    // over 27 pairs in 192 s, and of two tried games the one with 10 pairs in 192 s over 20 pairs
    // in 30 s.
    const Case cases[] = {
        {{Tried(0), AtBest(0), Helped(0)}, DayMark::SolvedAtBest, 25, 192},
        {{Helped(0), Tried(0)}, DayMark::SolvedWithHelp, 25, 192},
        {{Longer(0), Helped(0), Tried(0)}, DayMark::Solved, 27, 192},
        {{Longer(0), Daily(0, GameOutcome::Cleared, false, 26, 1, 900)}, DayMark::Solved, 26, 900},
        {{slowBest, AtBest(0)}, DayMark::SolvedAtBest, 25, 192},
        {{Tried(0), Daily(0, GameOutcome::TimeUp, false, 20, 0, 30)}, DayMark::Tried, 10, 192},
    };
    for (const Case& c : cases) {
        const Results r = Summarise(c.games, kToday);
        ASSERT_EQ(r.days.size(), 1u);
        EXPECT_EQ(r.markOn(kToday), c.mark);
        ASSERT_NE(r.dayResult(kToday), nullptr);
        EXPECT_EQ(r.dayResult(kToday)->game.pairs, c.pairs);
        EXPECT_EQ(r.dayResult(kToday)->game.seconds, c.seconds);
    }
    EXPECT_EQ(Summarise({AtBest(-1)}, kToday).markOn(kToday), DayMark::NotPlayed);
}

// Only days solved without help count. The current streak runs back from today, or from yesterday
// while today has no such solve; the longest may lie anywhere.
TEST(Results, Streaks) {
    struct Case {
        const char* what;
        std::vector<GameRecord> games;
        int current;
        int longest;
    };
    // In the gap case, days -5 to -3 make a run of 3 and days -1 and 0 a run of 2, so the current
    // streak is 2 and the longest 3. With only days -3 and -2 solved, yesterday is missing, so the
    // current one is 0 while the longest stays 2.
    const Case cases[] = {
        {"no games", {}, 0, 0},
        {"three days to today", {AtBest(-2), Longer(-1), AtBest(0)}, 3, 3},
        {"today not played yet keeps yesterday's", {AtBest(-2), AtBest(-1)}, 2, 2},
        {"today tried and not solved keeps yesterday's", {AtBest(-2), AtBest(-1), Tried(0)}, 2, 2},
        {"today solved with help keeps yesterday's, adds nothing", {AtBest(-1), Helped(0)}, 1, 1},
        {"a gap breaks it", {AtBest(-5), AtBest(-4), AtBest(-3), AtBest(-1), AtBest(0)}, 2, 3},
        {"a day with help breaks it", {AtBest(-2), Helped(-1), AtBest(0)}, 1, 1},
        {"a day tried breaks it", {AtBest(-3), AtBest(-2), Tried(-1), AtBest(0)}, 1, 2},
        {"the day solved again without help counts", {AtBest(-1), Helped(0), Longer(0)}, 2, 2},
        {"the day before yesterday is too long ago", {AtBest(-3), AtBest(-2)}, 0, 2},
        {"games other than the daily count for nothing", {Plain(9, 27, GameOutcome::Cleared, 60, 30)}, 0, 0},
        {"a day later than today is not in the current one", {AtBest(0), AtBest(1)}, 1, 2},
        {"out of order in the file", {AtBest(0), AtBest(-2), AtBest(-1)}, 3, 3},
    };
    for (const Case& c : cases) {
        const Results r = Summarise(c.games, kToday);
        EXPECT_EQ(r.currentStreak, c.current) << c.what;
        EXPECT_EQ(r.longestStreak, c.longest) << c.what;
    }
    // Across the end of a month and of a year.
    std::vector<GameRecord> year;
    // Offsets run from -26 to 14, which makes 41 days.
    for (int d = -40; d <= 0; ++d) year.push_back(AtBest(d + 14));  // 2026-11-22 .. 2027-01-01
    // Today must be the last of these days here; counted from kToday, the current streak would
    // stop at 18 December with 27.
    const Results r = Summarise(year, {2027, 1, 1});
    EXPECT_EQ(r.currentStreak, 41);
    EXPECT_EQ(r.longestStreak, 41);
}

TEST(Results, TotalsForEachBoardSize) {
    const std::vector<GameRecord> games = {
        Plain(9, 27, GameOutcome::Cleared, 300, 40),      Plain(9, 27, GameOutcome::Cleared, 200, 35),
        Plain(9, 27, GameOutcome::MachineCleared, 5, 90), Plain(9, 27, GameOutcome::GivenUp, 10, 99),
        Plain(5, 20, GameOutcome::TimeUp, 360000, 12),    Plain(5, 20, GameOutcome::GivenUp, 30, 3),
        Plain(9, 27, GameOutcome::Cleared, 250, 45),
    };
    const Results r = Summarise(games, kToday);
    // The four outcomes add up to the games played: 3 + 1 + 2 + 1 = 7.
    EXPECT_EQ(r.all.played, 7);
    EXPECT_EQ(r.all.cleared, 3);
    EXPECT_EQ(r.all.machineCleared, 1);
    EXPECT_EQ(r.all.givenUp, 2);
    EXPECT_EQ(r.all.timeUp, 1);
    ASSERT_EQ(r.bySize.size(), 2u);
    // Sizes are keyed by columns, then cells.
    const Totals& nine = r.bySize.at({9, 27});
    EXPECT_EQ(nine.played, 5);
    EXPECT_EQ(nine.cleared, 3);
    // Best time and score come from the player's own clears only: not the machine's 5 s nor the
    // given-up game's 99 points.
    EXPECT_EQ(nine.bestSeconds, 200);
    // The best time and the best score need not come from one game: 200 s was the game with 35
    // points, 45 points the one of 250 s.
    EXPECT_EQ(nine.bestScore, 45);
    const Totals& five = r.bySize.at({5, 20});
    EXPECT_EQ(five.played, 2);
    // With no clear by the player the bests stay empty, rather than zero, which would read as a
    // real time.
    EXPECT_FALSE(five.bestSeconds);
    EXPECT_FALSE(five.bestScore);
    EXPECT_TRUE(r.days.empty());
}

TEST(Results, ChartKeepsTheLastHundredGames) {
    std::vector<GameRecord> games;
    // Seconds and score equal the index, so a game in the chart tells which one it was. Every
    // third game, from index 0, is given up.
    for (int i = 0; i < 150; ++i) games.push_back(Plain(9, 27, i % 3 ? GameOutcome::Cleared : GameOutcome::GivenUp, i, i));
    games.push_back(Daily(0, GameOutcome::Cleared, false, 27, 3));
    games.push_back(Tried(0));
    const Results r = Summarise(games, kToday);
    ASSERT_EQ(r.last.size(), 100u);
    // There are 152 games in all, so the first 52 fall away and index 52 leads. 52 % 3 is 1, so it
    // was won.
    EXPECT_EQ(r.last.front().game.seconds, 52);
    EXPECT_EQ(r.last.front().won, 52 % 3 != 0);
    EXPECT_FALSE(r.last.front().overBest());
    // 27 pairs and 3 Adds against 25 and 1 is two over in each.
    EXPECT_EQ(r.last[98].overBest(), (std::pair{2, 2}));
    EXPECT_TRUE(r.last[98].won);
    EXPECT_FALSE(r.last[99].won);
    // A game given up has no figure over the best, although its record does hold a best line.
    EXPECT_FALSE(r.last[99].overBest());
    EXPECT_EQ(Summarise({Tried(0)}, kToday).last.size(), 1u);
}

TEST(Results, ShareText) {
    struct Case {
        std::vector<GameRecord> games;
        std::optional<std::string> text;
    };
    // A record without its best (none known) and a clear of over an hour.
    GameRecord oneHour = Daily(0, GameOutcome::Cleared, false, 21, 0, 3725);
    // With no best known the text leaves out the comparison, and with 0 Adds it leaves out the
    // Adds too. 21 pairs also needs the singular Russian form, and 3725 s shows as 1:02:05.
    oneHour.bestPairs = oneHour.bestAdds = -1;
    // A clear with help shows the best in brackets even when it equals it; only an unhelped one is
    // called the best solution. Without a clear today there is no text at all.
    const Case cases[] = {
        {{Tried(0), Longer(0)}, "Пипкорн, задача дня 18.12.2026: 27 пар и 2 добавления (лучшее — 25 и 1), 03:12, без подсказок"},
        {{AtBest(0)}, "Пипкорн, задача дня 18.12.2026: 25 пар и 1 добавление, лучшее решение, 03:12, без подсказок"},
        {{Helped(0)}, "Пипкорн, задача дня 18.12.2026: 25 пар и 1 добавление (лучшее — 25 и 1), 03:12, с подсказками"},
        {{Daily(0, GameOutcome::MachineCleared, false, 25, 1, 40)},
         "Пипкорн, задача дня 18.12.2026: 25 пар и 1 добавление (лучшее — 25 и 1), 00:40, с подсказками"},
        {{oneHour}, "Пипкорн, задача дня 18.12.2026: 21 пара, 1:02:05, без подсказок"},
        {{Tried(0)}, std::nullopt},
        {{AtBest(-1)}, std::nullopt},
        {{}, std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(ShareText(Summarise(c.games, kToday), kToday), c.text);
}

TEST(Results, ClockText) {
    // Hours run on past a day. The file holds up to 2147483647 s; the chart's scale rounds that
    // up to a minute, past an int.
    for (const auto& [seconds, text] : std::initializer_list<std::pair<long long, const char*>>{
             {0, "00:00"}, {59, "00:59"}, {192, "03:12"}, {3599, "59:59"}, {3600, "1:00:00"}, {360000, "100:00:00"},
             {-4, "00:00"}, {kMax, "596523:14:07"}, {2147483700LL, "596523:15:00"},
             {100000LL * kMax, "59652323527:46:40"}})
        EXPECT_EQ(ClockText(seconds), text) << seconds;
}

// A full history of games with the largest counts the file holds: no figure overflows.
TEST(Results, LargestValuesInAFullHistory) {
    constexpr int kGames = 100000;
    std::vector<GameRecord> games;
    games.reserve(kGames);
    // One a day up to today, each at its best line, every count at the file's limit.
    for (int i = 0; i < kGames; ++i) {
        // The first game falls 99999 days before kToday, in the year 1753, so the date arithmetic
        // must hold over centuries and the streak must cross them unbroken.
        GameRecord g = Daily(i - (kGames - 1), GameOutcome::Cleared, false, kMax, kMax, kMax);
        // The best line equals the line played, which gives the mark SolvedAtBest and a distance
        // of {0, 0}.
        g.score = g.hints = g.bestPairs = g.bestAdds = kMax;
        games.push_back(g);
    }
    const Results r = Summarise(games, kToday);
    EXPECT_EQ(r.all.played, kGames);
    EXPECT_EQ(r.all.cleared, kGames);
    EXPECT_EQ(r.all.bestSeconds, kMax);
    EXPECT_EQ(r.all.bestScore, kMax);
    EXPECT_EQ(r.days.size(), std::size_t(kGames));
    EXPECT_EQ(r.markOn(kToday), DayMark::SolvedAtBest);
    EXPECT_EQ(r.currentStreak, kGames);
    EXPECT_EQ(r.longestStreak, kGames);
    ASSERT_EQ(r.last.size(), std::size_t(kChartGames));
    EXPECT_EQ(r.last.back().overBest(), (std::pair{0, 0}));
    EXPECT_EQ(ShareText(r, kToday),
              "Пипкорн, задача дня 18.12.2026: 2147483647 пар и 2147483647 добавлений, лучшее решение, 596523:14:07, "
              "без подсказок");

    // The line against its best at either end of the range.
    struct Case {
        int pairs, adds, bestPairs, bestAdds;
        std::pair<int, int> over;
        DayMark mark;
    };
    // Counts from 0 to the largest int differ by at most that int either way, so each distance
    // still fits. The last case has far fewer Adds than its best but more pairs, and the pairs
    // decide: Solved, not at best.
    const Case cases[] = {
        {kMax, kMax, 0, 0, {kMax, kMax}, DayMark::Solved},
        {0, 0, kMax, kMax, {-kMax, -kMax}, DayMark::SolvedAtBest},
        {kMax, 0, 15, kMax, {kMax - 15, -kMax}, DayMark::Solved},
    };
    for (const Case& c : cases) {
        GameRecord g = Daily(0, GameOutcome::Cleared, false, c.pairs, c.adds, kMax);
        g.bestPairs = c.bestPairs;
        g.bestAdds = c.bestAdds;
        // The chart entry is built directly, so the subtraction is tested without going through
        // Summarise.
        EXPECT_EQ((ChartGame{g, true}.overBest()), c.over) << c.pairs << " " << c.bestPairs;
        EXPECT_EQ(MarkOf(g), c.mark) << c.pairs << " " << c.bestPairs;
    }
}

// A daily date that cannot be read leaves the calendar alone; the game still counts.
TEST(Results, UnreadableDailyDateCountsOnlyInTotals) {
    GameRecord bad = AtBest(0);
    // Well formed but not a real day, so checking the shape of the text alone would let it
    // through. The clear must still show in the totals and in the chart.
    bad.daily = "2026-02-30";
    const Results r = Summarise({bad}, kToday);
    EXPECT_TRUE(r.days.empty());
    EXPECT_EQ(r.all.cleared, 1);
    EXPECT_EQ(r.last.size(), 1u);
}

}  // namespace
}  // namespace pipkorn

// Counts and the words that agree with them, in the case each text puts them in.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "core/texts.h"

namespace {

using namespace pipkorn;

// The numbers where Russian agreement turns: 1, the few, the many, the teens, and their returns
// after twenty and a hundred.
struct Agreement {
    int n;
    const char* pairs;        // nominative, as "25 пар и 1 добавление; меньше пар нельзя"
    const char* pairsAfterZa; // accusative, as "Можно за 21 пару"
    const char* adds;         // the same in both cases
    const char* seconds;      // accusative, as "За 21 секунду решения не нашлось"
};

constexpr Agreement kAgreement[] = {
    {1, "1 пара", "1 пару", "1 добавление", "1 секунду"},
    {2, "2 пары", "2 пары", "2 добавления", "2 секунды"},
    {5, "5 пар", "5 пар", "5 добавлений", "5 секунд"},
    {11, "11 пар", "11 пар", "11 добавлений", "11 секунд"},
    {21, "21 пара", "21 пару", "21 добавление", "21 секунду"},
    {22, "22 пары", "22 пары", "22 добавления", "22 секунды"},
    {101, "101 пара", "101 пару", "101 добавление", "101 секунду"},
    {111, "111 пар", "111 пар", "111 добавлений", "111 секунд"},
};

TEST(Texts, CountsAgreeWithTheirWordInTheCaseTheyStandIn) {
    for (const Agreement& a : kAgreement) {
        SCOPED_TRACE(a.n);
        const std::string pairs = a.pairs, za = a.pairsAfterZa, adds = a.adds;
        EXPECT_EQ(text::SolvedStatus(a.n, 0, true), pairs + "; меньше пар нельзя");
        EXPECT_EQ(text::SolvedStatus(a.n, a.n, true), pairs + " и " + adds + "; меньше пар нельзя");
        EXPECT_EQ(text::SolvedStatus(a.n, 0, false), "Можно за " + za + " или меньше");
        EXPECT_EQ(text::SolvedStatus(a.n, a.n, false), "Можно за " + za + " и " + adds + " или меньше");
        EXPECT_EQ(text::LampCleared(a.n, a.n, false), "Поле можно очистить: " + pairs + " и " + adds + " или меньше");
        EXPECT_EQ(text::SolveAddNext(a.n, a.n), "Добавляйте! Дальше " + pairs + " и " + adds);
        EXPECT_EQ(text::SolveUnknown(a.n), "За " + std::string(a.seconds) + " решения не нашлось");
    }
    EXPECT_EQ(text::SolveUnknown(), "За 5 секунд решения не нашлось");
}

// The results window's texts that its own test reads only in part: a line below the best, the
// chart's whole summary, a day that is not today, a day with no best known.
TEST(Texts, ResultsWindowSaysEachFigureInItsWords) {
    const std::pair<std::string, std::string> cases[] = {
        {text::OverBest(0, 0), "0"},
        {text::OverBest(2, 1), "+2 пары, +1 добавление"},
        {text::OverBest(-1, 0), "−1 пара, +0 добавлений"},
        {text::OverBest(5, -21), "+5 пар, −21 добавление"},
        {text::ChartSummary(0, 0, "", 0, 0), "Игр: 0, решено: 0, не решено: 0. Числа — на вкладке «Таблица»."},
        {text::ChartSummary(15, 11, "03:12", 5, 2),
         "Игр: 15, решено: 11, не решено: 4; быстрее всего: 03:12; задач дня решено: 5, лучшим решением: 2. "
         "Числа — на вкладке «Таблица»."},
        {text::DayTip(1, 3, 7, false, text::MarkNotPlayed), "1 марта, воскресенье: не сыграна"},
        {text::DayTip(31, 12, 4, true, text::MarkHelped), "31 декабря, четверг, сегодня: решена с подсказками"},
        {text::DayLine("02.01.2027", text::MarkSolved, true, 21, 0, "1:00:05", -1, -1), "02.01.2027: решена, 21 пара за 1:00:05"},
        {text::DayLine("03.01.2027", text::MarkTried, false, 9, 1, "00:50", 25, 0), "03.01.2027: не решена; лучшее — 25 и 0"},
        {text::MonthHeading(1, 10000), "Январь 10000"},
        {text::BoardSizeText(20, 100), "20 × 100"},
        {text::StreakNow(21) + " / " + text::StreakLongest(11), "Сейчас: 21 день / Самая длинная: 11 дней"},
        {text::HistoryHolds(1), "В истории 1 игра."},
    };
    for (const auto& [said, expected] : cases) EXPECT_EQ(said, expected);
}

}  // namespace

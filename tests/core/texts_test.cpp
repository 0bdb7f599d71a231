// Counts and the words that agree with them, in the case each text puts them in.
#include <gtest/gtest.h>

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
        EXPECT_EQ(std::string(text::StatSolveAddNext) + text::LineLength(a.n, a.n),
                  "Добавляйте! Дальше " + pairs + " и " + adds);
        EXPECT_EQ(text::SolveUnknown(a.n), "За " + std::string(a.seconds) + " решения не нашлось");
    }
    EXPECT_EQ(text::SolveUnknown(), "За 5 секунд решения не нашлось");
}

}  // namespace

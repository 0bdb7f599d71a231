/*
 * Checks the conversions between calendar dates, day counts and text, on fixed examples and on a
 * walk through four centuries.
 */
#include "core/calendar_date.h"

#include <gtest/gtest.h>

namespace pipkorn {
namespace {

TEST(CalendarDate, DaysRoundTripAndKnownWeekdays) {
    struct Case {
        CalendarDate date;
        // Counted from 1970-01-01 as day 0, so 1969-12-31 is -1.
        long long days;
        // Monday is 1: day 0, a Thursday, gives 4.
        int weekday;
    };
    const Case cases[] = {
        {{1970, 1, 1}, 0, 4},     {{2000, 2, 29}, 11016, 2}, {{2026, 12, 18}, 20805, 5},
        {{1969, 12, 31}, -1, 3},  {{2100, 3, 1}, 47541, 1},  {{1, 1, 1}, -719162, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(IsoText(c.date));
        EXPECT_EQ(DaysFromCivil(c.date), c.days);
        EXPECT_EQ(DateFromDays(c.days), c.date);
        EXPECT_EQ(Weekday(c.date), c.weekday);
    }
    // Every day of four centuries maps back to itself, one after another.
    CalendarDate walk{1900, 1, 1};
    for (long long d = DaysFromCivil(walk); d < DaysFromCivil({2300, 1, 1}); ++d) {
        ASSERT_EQ(DateFromDays(d), walk);
        // The walk steps by DaysInMonth alone, independently of DateFromDays: 1900-02-28 goes to
        // 03-01, as 1900 is no leap year. The trailing 0 gives both branches an int.
        walk.day < DaysInMonth(walk.year, walk.month) ? ++walk.day
        : walk.month < 12                             ? (walk.day = 1, ++walk.month)
                                                      : (walk = {walk.year + 1, 1, 1}, 0);
    }
}

TEST(CalendarDate, ParsesOnlyRealIsoDates) {
    EXPECT_EQ(ParseIsoDate("2026-12-18"), (CalendarDate{2026, 12, 18}));
    EXPECT_EQ(ParseIsoDate("2024-02-29"), (CalendarDate{2024, 2, 29}));
    // Besides impossible days, the shape is strict: "+026" has four characters but a sign, and a
    // trailing space is refused too.
    for (const char* bad : {"2023-02-29", "1900-02-29", "2026-13-01", "2026-00-10", "2026-04-31", "0000-01-01",
                            "2026-1-18", "2026/12/18", "+026-12-18", "2026-12-18 ", "", "20261218xx"}) {
        EXPECT_FALSE(ParseIsoDate(bad)) << bad;
    }
    // The year is padded to four digits.
    EXPECT_EQ(IsoText({987, 3, 4}), "0987-03-04");
    EXPECT_EQ(DottedText({2026, 12, 7}), "07.12.2026");
}

}  // namespace
}  // namespace pipkorn

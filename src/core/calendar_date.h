// A day of the Gregorian calendar, as the daily puzzle and the player's history count days.
#pragma once

#include <compare>
#include <optional>
#include <string>
#include <string_view>

namespace pipkorn {

struct CalendarDate {
    int year = 1970;
    int month = 1;  // 1..12
    int day = 1;    // 1..31
    auto operator<=>(const CalendarDate&) const = default;
};

// The days the files and the command line can write: four-digit years.
inline constexpr CalendarDate kFirstWrittenDate{1, 1, 1};
inline constexpr CalendarDate kLastWrittenDate{9999, 12, 31};
constexpr bool IsWritten(const CalendarDate& date) { return date >= kFirstWrittenDate && date <= kLastWrittenDate; }

int DaysInMonth(int year, int month);
// Days since 1970-01-01 (negative before it); the inverse of DateFromDays.
long long DaysFromCivil(const CalendarDate& date);
CalendarDate DateFromDays(long long days);
// 1 Monday .. 7 Sunday.
int Weekday(const CalendarDate& date);
CalendarDate AddDays(const CalendarDate& date, long long days);
// "YYYY-MM-DD", the one way dates are written to files and the command line.
std::string IsoText(const CalendarDate& date);
// "DD.MM.YYYY", as the player reads a date.
std::string DottedText(const CalendarDate& date);
// Reads "YYYY-MM-DD" exactly (years 1..9999, a real day); none for anything else.
std::optional<CalendarDate> ParseIsoDate(std::string_view text);
// Today as the computer's local clock shows it.
CalendarDate LocalToday();

}  // namespace pipkorn

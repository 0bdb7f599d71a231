// A moment of the computer's local clock, as the history writes when a game ended.
#pragma once

#include <string>

#include "core/calendar_date.h"

namespace pipkorn {

struct LocalTime {
    CalendarDate date;
    int hour = 0;
    int minute = 0;
    int second = 0;
    bool operator==(const LocalTime&) const = default;
};

// Now, as the computer's local clock shows it.
LocalTime LocalNow();
// "YYYY-MM-DD HH:MM:SS". A clock set outside the years the file can write gives the nearest moment
// it can, so a game is still recorded.
std::string RecordTimeText(const LocalTime& time);

}  // namespace pipkorn

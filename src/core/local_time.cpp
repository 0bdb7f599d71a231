/*
 * Takes the local clock apart into calendar fields and formats such a moment as fixed-width text.
 */
#include "core/local_time.h"

#include <cstdio>
#include <ctime>

namespace pipkorn {

// tm counts years from 1900 and months from 0, so both are shifted.
LocalTime LocalNow() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return {{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday}, local.tm_hour, local.tm_min, local.tm_sec};
}

// Clamping replaces the time too, giving the range's very first or last second.
std::string RecordTimeText(const LocalTime& shown) {
    LocalTime time = shown;
    if (time.date < kFirstWrittenDate) time = {kFirstWrittenDate, 0, 0, 0};
    if (time.date > kLastWrittenDate) time = {kLastWrittenDate, 23, 59, 59};
    char text[32];
    std::snprintf(text, sizeof text, "%s %02d:%02d:%02d", IsoText(time.date).c_str(), time.hour, time.minute,
                  time.second);
    return text;
}

}  // namespace pipkorn

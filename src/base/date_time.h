#pragma once
// Dates and times of the language: the packed file date of the MS-DOS layout.
#include <cstdint>
#include <optional>

#include "base/local_time.h"

namespace corvane {

// The number of days of a month from 1 to 12, in the Gregorian calendar.
int DaysInMonth(int year, int month);

// Years 1980 to 2099 pack; any other date packs to 0. Seconds are kept in two-second steps.
std::int32_t PackFileDate(const LocalTime& time);
// The date and time of a packed value; nothing when any of its fields names no date or time
// (day 0 or 31 February, hour 24 and above, minute or second 60 and above).
std::optional<LocalTime> UnpackFileDate(std::int32_t packed);

}  // namespace corvane

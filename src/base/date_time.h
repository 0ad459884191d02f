#pragma once
// Dates and times of the language: the packed file date of the MS-DOS layout.
#include <cstdint>
#include <optional>

#include "base/local_time.h"

namespace corvane {

// Years 1980 to 2099 pack; any other date packs to 0. Seconds are kept in two-second steps.
std::int32_t PackFileDate(const LocalTime& time);
// The date and time of a packed value; nothing when its month or day is out of range.
std::optional<LocalTime> UnpackFileDate(std::int32_t packed);

}  // namespace corvane

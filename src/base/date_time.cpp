/*
 * Packs a date and time into 32 bits and takes it apart again, with the year in the highest bits
 * and the two-second steps in the lowest.
 */
#include "base/date_time.h"

namespace corvane {

std::int32_t PackFileDate(const LocalTime& time) {
    if (time.year < 1980 || time.year > 2099) return 0;
    // The year offset, at most 119, fits the top seven bits. From 2044 on it reaches 64 and sets
    // the sign bit, so the packed value is negative.
    const auto value = (static_cast<std::uint32_t>(time.year - 1980) << 25) |
                       (static_cast<std::uint32_t>(time.month) << 21) |
                       (static_cast<std::uint32_t>(time.day) << 16) |
                       (static_cast<std::uint32_t>(time.hour) << 11) |
                       (static_cast<std::uint32_t>(time.minute) << 5) |
                       static_cast<std::uint32_t>(time.second / 2);
    return static_cast<std::int32_t>(value);
}

std::optional<LocalTime> UnpackFileDate(std::int32_t packed) {
    // Unsigned, so that shifting a negative value brings in zeros.
    const auto value = static_cast<std::uint32_t>(packed);
    LocalTime time;
    time.year = static_cast<int>(value >> 25) + 1980;
    time.month = static_cast<int>((value >> 21) & 15);
    time.day = static_cast<int>((value >> 16) & 31);
    time.hour = static_cast<int>((value >> 11) & 31);
    time.minute = static_cast<int>((value >> 5) & 63);
    time.second = static_cast<int>(value & 31) * 2;
    if (time.month < 1 || time.month > 12) return std::nullopt;
    return time;
}

}  // namespace corvane

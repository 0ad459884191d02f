#pragma once
// A local date and time, as files, the clock and scripts give them.

namespace corvane {

// A local date and time, month and day counted from 1.
struct LocalTime {
    int year = 1980, month = 1, day = 1, hour = 0, minute = 0, second = 0;
    bool operator==(const LocalTime&) const = default;
};

}  // namespace corvane

#pragma once
// Reading dates and times written as text, in the order and with the separators of the
// locale: a date of three numbers (or two, then the year is the current one), an optional
// time of hours, minutes and seconds with an optional AM/PM designator.
#include <optional>
#include <string>
#include <string_view>

#include "base/local_time.h"
#include "base/locale_settings.h"

namespace corvane {

struct CalendarDate {
    int year, month, day;
};
struct TimeOfDay {
    int hour, minute, second;
};

// A date alone; the current year fills in a missing year, the current century a two-digit one.
std::optional<CalendarDate> ReadDate(std::string_view text, const LocaleSettings& locale,
                                     int currentYear);
std::optional<TimeOfDay> ReadTimeOfDay(std::string_view text, const LocaleSettings& locale);
// A date followed by an optional time.
std::optional<LocalTime> ReadDateTime(std::string_view text, const LocaleSettings& locale,
                                      int currentYear);

}  // namespace corvane

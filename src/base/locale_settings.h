/*
 * Holds the separators, format texts and names for writing dates and times, filled with US English
 * values that stand until they are overwritten.
 */
#pragma once
// The date and time conventions of the user's locale, read once at start-up.
#include <array>
#include <string>

namespace corvane {

struct LocaleSettings {
    char dateSeparator = '/';
    char timeSeparator = ':';
    std::string shortDateFormat = "m/d/yy";
    std::string longDateFormat = "mmmm d, yyyy";
    // Minutes are n in the time formats; m is the month in the date formats above.
    std::string shortTimeFormat = "hh:nn";
    std::string longTimeFormat = "hh:nn:ss";
    std::string amDesignator = "AM", pmDesignator = "PM";
    // Indexed from 0, whereas LocalTime counts months from 1: month 3 is at index 2, "Mar".
    std::array<std::string, 12> shortMonthNames{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    std::array<std::string, 12> longMonthNames{"January",   "February", "March",    "April",
                                               "May",       "June",     "July",     "August",
                                               "September", "October",  "November", "December"};
    // Sunday first.
    std::array<std::string, 7> shortDayNames{"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    // Same order as the short names, so one weekday index serves both arrays.
    std::array<std::string, 7> longDayNames{"Sunday",   "Monday", "Tuesday", "Wednesday",
                                            "Thursday", "Friday", "Saturday"};
};

}  // namespace corvane

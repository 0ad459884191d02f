#include "base/date_reader.h"

#include <vector>

#include "base/date_time.h"
#include "base/text.h"

namespace corvane {
namespace {

// The taking methods skip blanks first, which allows "3 / 4 / 2024". When nothing matches, only
// those blanks are used up, so the caller can try something else at the same place.
struct Cursor {
    std::string_view text;
    std::size_t pos = 0;

    void SkipBlanks() {
        while (pos < text.size() && text[pos] == ' ')
            ++pos;
    }
    bool AtEnd() {
        SkipBlanks();
        return pos >= text.size();
    }
    std::optional<int> Number() {
        SkipBlanks();
        const std::size_t start = pos;
        int value = 0;
        // Nine digits cannot overflow an int. A tenth stays in the text, where it matches neither
        // a separator nor the end, and so the reading fails.
        while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9' && pos - start < 9)
            value = value * 10 + (text[pos++] - '0');
        if (pos == start) return std::nullopt;
        return value;
    }
    bool Take(char c) {
        SkipBlanks();
        if (pos < text.size() && text[pos] == c) {
            ++pos;
            return true;
        }
        return false;
    }
    bool TakeWord(std::string_view word) {
        SkipBlanks();
        // An empty word must not match, or a locale without designators would turn every time into
        // an AM time.
        if (word.empty() || !EqualsIgnoringCase(text.substr(pos, word.size()), word)) return false;
        pos += word.size();
        return true;
    }
};

// The order of day, month and year in the short date format, as the letters d, m and y.
std::string FieldOrder(std::string_view format) {
    // "dd.MM.yyyy" gives "DMY". A format lacking one of the three falls back to "MDY", so the
    // result holds each letter exactly once and DatePart can rely on finding the Y.
    std::string order;
    for (const char c : format) {
        const char letter = UpperCase(c);
        if ((letter == 'D' || letter == 'M' || letter == 'Y') &&
            order.find(letter) == std::string::npos)
            order += letter;
    }
    return order.size() == 3 ? order : "MDY";
}

std::optional<CalendarDate> DatePart(Cursor& cursor, const LocaleSettings& locale,
                                     int currentYear) {
    std::vector<int> numbers;
    do {
        const auto number = cursor.Number();
        // A separator promises another number, so "3/4/" fails here.
        if (!number) return std::nullopt;
        numbers.push_back(*number);
    } while (numbers.size() < 3 && cursor.Take(locale.dateSeparator));
    if (numbers.size() < 2) return std::nullopt;
    std::string order = FieldOrder(locale.shortDateFormat);
    // With two numbers, "DMY" becomes "DM" and the year stays the current one.
    if (numbers.size() == 2) order.erase(order.find('Y'), 1);
    CalendarDate date{currentYear, 0, 0};
    bool shortYear = false;
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        switch (order[i]) {
            case 'D':
                date.day = numbers[i];
                break;
            case 'M':
                date.month = numbers[i];
                break;
            default:
                date.year = numbers[i];
                shortYear = numbers[i] < 100;
                break;
        }
    }
    // With a current year of 2024, 99 becomes 2099 and 0 becomes 2000; there is no sliding window
    // around the current year.
    if (shortYear) date.year += currentYear - currentYear % 100;
    // The month is checked before DaysInMonth is called, and the year is completed first so that
    // 29 February is judged by the right year.
    if (date.month < 1 || date.month > 12 || date.day < 1 || date.year < 1 || date.year > 9999 ||
        date.day > DaysInMonth(date.year, date.month))
        return std::nullopt;
    return date;
}

std::optional<TimeOfDay> TimePart(Cursor& cursor, const LocaleSettings& locale) {
    TimeOfDay time{0, 0, 0};
    const auto hour = cursor.Number();
    if (!hour) return std::nullopt;
    time.hour = *hour;
    if (cursor.Take(locale.timeSeparator)) {
        const auto minute = cursor.Number();
        if (!minute) return std::nullopt;
        time.minute = *minute;
        if (cursor.Take(locale.timeSeparator)) {
            const auto second = cursor.Number();
            if (!second) return std::nullopt;
            time.second = *second;
        }
    }
    // The fixed English words are accepted in every locale, besides its own designators.
    const bool am = cursor.TakeWord("AM") || cursor.TakeWord(locale.amDesignator);
    const bool pm = !am && (cursor.TakeWord("PM") || cursor.TakeWord(locale.pmDesignator));
    if (am || pm) {
        if (time.hour < 1 || time.hour > 12) return std::nullopt;
        // 12 AM becomes 0, 12 PM stays 12 and 5 PM becomes 17.
        time.hour = time.hour % 12 + (pm ? 12 : 0);
    }
    if (time.hour > 23 || time.minute > 59 || time.second > 59) return std::nullopt;
    return time;
}

}  // namespace

std::optional<CalendarDate> ReadDate(std::string_view text, const LocaleSettings& locale,
                                     int currentYear) {
    Cursor cursor{text};
    const auto date = DatePart(cursor, locale, currentYear);
    if (!date || !cursor.AtEnd()) return std::nullopt;
    return date;
}

std::optional<TimeOfDay> ReadTimeOfDay(std::string_view text, const LocaleSettings& locale) {
    Cursor cursor{text};
    const auto time = TimePart(cursor, locale);
    if (!time || !cursor.AtEnd()) return std::nullopt;
    return time;
}

std::optional<LocalTime> ReadDateTime(std::string_view text, const LocaleSettings& locale,
                                      int currentYear) {
    Cursor cursor{text};
    const auto date = DatePart(cursor, locale, currentYear);
    if (!date) return std::nullopt;
    TimeOfDay time{0, 0, 0};
    // A date with nothing behind it means midnight.
    if (!cursor.AtEnd()) {
        const auto clock = TimePart(cursor, locale);
        if (!clock || !cursor.AtEnd()) return std::nullopt;
        time = *clock;
    }
    return LocalTime{date->year, date->month, date->day, time.hour, time.minute, time.second};
}

}  // namespace corvane

#include "base/date_format.h"

#include <chrono>

#include "base/text.h"

namespace corvane {
namespace {

// Formats that name other formats are expanded this many levels deep, no deeper.
constexpr int kMaxLevels = 2;

// The result is 0 for Sunday up to 6 for Saturday and indexes the locale's day names, so both
// lists must begin with Sunday.
int WeekDay(const LocalTime& time) {
    using namespace std::chrono;
    const year_month_day date{year{time.year}, month{static_cast<unsigned>(time.month)},
                              day{static_cast<unsigned>(time.day)}};
    return static_cast<int>(weekday{sys_days{date}}.c_encoding());
}

bool StartsWithIgnoringCase(std::string_view text, std::string_view part) {
    return text.size() >= part.size() && EqualsIgnoringCase(text.substr(0, part.size()), part);
}

class Formatter {
public:
    Formatter(const LocalTime& time, const LocaleSettings& locale) : time_(time), locale_(locale) {}

    void Append(std::string_view format) {
        // The caller's format runs at level 1 and a locale format it names at level 2; a format
        // named from there adds nothing. Without this check a long time format containing "tt"
        // would call itself without end.
        if (level_ >= kMaxLevels) return;
        ++level_;
        char lastLetter = 0;
        std::size_t i = 0;
        while (i < format.size()) {
            const char first = format[i];
            char token = UpperCase(first);
            std::size_t count = 1;
            // The characters are compared exactly, so "MM" is one run of two, while "Mm" is two
            // runs of one.
            while (i + count < format.size() && format[i + count] == first)
                ++count;
            // Only letters update lastLetter, so the colon in "hh:mm" does not hide the h. The
            // changed token is what gets stored, so a second "mm" after the minutes is a month
            // again.
            if (token >= 'A' && token <= 'Z') {
                // After an h, "m" and "mm" are the minutes; "mmm" and longer stay month names.
                if (token == 'M' && lastLetter == 'H' && count <= 2) token = 'N';
                lastLetter = token;
            }
            // The characters used can differ from count: quoted text and designators reach past
            // the run of their first character.
            i += Token(format, i, token, count);
        }
        --level_;
    }

    std::string result;

private:
    void Number(int value, bool twoDigits) {
        if (twoDigits && value < 10) result += '0';
        result += std::to_string(value);
    }

    void FourDigits(int value) {
        const std::string digits = std::to_string(value);
        if (digits.size() < 4) result.append(4 - digits.size(), '0');
        result += digits;
    }

    // Writes one token that begins at position i; returns how many characters it used.
    std::size_t Token(std::string_view format, std::size_t i, char token, std::size_t count) {
        switch (token) {
            case 'Y':
                if (count <= 2) {
                    Number(time_.year % 100, true);
                } else {
                    FourDigits(time_.year);
                }
                return count;
            case 'M':
                if (count <= 2) {
                    Number(time_.month, count == 2);
                } else {
                    const auto& names =
                        count == 3 ? locale_.shortMonthNames : locale_.longMonthNames;
                    result += names[static_cast<std::size_t>(time_.month - 1)];
                }
                return count;
            case 'D':
                Day(count);
                return count;
            case 'H':
                Number(Hour(format, i + count), count >= 2);
                return count;
            case 'N':
                Number(time_.minute, count >= 2);
                return count;
            case 'S':
                Number(time_.second, count >= 2);
                return count;
            case 'T':
                Append(count == 1 ? locale_.shortTimeFormat : locale_.longTimeFormat);
                return count;
            case 'C':
                Append(locale_.shortDateFormat);
                if (time_.hour != 0 || time_.minute != 0 || time_.second != 0) {
                    result += ' ';
                    Append(locale_.longTimeFormat);
                }
                return count;
            case 'A':
                return Designator(format.substr(i));
            case '/':
                result.append(count, locale_.dateSeparator);
                return count;
            case ':':
                result.append(count, locale_.timeSeparator);
                return count;
            case '\'':
            case '"':
                return Quoted(format, i);
            default:
                result.append(format.substr(i, count));
                return count;
        }
    }

    void Day(std::size_t count) {
        switch (count) {
            case 1:
            case 2:
                Number(time_.day, count == 2);
                break;
            case 3:
                result += locale_.shortDayNames[static_cast<std::size_t>(WeekDay(time_))];
                break;
            case 4:
                result += locale_.longDayNames[static_cast<std::size_t>(WeekDay(time_))];
                break;
            case 5:
                Append(locale_.shortDateFormat);
                break;
            default:
                Append(locale_.longDateFormat);
                break;
        }
    }

    // The hour, on a 12-hour clock when an "a" follows, outside quotes, before the next "h".
    int Hour(std::string_view format, std::size_t from) const {
        char quote = 0;
        bool twelve = false;
        for (std::size_t p = from; p < format.size(); ++p) {
            const char c = format[p];
            // quote holds the mark that opened the text, so the other kind of mark does not close
            // it and letters inside are passed over.
            if (quote != 0) {
                if (c == quote) quote = 0;
                continue;
            }
            if (c == '\'' || c == '"') {
                quote = c;
            } else if (c == 'a' || c == 'A') {
                twelve = true;
                break;
            } else if (c == 'h' || c == 'H') {
                break;
            }
        }
        if (!twelve) return time_.hour;
        // 15 gives 3, and both 0 and 12 give 12.
        const int hour = time_.hour % 12;
        return hour == 0 ? 12 : hour;
    }

    // "AM/PM" and "A/P" copy their half from the format itself, which keeps its case: "am/pm" at
    // 15:00 writes "pm". "AMPM" takes the locale's designators instead. An "a" that begins none of
    // these is copied as a plain letter.
    std::size_t Designator(std::string_view at) {
        const bool morning = time_.hour < 12;
        if (StartsWithIgnoringCase(at, "AM/PM")) {
            result.append(morning ? at.substr(0, 2) : at.substr(3, 2));
            return 5;
        }
        if (StartsWithIgnoringCase(at, "A/P")) {
            result.append(morning ? at.substr(0, 1) : at.substr(2, 1));
            return 3;
        }
        if (StartsWithIgnoringCase(at, "AMPM")) {
            result += morning ? locale_.amDesignator : locale_.pmDesignator;
            return 4;
        }
        result += at.front();
        return 1;
    }

    // For 'at' at position 0 the closing mark is at 3, so two characters are copied and 4 are
    // used. Without a closing mark the rest of the format is taken literally.
    std::size_t Quoted(std::string_view format, std::size_t i) {
        const std::size_t close = format.find(format[i], i + 1);
        const std::size_t end = close == std::string_view::npos ? format.size() : close;
        result.append(format.substr(i + 1, end - i - 1));
        return (close == std::string_view::npos ? end : end + 1) - i;
    }

    const LocalTime& time_;
    const LocaleSettings& locale_;
    int level_ = 0;
};

}  // namespace

std::string FormatDateTime(std::string_view format, const LocalTime& time,
                           const LocaleSettings& locale) {
    Formatter formatter(time, locale);
    formatter.Append(format);
    return formatter.result;
}

}  // namespace corvane

// The packed file date, the date reader and the DATETIME format language, as tables.
#include <gtest/gtest.h>

#include "base/date_format.h"
#include "base/date_reader.h"
#include "base/date_time.h"
#include "base/file_entries.h"
#include "interp/interpreter.h"
#include "keywords/language.h"
#include "support/recording_ports.h"

namespace corvane {
namespace {

// Years run from bit 25 counted from 1980, months from bit 21, days from 16, hours from 11,
// minutes from 5, and the low five bits hold half the seconds. For 2 January 2020, 13:14:16, that
// is 40<<25 | 1<<21 | 2<<16 | 13<<11 | 14<<5 | 8 = 1344432584.
TEST(PackedFileDate, PacksAndUnpacks) {
    struct Case {
        LocalTime time;
        std::int32_t packed;
    };
    // From 2044 on the year reaches the sign bit, so the 2099 value is written as unsigned hex and
    // cast to a negative number. A time before 1980 or after 2099 packs to 0.
    const Case cases[] = {
        {{1980, 1, 1, 0, 0, 0}, 0x00210000},
        {{2020, 1, 2, 13, 14, 16}, 1344432584},
        {{2099, 12, 31, 23, 59, 58}, static_cast<std::int32_t>(0xEF9FBF7Du)},
        {{1979, 12, 31, 23, 59, 59}, 0},
        {{2100, 1, 1, 0, 0, 0}, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PackFileDate(c.time), c.packed) << c.time.year;
        // A packed 0 stands for no date, so only the other rows can be turned back into their
        // time.
        if (c.packed != 0) {
            EXPECT_EQ(UnpackFileDate(c.packed), c.time);
        }
    }
    // 17 seconds halve to 8, the same as 16, so an odd second is lost in packing.
    EXPECT_EQ(PackFileDate({2020, 1, 2, 13, 14, 17}), 1344432584);  // two-second steps
    EXPECT_FALSE(UnpackFileDate(0));                                // month 0
    EXPECT_FALSE(UnpackFileDate(13 << 21));                         // month 13
    // The bits of -32767 put 15 in the month field, so the number is refused although its sign bit
    // alone would be valid.
    EXPECT_FALSE(UnpackFileDate(-32767));                           // a text that was no number
}

// Each field of a packed value must name a date and a time: 5:06:00 on 28 February 2021,
// with one field out of range.
TEST(PackedFileDate, RejectsFieldsOutOfRange) {
    // 41 is 2021 counted from 1980. The seconds are left at 0, so the rows for seconds can be made
    // by or-ing a value in.
    const std::int32_t base = (41 << 25) | (2 << 21) | (28 << 16) | (5 << 11) | (6 << 5);
    // Each of these has one field cleared. Without that, or-ing a new value would mix with the old
    // bits: 28 | 31 gives 31, but 5 | 24 gives 29 instead of hour 24.
    const std::int32_t day = base & ~(31 << 16), hour = base & ~(31 << 11);
    const std::int32_t minute = base & ~(63 << 5);
    struct Case {
        const char* field;
        std::int32_t packed;
        bool valid;
    };
    // Fields are wider than their ranges: five bits hold hours up to 31 and seconds up to 62, six
    // bits hold minutes up to 63. The rows take the last good value and the first bad one, and
    // days are checked against the month and leap year.
    const Case cases[] = {
        {"the value itself", base, true},
        {"day 0", day, false},
        {"day 29 in 2021", day | (29 << 16), false},
        {"day 31", day | (31 << 16), false},
        {"29 February 2024", (44 << 25) | (2 << 21) | (29 << 16), true},
        {"30 April", (41 << 25) | (4 << 21) | (30 << 16), true},
        {"31 April", (41 << 25) | (4 << 21) | (31 << 16), false},
        {"hour 23", hour | (23 << 11), true},
        {"hour 24", hour | (24 << 11), false},
        {"hour 25", hour | (25 << 11), false},
        {"minute 59", minute | (59 << 5), true},
        {"minute 60", minute | (60 << 5), false},
        {"second 58", base | 29, true},
        {"second 60", base | 30, false},
        {"second 62", base | 31, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(UnpackFileDate(c.packed).has_value(), c.valid) << c.field;
}

// The last argument of ReadDateTime is the current year. It fills in a missing year, so "1/2" read
// in 2024 is 2 January 2024, and a text that names no real date or time gives nullopt.
TEST(DateReader, ReadsDatesAndTimes) {
    const LocaleSettings us;
    LocaleSettings european;
    // Both settings are needed: the separator splits the text and the short date format gives the
    // order, so "2.1.2020" is 2 January and not 1 February.
    european.dateSeparator = '.';
    european.shortDateFormat = "dd.mm.yyyy";
    struct Case {
        const char* text;
        const LocaleSettings* locale;
        std::optional<LocalTime> expected;
    };
    // With am or pm the hour must fit a 12-hour clock: 12 AM is hour 0, 12 PM stays 12, and 13:00
    // PM is refused. Spaces around the parts are allowed, but leftover text or a fourth date part
    // fails the whole read.
    const Case cases[] = {
        {"1/2/2020", &us, LocalTime{2020, 1, 2, 0, 0, 0}},
        {" 1 / 2 / 2020 ", &us, LocalTime{2020, 1, 2, 0, 0, 0}},
        {"1/2", &us, LocalTime{2024, 1, 2, 0, 0, 0}},
        {"1/2/05", &us, LocalTime{2005, 1, 2, 0, 0, 0}},
        {"1/2/2020 13:14", &us, LocalTime{2020, 1, 2, 13, 14, 0}},
        {"1/2/2020 1:14:15 pm", &us, LocalTime{2020, 1, 2, 13, 14, 15}},
        {"1/2/2020 12 AM", &us, LocalTime{2020, 1, 2, 0, 0, 0}},
        {"1/2/2020 12:30 PM", &us, LocalTime{2020, 1, 2, 12, 30, 0}},
        {"2.1.2020", &european, LocalTime{2020, 1, 2, 0, 0, 0}},
        {"2/29/2024", &us, LocalTime{2024, 2, 29, 0, 0, 0}},
        {"2/29/2023", &us, std::nullopt},
        {"13/1/2020", &us, std::nullopt},
        {"1/2/2020 24:00", &us, std::nullopt},
        {"1/2/2020 13:00 PM", &us, std::nullopt},
        {"1/2/2020 x", &us, std::nullopt},
        {"1/2/3/4", &us, std::nullopt},
        {"1", &us, std::nullopt},
        {"", &us, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ReadDateTime(c.text, *c.locale, 2024), c.expected) << c.text;
}

// A date without a year, or with two digits of it, is completed from the clock's calendar.
TEST(DateReader, FileSetDateTakesTheYearFromTheClock) {
    // A year far from the one in the other tests shows that the value comes from the clock port
    // and not from a constant.
    struct FixedYear : PosixClock {
        int CurrentYear() override { return 2031; }
    } clock;
    // These overrides stand in for the file f: one reports its present time and the other records
    // what would be written, so the dates set can be read back from the vector.
    struct RecordedTimes : PosixFileSystem {
        std::optional<LocalTime> WritableFileTime(const std::string&) override {
            return LocalTime{2000, 1, 1, 10, 0, 0};
        }
        bool SetFileTime(const std::string&, const LocalTime& time) override {
            set.push_back(time);
            return true;
        }
        std::vector<LocalTime> set;
    } times;
    testing::RecordingPorts recording;
    Ports ports = recording.Wire(times, clock);
    Interpreter in(ports, ScriptLanguage());
    in.ScriptLines = {"FILE SETDATE, f, 3/4", "FILE SETDATE, f, 3/4/95"};
    in.RunLines();
    // Only the date is replaced, and the file's own 10:00:00 stays. The two-digit 95 joins the
    // clock's century and becomes 2095, even though 1995 is nearer to 2031.
    EXPECT_EQ(times.set, (std::vector<LocalTime>{{2031, 3, 4, 10, 0, 0}, {2095, 3, 4, 10, 0, 0}}));
}

// The meaning of a letter depends on its neighbours: m can be month or minute, and h follows a
// 12-hour clock when an am/pm mark comes after it.
TEST(DateFormat, WritesTheFormatLanguage) {
    const LocaleSettings locale;
    const LocalTime friday{2024, 3, 1, 14, 5, 6};
    const LocalTime morning{2024, 3, 1, 0, 7, 0};
    struct Case {
        const char* format;
        // A reference may bind to the temporaries in the table below, because initialising an
        // aggregate with braces extends their life to that of the array.
        const LocalTime& time;
        const char* expected;
    };
    // Three y write four digits just as four do. A lone a is written as itself yet still turns the
    // h before it to 12 hours, so 14 becomes 2. The format c leaves out the time at midnight, and
    // an unclosed quote runs to the end of the format.
    const Case cases[] = {
        {"d dd ddd dddd", friday, "1 01 Fri Friday"},
        {"m mm mmm mmmm", friday, "3 03 Mar March"},
        {"y yy yyy yyyy", friday, "24 24 2024 2024"},
        {"yyyy|yy", LocalTime{100, 3, 4, 0, 0, 0}, "0100|00"},
        {"yyyy|yyy|y", LocalTime{7, 3, 4, 0, 0, 0}, "0007|0007|07"},
        {"h hh n nn s ss", friday, "14 14 5 05 6 06"},
        {"hh:mm", friday, "14:05"},                            // m after h is the minute
        {"hh:nn mm", friday, "14:05 03"},                      // the nearest letter before is n
        {"h mmm|h mmmm|h m", friday, "14 Mar|14 March|14 5"},  // month names stay names
        {"h am/pm", friday, "2 pm"},
        {"h AM/PM", morning, "12 AM"},
        {"h a/p", friday, "2 p"},
        {"h ampm", morning, "12 AM"},
        {"h 'a'", friday, "14 a"},           // quoted a does not make a 12-hour clock
        {"hh:nn h a", friday, "14:05 2 a"},  // the first h meets the next h before the a
        {"ddddd", friday, "3/1/24"},
        {"dddddd", friday, "March 1, 2024"},
        {"t|tt", friday, "14:05|14:05:06"},
        {"c", friday, "3/1/24 14:05:06"},
        {"c", LocalTime{2024, 3, 1, 0, 0, 0}, "3/1/24"},
        {"\"quoted dd\" 'and yy'", friday, "quoted dd and yy"},
        {"\"open", friday, "open"},
        {"x%!", friday, "x%!"},
        {"d/m", friday, "1/3"},
        {"abc", friday, "ab3/1/24 14:05:06"},  // c is the date and time
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatDateTime(c.format, c.time, locale), c.expected) << c.format;
}

// The short and the long date format name each other here, so expanding them without a limit would
// never end. The third level writes nothing, which leaves only the brackets of the short format.
TEST(DateFormat, NestedFormatsStopAfterTwoLevels) {
    LocaleSettings locale;
    locale.shortDateFormat = "[dddddd]";
    locale.longDateFormat = "<ddddd>";
    const LocalTime day{2024, 3, 1, 0, 0, 0};
    // the script's format is the first level, the short date format the second
    EXPECT_EQ(FormatDateTime("ddddd", day, locale), "[]");
    // The limit must still let c reach the short date format, which is itself a second level.
    EXPECT_EQ(FormatDateTime("c", day, LocaleSettings{}), "3/1/24");
}

TEST(FileAttributes, ParsesLetters) {
    struct Case {
        const char* letters;
        std::uint32_t mask;
        bool name, size, time, directoriesOnly;
    };
    // A star sets the mask to directories alone, dropping the letters before it, while later
    // letters add to it: "RH*" is 16 and "*R" is 16 + 1. Z or T turns the name off unless F asks
    // for it, and unknown letters are ignored.
    const Case cases[] = {
        {"", 0, true, false, false, false},
        {"rhsda", 1 | 2 | 4 | 16 | 32, true, false, false, false},
        {"RH*", 16, true, false, false, true},
        {"*R", 17, true, false, false, true},
        {"ZT", 0, false, true, true, false},
        {"FZ", 0, true, true, false, false},
        {"T", 0, false, false, true, false},
        {"xq9", 0, true, false, false, false},
    };
    for (const Case& c : cases) {
        const FileSelection s = ParseFileAttributes(c.letters);
        EXPECT_EQ(s.mask, c.mask) << c.letters;
        EXPECT_EQ(s.name, c.name) << c.letters;
        EXPECT_EQ(s.size, c.size) << c.letters;
        EXPECT_EQ(s.time, c.time) << c.letters;
        EXPECT_EQ(s.directoriesOnly, c.directoriesOnly) << c.letters;
    }
}

TEST(FileAttributes, FormatsEntries) {
    // The size needs more than 32 bits, so a narrower type on the way to the text would show up as
    // a wrong number.
    const FileEntry entry{"a.txt", attribute::kArchive, 5000000000ull, {2020, 1, 2, 13, 14, 16}};
    EXPECT_EQ(FormatFileEntry(ParseFileAttributes("FZT"), "dir/", entry, '|'),
              "dir/a.txt|5000000000|1344432584");
    // The parts come out as name, size, time whatever the order of the letters, so "ZF" still
    // begins with the name.
    EXPECT_EQ(FormatFileEntry(ParseFileAttributes("ZF"), "", entry, ';'), "a.txt;5000000000");
    // Attribute letters also filter: D does not match an entry that has only the archive bit, and
    // the result is empty. With no attribute letters, as in "FZT", the entry is let through.
    EXPECT_EQ(FormatFileEntry(ParseFileAttributes("D"), "", entry, '|'), "");
    EXPECT_EQ(FormatFileEntry(ParseFileAttributes("A"), "", entry, '|'), "a.txt");
}

}  // namespace
}  // namespace corvane

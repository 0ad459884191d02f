// The INI engine of the Linux runtime: reading and writing texts in the profile format.
#include "base/ini_text.h"

#include <gtest/gtest.h>

namespace corvane {
namespace {

struct ReadCase {
    const char* text;
    const char* section;
    const char* key;
    std::optional<std::string> expected;
};

TEST(IniText, FindsValues) {
    const ReadCase cases[] = {
        {"[A]\r\nk=v\r\n", "A", "k", "v"},
        {"[A]\nk=v", "a", "K", "v"},                       // names without case, no line end
        {"  [ A ] \r  k  =  v w  \r", "A", "k", "v w"},    // blanks around names and value
        {"[A]\nk=\"quoted \"\n", "A", "k", "quoted "},     // one pair of quotes removed
        {"[A]\nk=\n", "A", "k", ""},                       // empty value exists
        {"[A]\n;k=v\n", "A", "k", std::nullopt},           // comment
        {"[A]\nk\n", "A", "k", std::nullopt},              // no equals sign
        {"[B]\nk=v\n", "A", "k", std::nullopt},            // other section
        {"k=v\n[A]\n", "A", "k", std::nullopt},            // before any section
        {"[A]\nk=1\nk=2\n", "A", "k", "1"},                // first of two
        {"[A]\n[B]\nk=v\n", "A", "k", std::nullopt},       // section ends at the next header
        {"[A]\nx=1\n[A]\nk=2\n", "A", "k", std::nullopt},  // only the first section counts
        {"[A\nk=v\n", "A", "k", std::nullopt},             // no header without its bracket
        {"[A]\nk=a=b\n", "A", "k", "a=b"},
        {"", "A", "k", std::nullopt},
    };
    for (const ReadCase& c : cases)
        EXPECT_EQ(FindIniValue(c.text, c.section, c.key), c.expected) << c.text;
}

struct WriteCase {
    const char* before;
    const char* section;
    const char* key;
    const char* value;
    const char* after;
};

TEST(IniText, WritesValues) {
    const WriteCase cases[] = {
        {"", "A", "k", "v", "[A]\r\nk=v\r\n"},
        {"[A]\r\nk=old\r\n", "a", "K", "new", "[A]\r\nk=new\r\n"},
        {"[A]\r\nx=1\r\n\r\n[B]\r\ny=2\r\n", "A", "k", "v",
         "[A]\r\nx=1\r\nk=v\r\n[B]\r\ny=2\r\n"},               // blank lines go
        {"[A]\nx=1", "A", "k", "v", "[A]\r\nx=1\r\nk=v\r\n"},  // every line ends with CR LF
        {"[A]\r\nx=1\r\n", "B", "k", "", "[A]\r\nx=1\r\n[B]\r\nk=\r\n"},
        {"; note", "B", "k", "v", "; note\r\n[B]\r\nk=v\r\n"},
        {"[A]\r\n; keep\r\nk=1\r\n", "A", "k", "2", "[A]\r\n; keep\r\nk=2\r\n"},
        // lines that would begin with a byte order mark once their blanks are gone
        {"  \xFF\xFEx=1\r\n", "A", "k", "v", "\r\n\xFF\xFEx=1\r\n[A]\r\nk=v\r\n"},
        {"\r\n\xEF\xBB\xBF[B]\r\n", "A", "k", "v", "\r\n\xEF\xBB\xBF[B]\r\n[A]\r\nk=v\r\n"},
    };
    for (const WriteCase& c : cases)
        EXPECT_EQ(SetIniValue(c.before, c.section, c.key, c.value), c.after) << c.before;
}

TEST(IniText, WrittenValuesReadBack) {
    std::string text;
    for (int i = 0; i < 20; ++i) {
        text = SetIniValue(text, "S" + std::to_string(i % 3), "k" + std::to_string(i),
                           "v" + std::to_string(i));
    }
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(FindIniValue(text, "s" + std::to_string(i % 3), "K" + std::to_string(i)),
                  "v" + std::to_string(i));
    }
}

}  // namespace
}  // namespace corvane

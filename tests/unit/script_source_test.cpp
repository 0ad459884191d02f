/*
 * Checks how the bytes of a script source become lines, first on text in memory and then through a
 * real file. The tables pair a source text with the lines SplitScriptSource must give, covering
 * line ends, a leading byte order mark and bytes that aren't UTF-8. Text that holds a zero byte,
 * and a path that can't be read, must end in a runtime_error.
 */
#include "script_source.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace corvane::cvpack {
namespace {

using Lines = std::vector<std::string>;
using namespace std::string_literals;

struct SplitCase {
    std::string text;
    Lines lines;
};

TEST(ScriptSource, SplitsAtEveryKindOfLineEnd) {
    // A carriage return directly before a newline makes one line end with it; in any other order
    // each ends a line. So "a\r\r\nb" has an empty line in the middle, and so has "a\n\rb". A line
    // end at the very end of the text adds no further line.
    const std::vector<SplitCase> cases = {
        {"", {}},
        {"one", {"one"}},
        {"one\n", {"one"}},
        {"one\r\n", {"one"}},
        {"one\r", {"one"}},
        {"one\ntwo", {"one", "two"}},
        {"a\r\nb\rc\nd\r\n", {"a", "b", "c", "d"}},
        {"\n", {""}},
        {"\n\n", {"", ""}},
        {"a\n\nb\n", {"a", "", "b"}},
        {"a\r\r\nb", {"a", "", "b"}},
        {"a\n\rb", {"a", "", "b"}},
        {"a\r\n\r\n", {"a", ""}},
        {" lead\tand trail \n", {" lead\tand trail "}},
    };
    for (const SplitCase& c : cases) {
        EXPECT_EQ(SplitScriptSource(c.text, "s"), c.lines) << '"' << c.text << '"';
    }
}

TEST(ScriptSource, DropsOnlyALeadingByteOrderMark) {
    const std::vector<SplitCase> cases = {
        {"\xEF\xBB\xBFINFO a\n", {"INFO a"}},
        {"\xEF\xBB\xBF", {}},
        {"\xEF\xBB\xBF\xEF\xBB\xBFx", {"\xEF\xBB\xBFx"}},
        {"a\n\xEF\xBB\xBF"
         "b",
         {"a",
          "\xEF\xBB\xBF"
          "b"}},
        {"\xEF\xBBx", {"\xEF\xBBx"}},
        {"\xE9t\xE9\x80\xFF", {"\xE9t\xE9\x80\xFF"}},
    };
    for (const SplitCase& c : cases)
        EXPECT_EQ(SplitScriptSource(c.text, "s"), c.lines);
}

TEST(ScriptSource, RefusesAZeroByteNamingTheLine) {
    // The s suffix keeps the zero byte in the string; a plain literal would be cut there on
    // conversion. A carriage return with its newline counts as one line, and the byte order mark
    // doesn't count at all.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"\0"s, "hello.cvs: line 1 "},
        {"INFO a\r\nIN\0FO\n"s, "hello.cvs: line 2 "},
        {"\xEF\xBB\xBF\n\n\nx\0"s, "hello.cvs: line 4 "},
    };
    for (const auto& [text, start] : cases) {
        try {
            SplitScriptSource(text, "hello.cvs");
            ADD_FAILURE() << "no error for line " << start;
        } catch (const std::runtime_error& error) {
            EXPECT_TRUE(std::string(error.what()).starts_with(start)) << error.what();
        }
    }
}

TEST(ScriptSource, LoadsAFileAndReportsOneThatCannotBeRead) {
    const auto path = std::filesystem::path(testing::TempDir()) / "script_source_test.cvs";
    // The stream is a temporary, so the file is written and closed at the end of this statement,
    // before it is loaded.
    std::ofstream(path, std::ios::binary) << "INFO one\r\nINFO two\r\n";
    EXPECT_EQ(LoadScriptSource(path), (Lines{"INFO one", "INFO two"}));
    std::filesystem::remove(path);
    EXPECT_THROW(LoadScriptSource(path), std::runtime_error);
    EXPECT_THROW(LoadScriptSource(testing::TempDir()), std::runtime_error);
}

}  // namespace
}  // namespace corvane::cvpack

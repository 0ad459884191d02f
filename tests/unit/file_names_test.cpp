#include <gtest/gtest.h>

#include "base/page_text.h"
#include "platform/posix/file_names.h"

namespace corvane {
namespace {

// Each part of a path is converted on its own: a folder that stays in UTF-8 (the page has
// no letter for it) joined with a name in the page still names the file.
TEST(FileNames, ConvertEachPartOfAPath) {
    SetProgramCodePage(kDefaultCodePage);
    struct Case {
        const char* script;
        const char* disk;
    };
    const Case cases[] = {
        {"/tmp/notes.txt", "/tmp/notes.txt"},
        {"/home/\xe4\xb8\xad/caf\xe9.txt", "/home/\xe4\xb8\xad/caf\xc3\xa9.txt"},
        {"Men\xfc/\x80/", "Men\xc3\xbc/\xe2\x82\xac/"},
        {"", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DiskName(c.script), c.disk) << c.script;
        EXPECT_EQ(ScriptName(c.disk), c.script) << c.disk;
    }
}

}  // namespace
}  // namespace corvane

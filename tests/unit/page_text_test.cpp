#include <gtest/gtest.h>

#include "base/page_text.h"

namespace corvane {
namespace {

TEST(PageText, ConvertsBetweenTheProgramsPageAndUtf8) {
    struct Case {
        const char* page;
        const char* utf8;
    };
    const Case cases[] = {
        {"plain", "plain"},
        {"5 \x80 \x97 caf\xe9", "5 \xe2\x82\xac \xe2\x80\x94 caf\xc3\xa9"},
        {"\x84zitat\x93 \x8cuvre \x99", "\xe2\x80\x9ezitat\xe2\x80\x9c \xc5\x92uvre \xe2\x84\xa2"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PageTextAsUtf8(ProgramCodePage(), c.page), c.utf8);
        EXPECT_EQ(Utf8InPage(ProgramCodePage(), c.utf8), c.page);
    }
}

TEST(PageText, WhatThePageCannotHold) {
    // A character outside the page becomes "?"; bytes that are no UTF-8 stay as they are;
    // a byte the page leaves undefined is the control character of its number both ways,
    // so that the bytes of a UTF-8 name ("\xc4\x81" is a with macron) come back whole.
    EXPECT_EQ(Utf8InPage(ProgramCodePage(), "\xe4\xb8\xad x"), "? x");
    EXPECT_EQ(Utf8InPage(ProgramCodePage(), "caf\xe9"), "caf\xe9");
    EXPECT_EQ(PageTextAsUtf8(ProgramCodePage(), "\x81"), "\xc2\x81");
    EXPECT_EQ(Utf8InPage(ProgramCodePage(), "\xc2\x81\xc2\x9d"), "\x81\x9d");
    for (const char* name : {"\xc4\x81", "\xe2\x82\xac", "\xf0\x9f\x98\x80", "\xc3\xa9"})
        EXPECT_EQ(Utf8InPage(ProgramCodePage(), PageTextAsUtf8(ProgramCodePage(), name)), name);
}

// The script's name, the file system's name it stands for, and the name the script gets
// back for that file.
TEST(PageText, FileNamesBetweenScriptAndFileSystem) {
    struct Case {
        int page;
        const char* script;
        const char* disk;
        const char* back;
    };
    const Case cases[] = {
        {1252, "notes.txt", "notes.txt", "notes.txt"},
        // Caf\xe9 \x80 in the page is the UTF-8 name a Linux user sees.
        {1252, "Caf\xe9 \x80.txt", "Caf\xc3\xa9 \xe2\x82\xac.txt", "Caf\xe9 \x80.txt"},
        // A name spelled in UTF-8 already is taken as it stands and comes back in the page.
        {1252, "Caf\xc3\xa9", "Caf\xc3\xa9", "Caf\xe9"},
        // A character the page has no byte for: the name comes back as the file system's.
        {1252, "\xe4\xb8\xad.txt", "\xe4\xb8\xad.txt", "\xe4\xb8\xad.txt"},
        // "\xc3\x83\xc2\xa9" is the page's "\xc3\xa9", which would read as UTF-8 "\xe9".
        {1252, "\xc3\x83\xc2\xa9", "\xc3\x83\xc2\xa9", "\xc3\x83\xc2\xa9"},
        {1251, "\xcf\xf0\xe8\xe2\xe5\xf2", "\xd0\x9f\xd1\x80\xd0\xb8\xd0\xb2\xd0\xb5\xd1\x82",
         "\xcf\xf0\xe8\xe2\xe5\xf2"},
        {1252, "x\x81", "x\xc2\x81", "x\x81"},
    };
    for (const Case& c : cases) {
        const CodePageTable& page = *FindCodePage(c.page);
        EXPECT_EQ(FileNameOnDisk(page, c.script), c.disk) << c.script;
        EXPECT_EQ(FileNameForScript(page, c.disk), c.back) << c.disk;
        EXPECT_EQ(FileNameOnDisk(page, c.back), c.disk) << c.back;
    }
    // A name on disk that is no UTF-8 reaches the script as it is.
    EXPECT_EQ(FileNameForScript(*FindCodePage(1252), "caf\xe9"), "caf\xe9");
}

}  // namespace
}  // namespace corvane

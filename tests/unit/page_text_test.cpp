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

}  // namespace
}  // namespace corvane

/*
 * Splits file dialog filters into pairs of description and patterns, and joins descriptions back
 * into the filter they came from. The tests cover both directions, so that a filter survives the
 * round trip unchanged.
 */
#include <gtest/gtest.h>

#include "base/file_filter.h"
#include "platform/scripted/scripted_answers.h"

namespace corvane {
namespace {

TEST(FileFilter, FileTypesKeepTheirDescriptionsAsWritten) {
    struct Case {
        const char* filter;
        std::vector<FileType> types;
    };
    // A last part without a partner serves as both description and patterns. Leading spaces stay
    // in the description.
    const Case cases[] = {
        {"Text|*.txt|All|*.*", {{"Text", "*.txt"}, {"All", "*.*"}}},
        {" Text files|*.txt", {{" Text files", "*.txt"}}},
        {"x*.txt", {{"x*.txt", "x*.txt"}}},
        {"Text|*.txt|x*.bak", {{"Text", "*.txt"}, {"x*.bak", "x*.bak"}}},
        {"Pictures|*.bmp;*.ico", {{"Pictures", "*.bmp;*.ico"}}},
        {"", {}},
    };
    for (const Case& c : cases) {
        const std::vector<FileType> types = FileTypesOf(c.filter);
        // The sizes must match before the loop indexes both vectors.
        ASSERT_EQ(types.size(), c.types.size()) << c.filter;
        for (std::size_t i = 0; i < types.size(); ++i) {
            EXPECT_EQ(types[i].description, c.types[i].description) << c.filter;
            EXPECT_EQ(types[i].patterns, c.types[i].patterns) << c.filter;
        }
    }
}

TEST(FileFilter, ShownFilterGivesBackTheFilterAsked) {
    const char* filters[] = {"Text|*.txt|All|*.*", "  All|*.*", "x*.txt", "Text|*.txt|x*.bak"};
    for (const char* filter : filters) {
        std::vector<std::string> descriptions;
        for (const FileType& type : FileTypesOf(filter))
            descriptions.push_back(type.description);
        // A lone "x*.txt" must come back once, not doubled into a pair.
        EXPECT_EQ(ShownFilter(descriptions, FilterParts(filter)), filter);
    }
}

}  // namespace
}  // namespace corvane

// The keyword tables: each keyword begins where its entry says, and occurs there first, so
// the whole word selects it whether found by name or by the packed-string rule.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "keywords/command_table.h"
#include "keywords/function_table.h"
#include "keywords/word_catalogue.h"

namespace corvane {
namespace {

void ExpectFirstAtOwnPosition(std::span<const KeywordGroup> groups) {
    for (const KeywordGroup& group : groups) {
        for (const KeywordEntry& entry : group.entries) {
            EXPECT_EQ(FirstPosition(group.packed, entry.keyword), entry.position)
                << entry.keyword << " in " << group.packed;
        }
    }
}

TEST(KeywordTables, EveryKeywordFirstOccursAtItsPosition) {
    ExpectFirstAtOwnPosition(CommandGroups());
    ExpectFirstAtOwnPosition(FunctionGroups());
}

// A word of a table selects what it names only where it occurs in the packed string, and no
// two words may begin at the same place.
TEST(KeywordTables, EveryWordOfTheWordTablesHasAPlaceOfItsOwn) {
    for (const WordList& list : WordLists()) {
        std::set<int> positions;
        for (std::string_view word : list.words) {
            const int position = FirstPosition(list.packed, word);
            EXPECT_GT(position, 0) << word << " in " << list.packed;
            EXPECT_TRUE(positions.insert(position).second) << word << " in " << list.packed;
        }
    }
}

TEST(KeywordTables, SelectByThePackedRule) {
    struct Case {
        const char* word;
        const char* selected;  // empty: nothing
    };
    const Case commands[] = {
        {"dia", "DIALOG"}, {"RU", "RUN"},   {"WINH", "WINHELP"}, {"TITLEUNTIL", "TITLE"},
        {"ENDDE", "END"},  {"BEEPS", ""},   {"P", ""},           {"FI", ""},
        {"PL", "PLAY"},    {"FIL", "FILE"}, {"E", "ELSE"},       {"ELSEIF", ""}};
    std::string scratch;
    for (const Case& c : commands) {
        const KeywordEntry* entry = FindCommand(c.word, scratch);
        EXPECT_EQ(entry != nullptr ? entry->keyword : "", std::string_view(c.selected)) << c.word;
    }
    const Case functions[] = {
        {"c", "CHR"},          {"A", "ASC"},       {"CL", "CLICK"},  {"FILENV", "FILE"},
        {"wina", "WINACTIVE"}, {"VER", "VERINFO"}, {"ASCHR", "ASC"}, {"TR", ""},
        {"HOME", ""},          {"TRI", "TRIM"}};
    for (const Case& c : functions) {
        const KeywordEntry* entry = FindFunction(c.word, scratch);
        EXPECT_EQ(entry != nullptr ? entry->keyword : "", std::string_view(c.selected)) << c.word;
    }
}

}  // namespace
}  // namespace corvane

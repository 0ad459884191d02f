// The script reference keeps step with the keyword tables: every command, every function and
// every word of the word tables has its entry in docs/reference, and every entry that is a
// heading shows an example. docs/reference/README.md describes how an entry is recognised.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "keywords/command_table.h"
#include "keywords/function_table.h"
#include "keywords/word_catalogue.h"

namespace corvane {
namespace {

struct Heading {
    std::string file;
    int line;
    int level;
    std::vector<std::string> codeSpans;
    bool hasExample = false;  // a case block lies in its section
};

// One line of a table: its first cell's code spans.
struct Row {
    std::vector<std::string> codeSpans;
};

struct Section {
    std::size_t heading;  // index into Reference::headings
    std::vector<std::size_t> subheadings;
    std::vector<Row> rows;
};

struct Reference {
    std::vector<Heading> headings;
    std::vector<Section> sections;  // one per heading
};

std::vector<std::string> CodeSpans(std::string_view text) {
    std::vector<std::string> spans;
    for (std::size_t open = text.find('`'); open != std::string_view::npos;) {
        const std::size_t close = text.find('`', open + 1);
        if (close == std::string_view::npos) break;
        spans.emplace_back(text.substr(open + 1, close - open - 1));
        open = text.find('`', close + 1);
    }
    return spans;
}

bool IsWordCharacter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

// The span begins with the name, and no letter or digit follows it.
bool BeginsWith(std::string_view span, std::string_view name) {
    return span.substr(0, name.size()) == name &&
           (span.size() == name.size() || !IsWordCharacter(span[name.size()]));
}

// The span holds the word on its own, not as a part of a longer word.
bool HoldsWord(std::string_view span, std::string_view word) {
    for (std::size_t at = span.find(word); at != std::string_view::npos;
         at = span.find(word, at + 1)) {
        const bool before = at == 0 || !IsWordCharacter(span[at - 1]);
        const std::size_t end = at + word.size();
        if (before && (end == span.size() || !IsWordCharacter(span[end]))) return true;
    }
    return false;
}

void ReadPage(const std::filesystem::path& path, Reference& reference) {
    std::ifstream in(path);
    std::string line;
    std::vector<std::size_t> open;  // the sections that the current line belongs to
    bool inBlock = false;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        if (line.starts_with("```")) {
            if (!inBlock && line.starts_with("```case")) {
                for (std::size_t section : open)
                    reference.headings[section].hasExample = true;
            }
            inBlock = !inBlock;
            continue;
        }
        if (inBlock) continue;
        if (line.starts_with("#")) {
            const auto level = static_cast<int>(line.find_first_not_of('#'));
            while (!open.empty() && reference.headings[open.back()].level >= level)
                open.pop_back();
            const std::size_t index = reference.headings.size();
            reference.headings.push_back(
                {path.filename().string(), number, level, CodeSpans(line), false});
            reference.sections.push_back({index, {}, {}});
            for (std::size_t section : open)
                reference.sections[section].subheadings.push_back(index);
            open.push_back(index);
        } else if (line.starts_with("|")) {
            const std::size_t end = line.find('|', 1);
            Row row{CodeSpans(std::string_view(line).substr(1, end - 1))};
            for (std::size_t section : open)
                reference.sections[section].rows.push_back(row);
        }
    }
}

const Reference& TheReference() {
    static const Reference reference = [] {
        Reference read;
        std::vector<std::filesystem::path> pages;
        for (const auto& entry : std::filesystem::directory_iterator(CORVANE_REFERENCE_DIR)) {
            if (entry.path().extension() == ".md") pages.push_back(entry.path());
        }
        std::sort(pages.begin(), pages.end());
        for (const auto& page : pages)
            ReadPage(page, read);
        return read;
    }();
    return reference;
}

// The headings one of whose code spans begins with the name.
std::vector<std::size_t> HeadingsNaming(std::string_view name) {
    std::vector<std::size_t> found;
    const Reference& reference = TheReference();
    for (std::size_t i = 0; i < reference.headings.size(); ++i) {
        const auto& spans = reference.headings[i].codeSpans;
        if (std::any_of(spans.begin(), spans.end(),
                        [&](const std::string& span) { return BeginsWith(span, name); }))
            found.push_back(i);
    }
    return found;
}

// Describes what is missing for an entry found by its headings, or nothing.
std::string CheckHeadingEntry(std::string_view name, const std::vector<std::size_t>& headings) {
    if (headings.empty()) return "no heading names `" + std::string(name) + "`\n";
    for (std::size_t index : headings) {
        if (TheReference().headings[index].hasExample) return "";
    }
    const Heading& first = TheReference().headings[headings.front()];
    return first.file + ":" + std::to_string(first.line) + ": `" + std::string(name) +
           "` shows no case example\n";
}

TEST(Reference, EveryCommandHasAnEntryWithAnExample) {
    std::string missing;
    for (const KeywordGroup& group : CommandGroups()) {
        for (const KeywordEntry& entry : group.entries)
            missing += CheckHeadingEntry(entry.keyword, HeadingsNaming(entry.keyword));
    }
    EXPECT_EQ(missing, "");
}

TEST(Reference, EveryFunctionHasAnEntryWithAnExample) {
    std::string missing;
    for (const KeywordGroup& group : FunctionGroups()) {
        for (const KeywordEntry& entry : group.entries) {
            const std::string call = "@" + std::string(entry.keyword) + "(";
            std::vector<std::size_t> headings;
            const Reference& reference = TheReference();
            for (std::size_t i = 0; i < reference.headings.size(); ++i) {
                for (const std::string& span : reference.headings[i].codeSpans) {
                    if (span.starts_with(call)) headings.push_back(i);
                }
            }
            missing += CheckHeadingEntry(call, headings);
        }
    }
    EXPECT_EQ(missing, "");
}

// A word of a table is documented in a section of its owner: by a heading that holds it
// (which then shows an example), or by a table row whose first cell names it.
TEST(Reference, EveryWordOfTheWordTablesHasAnEntryInItsOwnersSection) {
    const Reference& reference = TheReference();
    std::string missing;
    for (const WordList& list : WordLists()) {
        const std::vector<std::size_t> owners = HeadingsNaming(list.owner);
        if (owners.empty()) {
            missing += "no heading names `" + std::string(list.owner) + "`\n";
            continue;
        }
        for (std::string_view word : list.words) {
            std::vector<std::size_t> headings;
            bool inRow = false;
            for (std::size_t owner : owners) {
                const Section& section = reference.sections[owner];
                for (std::size_t sub : section.subheadings) {
                    const auto& spans = reference.headings[sub].codeSpans;
                    if (std::any_of(spans.begin(), spans.end(),
                                    [&](const std::string& span) { return HoldsWord(span, word); }))
                        headings.push_back(sub);
                }
                for (const Row& row : section.rows) {
                    inRow = inRow || std::any_of(row.codeSpans.begin(), row.codeSpans.end(),
                                                 [&](const std::string& span) {
                                                     return BeginsWith(span, word);
                                                 });
                }
            }
            const std::string name = std::string(list.owner) + " " + std::string(word);
            if (inRow) continue;
            if (headings.empty()) {
                missing += "`" + name + "`: no heading or table row names `" + std::string(word) +
                           "` in a section of `" + std::string(list.owner) + "`\n";
            } else {
                missing += CheckHeadingEntry(name, headings);
            }
        }
    }
    EXPECT_EQ(missing, "");
}

}  // namespace
}  // namespace corvane

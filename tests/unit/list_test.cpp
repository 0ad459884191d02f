// Script lists: sorted order, duplicates and the merge of collected additions; FILELIST
// over a directory tree with a loop in it.
#include "lists/script_list.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "interp/interpreter.h"
#include "keywords/language.h"
#include "support/recording_ports.h"

namespace corvane {
namespace {

// Checks that a sorted ScriptList stays ordered and free of duplicates while additions wait to be
// merged, that positions are refused where they make no sense, and that FILELIST copes with a
// directory loop. Items reads a list through Count and ItemAt, so it also sees additions not yet
// merged. The last test runs a script against a made-up directory tree.
std::vector<std::string> Items(ScriptList& list) {
    std::vector<std::string> items;
    for (std::int32_t i = 0; i < list.Count(); ++i)
        items.push_back(list.ItemAt(i));
    return items;
}

TEST(ScriptList, SortedOrderIgnoresCaseAndDropsDuplicates) {
    ScriptList list(true);
    for (const char* text : {"b", "a", "B", "", "A", "ab", "_", "Z", "aB", "a"})
        list.Add(text);
    // The first spelling wins, so B, A and aB are dropped. The underscore (95) comes after Z (90)
    // but would come before a small z (122), so letters compare as capitals.
    EXPECT_EQ(Items(list), (std::vector<std::string>{"", "a", "ab", "b", "Z", "_"}));
}

TEST(ScriptList, AdditionsBetweenReadsMergeIntoPlace) {
    ScriptList list(true);
    list.Add("m");
    list.Add("c");
    // This read merges m and c, so the next four additions meet both merged and pending items.
    EXPECT_EQ(list.ItemAt(0), "c");
    list.Add("x");
    list.Add("C");  // duplicate of an item already merged
    list.Add("a");
    list.Add("X");  // duplicate of a pending item
    // Count must leave out the duplicates C and X although no item has been read since they were
    // added.
    EXPECT_EQ(list.Count(), 4);
    EXPECT_EQ(Items(list), (std::vector<std::string>{"a", "c", "m", "x"}));
    list.RemoveAt(1);
    list.Add("b");
    EXPECT_EQ(Items(list), (std::vector<std::string>{"a", "b", "m", "x"}));
}

TEST(ScriptList, ManyShuffledAdditionsEndSortedAndUnique) {
    std::vector<std::string> texts;
    for (int i = 0; i < 5000; ++i)
        texts.push_back("item" + std::to_string(i % 4000));
    std::shuffle(texts.begin(), texts.end(), std::mt19937(7));
    ScriptList list(true);
    for (std::size_t i = 0; i < texts.size(); ++i) {
        list.Add(texts[i]);
        // The last merge here is at index 4985, which leaves 14 additions pending for Items to
        // bring in.
        if (i % 997 == 0) list.ItemAt(0);  // merges now and then
    }
    std::vector<std::string> expected = texts;
    std::sort(expected.begin(), expected.end(), TextLessIgnoringCase{});
    // std::unique compares exactly, which suffices because no two texts differ only in case.
    expected.erase(std::unique(expected.begin(), expected.end()), expected.end());
    EXPECT_EQ(Items(list), expected);
}

TEST(ScriptList, SortedListRefusesPositions) {
    ScriptList list(true);
    list.Add("a");
    // Placing an item by position could break the sorted order.
    EXPECT_THROW(list.ReplaceAt(0, "b"), UnexpectedError);
    EXPECT_THROW(list.InsertAt(0, "b"), UnexpectedError);
}

TEST(ScriptList, InsertOutsideTheListIsRefused) {
    ScriptList list(false);
    list.Add("a");
    EXPECT_THROW(list.InsertAt(2, "b"), UnexpectedError);
    EXPECT_THROW(list.InsertAt(-1, "b"), UnexpectedError);
    // An index equal to the count is the highest allowed and appends.
    list.InsertAt(1, "b");
    EXPECT_EQ(Items(list), (std::vector<std::string>{"a", "b"}));
}

}  // namespace
}  // namespace corvane

namespace corvane {
namespace {

// A directory tree in which top/a/again is top/a itself (a directory mounted below itself):
// same volume and index.
class TreeWithALoop : public PosixFileSystem {
public:
    std::vector<FileEntry> Search(const std::string& pattern, std::uint32_t) override {
        const std::string directory = pattern.substr(0, pattern.rfind('/') + 1);
        constexpr std::uint32_t kDirectory = attribute::kDirectory;
        if (directory == "top/") return {{"a", kDirectory, 0, {}, 7, 2}};
        if (directory == "top/a/")
            return {{"b", kDirectory, 0, {}, 7, 3}, {"again", kDirectory, 0, {}, 7, 2}};
        if (directory == "top/a/b/") return {{"file", 0, 5, {}, 7, 4}};
        return {};
    }
};

TEST(FileList, GoesThroughNoDirectoryTwice) {
    testing::RecordingPorts recording;
    TreeWithALoop tree;
    Ports ports = recording.Wire(tree, recording.clock);
    Interpreter in(ports, ScriptLanguage());
    in.ScriptLines = {"LIST 1, CREATE", "LIST 1, FILELIST, top, *",
                      "INFO @COUNT(1) [@NEXT(1)] [@NEXT(1)] [@NEXT(1)]"};
    in.StartScript();
    // The order is that of the search, b before again, and the file in top/a/b is not in the list.
    EXPECT_EQ(recording.boxes,
              std::vector<std::string>{"Corvane|3 [top/a] [top/a/b] [top/a/again]|64"});
}

}  // namespace
}  // namespace corvane

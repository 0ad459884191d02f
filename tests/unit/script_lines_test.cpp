// The block ends of a whole script, found in one pass, against the skip's own search from
// each line.
#include "interp/script_lines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace corvane {
namespace {

// Every script of up to six lines made of these, among them lines that run as one block
// word and are counted as another by a skip.
const std::vector<std::string> kLineKinds = {"IF %A", "ELSE", "END", "INFO a", "EN", " else x"};

void ExpectSameEnds(const std::vector<std::string>& script) {
    const BlockEnds ends = FindAllBlockEnds(script);
    ASSERT_EQ(ends.ofIf.size(), script.size());
    ASSERT_EQ(ends.ofElse.size(), script.size());
    for (std::size_t i = 0; i < script.size(); ++i) {
        std::string shown;
        for (const std::string& line : script)
            shown += "\n  " + line;
        EXPECT_EQ(ends.ofIf[i], FindBlockEnd(script, i, true)) << "IF at " << i << shown;
        EXPECT_EQ(ends.ofElse[i], FindBlockEnd(script, i, false)) << "ELSE at " << i << shown;
    }
}

TEST(ScriptLines, AllBlockEndsAreTheSkipsEnds) {
    std::vector<std::string> script;
    const auto extend = [&](auto& self, std::size_t length) -> void {
        ExpectSameEnds(script);
        if (length == 6) return;
        for (const std::string& kind : kLineKinds) {
            script.push_back(kind);
            self(self, length + 1);
            script.pop_back();
        }
    };
    extend(extend, 0);
}

TEST(ScriptLines, DeeplyNestedBlockEnds) {
    constexpr std::size_t kDepth = 100000;
    std::vector<std::string> script(kDepth, "IF %A");
    script.push_back("ELSE");
    script.insert(script.end(), kDepth - 1, "END");
    const BlockEnds ends = FindAllBlockEnds(script);
    EXPECT_EQ(ends.ofIf[kDepth - 1], kDepth);    // the innermost IF ends at the ELSE
    EXPECT_EQ(ends.ofElse[kDepth], kDepth + 1);  // which ends at the first END
    EXPECT_EQ(ends.ofIf[1], 2 * kDepth - 1);     // the second IF at the last END
    EXPECT_EQ(ends.ofIf[0], std::nullopt);       // and the outermost has none
}

}  // namespace
}  // namespace corvane

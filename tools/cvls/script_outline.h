#pragma once
// Where a script's names stand: its labels, the GOTO and GOSUB lines that name them, and
// the blocks and loops that an editor folds. Read by the checker's own line rules.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace corvane::cvls {

// A name at its place: the 0-based line, and its bytes in the line.
struct NamePlace {
    std::size_t line = 0;
    std::size_t start = 0;
    std::size_t end = 0;
};

struct LabelUse {
    NamePlace place;
    std::string key;        // the label it names, as labels compare; empty when computed
    bool computed = false;  // named by a variable or a call: known only when the line runs
};

struct FoldedLines {
    std::size_t first;
    std::size_t last;
};

class ScriptOutline {
public:
    explicit ScriptOutline(const std::vector<std::string>& lines);

    // The name of a label as labels compare: its significant characters in upper case.
    static std::string LabelKey(std::string_view name);

    // Label lines (the name behind the ":"), in order; a name may stand twice.
    const std::vector<NamePlace>& Labels() const { return labels_; }
    const std::vector<LabelUse>& Uses() const { return uses_; }
    // The key of the label at a label line.
    std::string KeyOf(const NamePlace& label) const;
    // The first label of that key.
    std::optional<NamePlace> Definition(const std::string& key) const;
    // The label named at a place (on a label line or in a GOTO or GOSUB), if any.
    std::optional<std::string> LabelAt(std::size_t line, std::size_t byte) const;

    std::vector<FoldedLines> Folds() const;

private:
    const std::vector<std::string>& lines_;
    std::vector<NamePlace> labels_;
    std::vector<LabelUse> uses_;
};

}  // namespace corvane::cvls

/*
 * Scans the script once on construction and records the label lines and the GOTO and GOSUB
 * arguments, from which the lookups answer. Names are compared through LabelKey throughout, so a
 * label and its uses match in spite of differences that do not count. Folds reads the lines again,
 * as blocks and loops are not recorded. The lines are held by reference and must outlive the
 * outline unchanged.
 */
#include "script_outline.h"

#include "base/text.h"
#include "check/line_scan.h"
#include "interp/script_lines.h"
#include "keywords/command_table.h"

namespace corvane::cvls {
namespace {

// Also hands the word back to the caller, which needs word.end to know where the arguments begin.
std::string_view CommandOfLine(std::string_view line, LineWord& word) {
    word = FindLineWord(line);
    if (word.kind != LineWord::Kind::Command) return {};
    std::string scratch;
    const KeywordEntry* command =
        FindCommand(line.substr(word.start, word.end - word.start), scratch);
    return command == nullptr ? std::string_view() : command->keyword;
}

}  // namespace

std::string ScriptOutline::LabelKey(std::string_view name) {
    std::string key(name.substr(0, kLabelSignificant));
    UpperCase(key);
    return key;
}

ScriptOutline::ScriptOutline(const std::vector<std::string>& lines) : lines_(lines) {
    // The scanner reports findings as it goes, but only the argument's place is wanted here, so
    // they are dropped.
    std::vector<check::Finding> ignored;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string_view line = lines[i];
        if (IsLabelLine(line)) {
            labels_.push_back({i, 1, line.size()});
            continue;
        }
        LineWord word;
        const std::string_view command = CommandOfLine(line, word);
        if (command != "GOTO" && command != "GOSUB") continue;
        check::LineScanner scanner(line, word.end, i, false, ignored);
        const check::ScannedArgument label = scanner.NextArg();
        LabelUse use;
        use.place = {i, label.start, label.stop};
        // A computed use is recorded too, with an empty key, because renaming has to know that it
        // exists.
        use.computed = !label.constant;
        if (label.constant) {
            use.key = LabelKey(label.text);
            // The name as written: without the blanks around it.
            std::size_t end = label.stop;
            // If the argument "done" runs from byte 5 to 11 with two blanks behind it, end comes
            // back to 9, so a rename leaves the blanks alone.
            while (end > label.start && line[end - 1] == ' ')
                --end;
            use.place.end = end;
        }
        uses_.push_back(use);
    }
}

std::string ScriptOutline::KeyOf(const NamePlace& label) const {
    return LabelKey(std::string_view(lines_[label.line]).substr(1));
}

std::optional<NamePlace> ScriptOutline::Definition(const std::string& key) const {
    for (const NamePlace& label : labels_) {
        if (KeyOf(label) == key) return label;
    }
    return std::nullopt;
}

// On a label line any byte will do. In a jump, the end is included so that a cursor right behind
// the last character still counts.
std::optional<std::string> ScriptOutline::LabelAt(std::size_t line, std::size_t byte) const {
    for (const NamePlace& label : labels_) {
        if (label.line == line) return KeyOf(label);
    }
    for (const LabelUse& use : uses_) {
        if (use.place.line == line && !use.computed && byte >= use.place.start &&
            byte <= use.place.end)
            return use.key;
    }
    return std::nullopt;
}

// IF to its END (or ELSE), ELSE to its END, REPEAT to its UNTIL, and a label to the EXIT
// that returns from it, else to the line before the next label.
std::vector<FoldedLines> ScriptOutline::Folds() const {
    std::vector<FoldedLines> folds;
    const BlockEnds ends = FindAllBlockEnds(lines_);
    std::vector<std::size_t> repeats;
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        LineWord word;
        const std::string_view command = CommandOfLine(lines_[i], word);
        std::optional<std::size_t> end;
        if (command == "IF") end = ends.ofIf[i];
        if (command == "ELSE") end = ends.ofElse[i];
        if (end && *end > i + 1) folds.push_back({i, *end - 1});
        if (command == "REPEAT") repeats.push_back(i);
        // The stack pairs an UNTIL with the nearest open REPEAT, so nested loops fold separately.
        // An UNTIL without a REPEAT is passed over.
        if (command == "UNTIL" && !repeats.empty()) {
            if (i > repeats.back()) folds.push_back({repeats.back(), i});
            repeats.pop_back();
        }
    }
    for (std::size_t n = 0; n < labels_.size(); ++n) {
        const std::size_t first = labels_[n].line;
        std::size_t last = n + 1 < labels_.size() ? labels_[n + 1].line - 1 : lines_.size() - 1;
        for (std::size_t line = first + 1; line < last; ++line) {
            LineWord word;
            if (CommandOfLine(lines_[line], word) == "EXIT") {
                last = line;
                break;
            }
        }
        // Blank lines at the end stay outside the fold, and a label with nothing behind it gets
        // none.
        while (last > first && lines_[last].find_first_not_of(' ') == std::string::npos)
            --last;
        if (last > first) folds.push_back({first, last});
    }
    return folds;
}

}  // namespace corvane::cvls

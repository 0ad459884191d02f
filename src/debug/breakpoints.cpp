/*
 * Finds the lines where breakpoints can stop, reads hit conditions, and keeps the breakpoints with
 * a flag byte per line. Label breakpoints are resolved to the next running line behind the label.
 * Line and label breakpoints lie in separate lists, and Replace rebuilds the flags from both.
 */
#include "debug/breakpoints.h"

#include <charconv>

#include "base/text.h"
#include "interp/script_lines.h"

namespace corvane {

// The line at index itself counts, so a line that already runs is returned unchanged; the result
// is empty when only comments and lines without a word remain.
std::optional<std::size_t> NextRunningLine(const LineBlock& lines, std::size_t index) {
    for (; index < lines.size(); ++index) {
        const std::string_view line = lines[index];
        const LineWord word = FindLineWord(line);
        if (word.kind == LineWord::Kind::Nothing) continue;
        if (EqualsIgnoringCase(line.substr(word.start, word.end - word.start), "REM")) continue;
        return index;
    }
    return std::nullopt;
}

std::optional<std::size_t> LabelBreakLine(const LineBlock& lines, std::string_view label) {
    if (!label.empty() && label.front() == ':') label.remove_prefix(1);
    label = label.substr(0, kLabelSignificant);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string_view line = lines[i];
        if (!IsLabelLine(line)) continue;
        // The first matching label decides, even when no running line follows it and the result is
        // empty.
        if (EqualsIgnoringCase(line.substr(1, kLabelSignificant), label))
            return NextRunningLine(lines, i + 1);
    }
    return std::nullopt;
}

bool HitCount::Stops(std::int64_t hits) const {
    switch (kind) {
        case Kind::AtLeast:
            return hits >= count;
        case Kind::Above:
            return hits > count;
        case Kind::Exactly:
            return hits == count;
        case Kind::Every:
            // count must not be 0 here; ReadHitCount refuses "%0" for that reason. With 3 it stops
            // at hits 3, 6 and 9.
            return hits % count == 0;
    }
    return true;
}

std::optional<HitCount> ReadHitCount(std::string_view text) {
    text = TrimControls(text);
    HitCount hit;
    struct Prefix {
        std::string_view text;
        HitCount::Kind kind;
    };
    // Longer prefixes stand before their own beginnings: with ">" first, ">=10" would leave "=10",
    // which is no number.
    static constexpr Prefix kPrefixes[] = {
        {">=", HitCount::Kind::AtLeast}, {"==", HitCount::Kind::Exactly},
        {">", HitCount::Kind::Above},    {"=", HitCount::Kind::Exactly},
        {"%", HitCount::Kind::Every},
    };
    for (const Prefix& prefix : kPrefixes) {
        if (text.substr(0, prefix.text.size()) == prefix.text) {
            hit.kind = prefix.kind;
            text = TrimControls(text.substr(prefix.text.size()));
            break;
        }
    }
    const auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), hit.count);
    // The number has to fill the rest of the text, so "5x" is refused, as is a number too large
    // for count.
    if (text.empty() || error != std::errc{} || stop != text.data() + text.size())
        return std::nullopt;
    if (hit.count < 0 || (hit.kind == HitCount::Kind::Every && hit.count == 0)) return std::nullopt;
    return hit;
}

void Breakpoints::Replace(std::uint8_t kind, std::vector<Breakpoint> breakpoints) {
    Of(kind) = std::move(breakpoints);
    SetFlags();
}

// Starts from zero and goes through both lists, since a line may carry both bits and clearing one
// kind alone could leave stale flags. Each breakpoint's line has to be an index within flags_.
void Breakpoints::SetFlags() {
    std::fill(flags_.begin(), flags_.end(), 0);
    for (const Breakpoint& breakpoint : lines_)
        flags_[breakpoint.line] |= kLine;
    for (const Breakpoint& breakpoint : labels_)
        flags_[breakpoint.line] |= kLabel;
}

// The pointers lead into the stored lists, so changes made through them last, but Replace makes
// those of its kind invalid.
std::vector<Breakpoint*> Breakpoints::At(std::size_t line) {
    std::vector<Breakpoint*> found;
    for (Breakpoint& breakpoint : lines_)
        if (breakpoint.line == line) found.push_back(&breakpoint);
    for (Breakpoint& breakpoint : labels_)
        if (breakpoint.line == line) found.push_back(&breakpoint);
    return found;
}

}  // namespace corvane

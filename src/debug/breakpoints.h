#pragma once
// The breakpoints of a debugging session: on lines, on labels, with a condition, a hit
// count or a message to log. Each script line has a flag, so that the line loop asks one
// byte whether a line has any.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/line_block.h"

namespace corvane {

// The first line from index on that runs (not empty, a label or a REM); none at the end.
std::optional<std::size_t> NextRunningLine(const LineBlock& lines, std::size_t index);
// The line a label's breakpoint stops on: the first one that runs behind the label.
std::optional<std::size_t> LabelBreakLine(const LineBlock& lines, std::string_view label);

// When a breakpoint stops, given how often its line has been reached: "5" or ">=5" from the
// fifth time on, ">5" after it, "=5" or "==5" only the fifth time, "%5" every fifth time.
// Nothing when the text is none of these.
struct HitCount {
    enum class Kind { AtLeast, Above, Exactly, Every };
    Kind kind = Kind::AtLeast;
    std::int64_t count = 0;
    bool Stops(std::int64_t hits) const;
};
std::optional<HitCount> ReadHitCount(std::string_view text);

struct Breakpoint {
    int id = 0;
    std::size_t line = 0;   // the index of the line it stops on
    std::string condition;  // read as IF reads its condition; empty: always
    std::optional<HitCount> hitCount;
    std::string logMessage;  // a logpoint's message; empty: it stops
    std::int64_t hits = 0;
};

class Breakpoints {
public:
    // The flag bits of a line.
    static constexpr std::uint8_t kLine = 1, kLabel = 2;

    explicit Breakpoints(std::size_t lineCount) : flags_(lineCount, 0) {}
    std::uint8_t Flags(std::size_t line) const { return flags_[line]; }
    // Replaces the breakpoints of one kind (kLine or kLabel).
    void Replace(std::uint8_t kind, std::vector<Breakpoint> breakpoints);
    // Those of a line, of both kinds.
    std::vector<Breakpoint*> At(std::size_t line);
    int NextId() { return ++lastId_; }

private:
    std::vector<Breakpoint>& Of(std::uint8_t kind) { return kind == kLine ? lines_ : labels_; }
    void SetFlags();

    std::vector<std::uint8_t> flags_;
    std::vector<Breakpoint> lines_, labels_;
    int lastId_ = 0;
};

}  // namespace corvane

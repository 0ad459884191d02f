// Control flow: labels with GOTO, GOSUB and EXIT, IF/ELSE/END blocks and REPEAT/UNTIL loops.
// Every jump sets CurrentLine to a line that then counts as just run.
#include <algorithm>

#include "interp/commands.h"
#include "interp/interpreter.h"
#include "interp/script_lines.h"

namespace corvane {
namespace {

// Moves CurrentLine forward to the line that closes the block opened at it: the matching
// END, or with elseCloses also the ELSE of the same depth. Error 9 when there is none.
void SkipBlock(Interpreter& in, bool elseCloses) {
    const std::optional<std::size_t> end =
        FindBlockEnd(in.ScriptLines, static_cast<std::size_t>(in.CurrentLine), elseCloses);
    if (end) {
        in.CurrentLine = static_cast<std::int32_t>(*end);
        return;
    }
    in.Fail(RunErrorCode::BlockNotClosed,
            elseCloses ? "no ELSE or END closes this IF" : "no END closes this ELSE");
}

bool ConditionHolds(Interpreter& in) {
    return !TrimControls(in.NextArgView()).empty();
}

// A condition whose expansion failed moves nothing, so the error is reported at its own line.
bool ConditionFailed(const Interpreter& in) {
    return in.RunError != 0;
}

}  // namespace

void Interpreter::BuildLabelIndex() {
    for (std::size_t i = 0; i < ScriptLines.size(); ++i) {
        const std::string& line = ScriptLines[i];
        if (!IsLabelLine(line)) continue;
        std::string name = line.substr(1, kLabelSignificant);
        UpperCase(name);
        labels_.emplace_back(std::move(name), static_cast<std::int32_t>(i));
    }
    // A stable sort keeps the first of several labels of one name in front.
    std::stable_sort(labels_.begin(), labels_.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    labelsBuilt_ = true;
}

int Interpreter::FindLabel(std::string_view name) {
    if (!labelsBuilt_) BuildLabelIndex();
    std::string key(name.substr(0, kLabelSignificant));
    UpperCase(key);
    const auto found =
        std::lower_bound(labels_.begin(), labels_.end(), key,
                         [](const auto& entry, const std::string& k) { return entry.first < k; });
    return (found != labels_.end() && found->first == key) ? found->second : -1;
}

void Interpreter::JumpToLabel() {
    const std::string label = RequireArg();
    if (RunError != 0) return;
    const int target = FindLabel(label);
    if (target < 0) {
        Fail(RunErrorCode::LabelNotFound, [&] { return "no label " + Quoted(":" + label); });
        return;
    }
    CurrentLine = target;
}

void CommandGoto(Interpreter& in) {
    in.JumpToLabel();
}

void CommandGosub(Interpreter& in) {
    ++in.GosubDepth;
    if (in.GosubDepth > kMaxNestedBlocks) {
        in.Fail(RunErrorCode::NestedTooDeeply,
                "more than 7 nested GOSUBs; a GOTO out of a subroutine leaves it open");
        return;
    }
    in.GosubStack[static_cast<std::size_t>(in.GosubDepth - 1)] = {in.CurrentLine, in.RepeatDepth};
    in.JumpToLabel();
    if (in.Trace.On() && in.RunError == 0) in.Trace.Gosub(in.CurrentLine + 1, in.GosubDepth);
}

void CommandExit(Interpreter& in) {
    if (in.GosubDepth == 0) {
        in.StopFlag = true;
        return;
    }
    const GosubEntry& caller = in.GosubStack[static_cast<std::size_t>(in.GosubDepth - 1)];
    --in.GosubDepth;
    in.CurrentLine = caller.line;
    in.RepeatDepth = caller.repeatDepth;
    if (in.Trace.On()) in.Trace.Return(in.CurrentLine + 1, in.GosubDepth);
}

void CommandIf(Interpreter& in) {
    if (!ConditionHolds(in) && !ConditionFailed(in)) SkipBlock(in, true);
}

void CommandElse(Interpreter& in) {
    SkipBlock(in, false);
}

void CommandRepeat(Interpreter& in) {
    ++in.RepeatDepth;
    if (in.RepeatDepth > kMaxNestedBlocks) {
        in.Fail(RunErrorCode::NestedTooDeeply,
                "more than 7 open REPEATs; a GOTO out of a loop leaves it open");
        return;
    }
    in.RepeatStack[static_cast<std::size_t>(in.RepeatDepth - 1)] = in.CurrentLine;
}

void CommandUntil(Interpreter& in) {
    if (in.RepeatDepth == 0) {
        in.Fail(RunErrorCode::UntilWithoutRepeat, "no REPEAT is open");
        return;
    }
    if (ConditionHolds(in)) {
        --in.RepeatDepth;
    } else if (!ConditionFailed(in)) {
        in.CurrentLine = in.RepeatStack[static_cast<std::size_t>(in.RepeatDepth - 1)];
    }
}

}  // namespace corvane

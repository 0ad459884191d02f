// Control flow: labels with GOTO, GOSUB and EXIT, IF/ELSE/END blocks and REPEAT/UNTIL loops.
// Every jump sets CurrentLine to a line that then counts as just run.
#include <algorithm>

#include "interp/commands.h"
#include "interp/interpreter.h"
#include "interp/scan_check.h"
#include "interp/script_lines.h"

namespace corvane {
namespace {

bool ConditionHolds(Interpreter& in) {
    const int test = in.TestOnTemplate();
    if (test != kTestNeedsCall && !in.CheckingScans()) return test == 1;
    const bool holds = !TrimControls(in.NextArgView()).empty();
    if (test != kTestNeedsCall)
        in.CompareShortcut("the test of the condition", holds == (test == 1));
    return holds;
}

// A condition whose expansion failed moves nothing, so the error is reported at its own line.
bool ConditionFailed(const Interpreter& in) {
    return in.Failed();
}

}  // namespace

void Interpreter::BuildLabelIndex() {
    for (std::size_t i = 0; i < ScriptLines.size(); ++i) {
        const std::string_view line = ScriptLines[i];
        if (!IsLabelLine(line)) continue;
        std::string name(line.substr(1, kLabelSignificant));
        UpperCase(name);
        labels_.try_emplace(std::move(name), static_cast<std::int32_t>(i));  // the first wins
    }
    labelsBuilt_ = true;
}

int Interpreter::FindLabel(std::string_view name) {
    if (!labelsBuilt_) BuildLabelIndex();
    UpperCaseInto(name.substr(0, kLabelSignificant), keywordScratch_);
    const auto found = labels_.find(keywordScratch_);
    return found != labels_.end() ? found->second : -1;
}

// The line whose template is being read, when the line loop runs it: the record where its
// jump target is remembered.
LineDispatch* Interpreter::JumpingLine() {
    const auto index = static_cast<std::size_t>(CurrentLine);
    const bool current = onTemplate_ && index < dispatch_.size() && scanLine_ == dispatch_[index];
    return current ? scanLine_ : nullptr;
}

// A label that is written as a constant leads to the same line every time: that line is
// remembered. Other labels are looked for at every jump.
LineDispatch* Interpreter::JumpToLabel() {
    LineDispatch* line = JumpingLine();
    if (line != nullptr && line->target != LineDispatch::kNoTarget && check_ == nullptr) {
        CurrentLine = line->target;
        return line;
    }
    const bool constant = line != nullptr && Template().ConstantArgument(cursor_);
    const std::string label = RequireArg();
    if (Failed()) return nullptr;
    const int target = FindLabel(label);
    if (target < 0) {
        Fail(RunErrorCode::LabelNotFound, [&] { return "no label " + Quoted(":" + label); });
        return nullptr;
    }
    CurrentLine = target;
    if (!constant) return nullptr;
    if (check_ != nullptr) check_->CompareTarget("the label's line", line->target, target);
    line->target = target;
    return line;
}

// Moves CurrentLine forward to the line that closes the block opened at it: the matching
// END, or with elseCloses also the ELSE of the same depth; error 9 when there is none. The
// line found is remembered: the lines between never change.
void Interpreter::SkipBlock(bool elseCloses) {
    const auto index = static_cast<std::size_t>(CurrentLine);
    LineDispatch* line = index < dispatch_.size() ? &DispatchOf(index) : nullptr;
    if (line != nullptr && line->target != LineDispatch::kNoTarget && check_ == nullptr) {
        CurrentLine = line->target;
        return;
    }
    const std::optional<std::size_t> end = FindBlockEnd(ScriptLines, index, elseCloses);
    if (!end) {
        Fail(RunErrorCode::BlockNotClosed,
             elseCloses ? "no ELSE or END closes this IF" : "no END closes this ELSE");
        return;
    }
    const auto target = static_cast<std::int32_t>(*end);
    if (line != nullptr) {
        if (check_ != nullptr) check_->CompareTarget("the block's end", line->target, target);
        line->target = target;
    }
    CurrentLine = target;
}

void CommandGoto(Interpreter& in) {
    LineDispatch* remembered = in.JumpToLabel();
    if (remembered != nullptr) remembered->kind = LineDispatch::Kind::Jump;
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
    if (in.Trace.On() && !in.Failed()) in.Trace.Gosub(in.CurrentLine + 1, in.GosubDepth);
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
    if (!ConditionHolds(in) && !ConditionFailed(in)) in.SkipBlock(true);
}

void CommandElse(Interpreter& in) {
    in.SkipBlock(false);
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

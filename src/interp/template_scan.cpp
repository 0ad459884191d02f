// The argument scan on a line's template: a cursor walks the pieces of the line as the text
// scan walks its characters, and each argument is assembled from literal spans, variable
// values and call results, copied once into the place where the command or function reads
// it, or not at all when it is one piece.
#include "interp/interpreter.h"
#include "interp/scan_check.h"

namespace corvane {
namespace {

using Kind = LineToken::Kind;
constexpr std::uint32_t kNoCall = UINT32_MAX;

std::uint32_t StartToken(const LineTemplate& line, const LineDispatch& dispatch, int pos) {
    if (pos == dispatch.wordEnd) return line.wordToken;
    if (pos == dispatch.valueStart) return line.valueToken;
    return line.TokenAt(static_cast<std::uint32_t>(pos - 1));
}

// The slot of the variable that an assignment's value begins with a call of, given as the
// call's whole first argument and referred to nowhere else behind it; kNoSlot when not.
std::uint8_t TakeOverSlot(const LineTemplate& line) {
    const LineToken& value = line.tokens[line.valueToken];
    if (value.kind != Kind::Call) return kNoSlot;
    const std::uint32_t open = line.calls[value.link].open;
    if (open == CallPiece::kNoParenthesis) return kNoSlot;
    const LineToken& first = line.tokens[open + 1];
    if (first.kind != Kind::Variable || first.slot == 0) return kNoSlot;
    const Kind next = line.tokens[open + 2].kind;
    if (next != Kind::Comma && next != Kind::Close && next != Kind::End) return kNoSlot;
    return line.ReferencesAfter(open + 2, first.slot) ? kNoSlot : first.slot;
}

// The call of an assignment's value that is the whole value, with the variable of the slot as
// its one argument, closed at once; kNoCall when not.
std::uint32_t SelfCall(const LineTemplate& line, std::uint8_t slot) {
    const LineToken& value = line.tokens[line.valueToken];
    if (value.kind != Kind::Call || slot == kNoSlot) return kNoCall;
    const std::uint32_t open = line.calls[value.link].open;
    if (open == CallPiece::kNoParenthesis || open + 3 > line.end) return kNoCall;
    const LineToken& argument = line.tokens[open + 1];
    const bool alone = argument.kind == Kind::Variable && argument.slot == slot &&
                       line.tokens[open + 2].kind == Kind::Close &&
                       line.tokens[open + 3].kind == Kind::End;
    return alone ? value.link : kNoCall;
}

// The call that is the whole argument starting at the piece from, behind blanks, with two
// arguments of one piece each: kNoCall when not.
std::uint32_t TestCall(const LineTemplate& line, std::uint32_t from) {
    const auto last = static_cast<std::uint32_t>(line.text.size()) - 1;
    while (line.tokens[from].kind == Kind::Blank && line.tokens[from].start < last)
        ++from;
    const LineToken& call = line.tokens[from];
    if (call.kind != Kind::Call) return kNoCall;
    const std::uint32_t open = line.calls[call.link].open;
    if (open == CallPiece::kNoParenthesis || open + 5 > line.end) return kNoCall;
    const auto plain = [&line](std::uint32_t index) {
        const Kind kind = line.tokens[index].kind;
        return kind == Kind::Variable || kind == Kind::Text;
    };
    const bool shaped = plain(open + 1) && line.tokens[open + 2].kind == Kind::Comma &&
                        plain(open + 3) && line.tokens[open + 4].kind == Kind::Close &&
                        line.tokens[open + 5].kind == Kind::End;
    return shaped ? call.link : kNoCall;
}

}  // namespace

void Interpreter::StartReading(std::int32_t index, int pos) {
    if (check_ != nullptr) [[unlikely]]
        check_->Started(index, pos);
    const auto line = static_cast<std::size_t>(index);
    if (textScan_ || line >= dispatch_.size()) {
        LineText = line < ScriptLines.size() ? ScriptLines[line] : "";
        ScanPos = pos;
        onTemplate_ = false;
        return;
    }
    StartOnTemplate(DispatchOf(line), pos);
    scanIndex_ = line;
}

void Interpreter::StartOnTemplate(LineDispatch& line, int pos) {
    onTemplate_ = true;
    scanLine_ = &line;
    scanFrom_ = pos;
    template_ = line.scan;
    if (template_ != nullptr) {
        cursor_ = StartToken(*template_, line, pos);
    } else {
        scanIndex_ = static_cast<std::size_t>(CurrentLine);  // StartReading says otherwise
    }
}

// Lines of the same text share one template: it depends on nothing but the text.
void Interpreter::CompileScanLine() {
    LineDispatch& dispatch = *scanLine_;
    const std::size_t index = scanIndex_;
    // The run may have ended while a handler waited, taking the script's lines with it: the
    // line then reads as empty.
    if (index >= ScriptLines.size()) {
        dispatch.scan = &endedLine_;
        template_ = &endedLine_;
        cursor_ = endedLine_.end;
        return;
    }
    const std::string_view text = ScriptLines[index];
    auto shared = templates_.find(text);
    if (shared == templates_.end())
        shared = templates_.emplace(text, CompileFor(dispatch, text)).first;
    dispatch.scan = &shared->second;
    template_ = dispatch.scan;
    cursor_ = StartToken(*template_, dispatch, scanFrom_);
}

LineTemplate Interpreter::CompileFor(const LineDispatch& dispatch, std::string_view text) {
    const auto split = static_cast<std::uint32_t>(dispatch.valueStart - 1);
    LineTemplate line = CompileLine(text, split);
    line.wordToken = line.TokenAt(static_cast<std::uint32_t>(dispatch.wordEnd - 1));
    line.valueToken = dispatch.valueStart > 0 ? line.TokenAt(split) : line.end;
    const LineToken& value = line.tokens[line.valueToken];
    if (dispatch.kind == LineDispatch::Kind::Assignment && value.kind == Kind::Variable &&
        value.slot != 0 && !line.ReferencesAfter(line.valueToken + 1, value.slot))
        line.appendSlot = value.slot;
    if (dispatch.kind == LineDispatch::Kind::Assignment) {
        line.takeOverSlot = TakeOverSlot(line);
        const std::string* target = dispatch.variable;
        const auto slot =
            target == nullptr ? kNoSlot : static_cast<std::uint8_t>(target - Variables.data() + 1);
        const std::uint32_t self = SelfCall(line, slot);
        const KeywordEntry* function =
            self == kNoCall ? nullptr : FunctionOf(line, line.calls[self]);
        if (function != nullptr && function->inPlace != nullptr) line.shortcut = function;
    } else if (dispatch.kind == LineDispatch::Kind::Command) {
        const std::uint32_t test = TestCall(line, line.wordToken);
        const KeywordEntry* function =
            test == kNoCall ? nullptr : FunctionOf(line, line.calls[test]);
        if (function != nullptr && function->test != nullptr) {
            line.shortcut = function;
            line.testArguments = line.calls[test].open + 1;
        }
    }
    return line;
}

std::string_view Interpreter::TemplateNextArg() {
    LineTemplate& line = Template();
    if (cursor_ == line.end) return {};
    arguments_.StartCommand();
    SkipLeadingBlanks(line);
    std::string_view argument;
    if (ReadOnePiece(line, false, argument)) {
        commandArgument_ = nullptr;
    } else if (!ReadOneCall(line, argument)) {
        ArgumentValue value(arguments_, true);
        argument = ScanPieces(value, false);
        commandArgument_ = value.Owner();
    }
    if (line.tokens[cursor_].kind == Kind::Comma) ++cursor_;
    return argument;
}

// A command's argument that begins with a call: the call runs first, and when the argument
// ends behind it, its result is the argument, viewed where it lies; otherwise the rest is
// assembled behind the result. False, reading nothing, for an argument of another form.
bool Interpreter::ReadOneCall(LineTemplate& line, std::string_view& argument) {
    const LineToken& piece = line.tokens[cursor_];
    if (piece.kind != Kind::Call) return false;
    CallPiece& call = line.calls[piece.link];
    if (call.open == CallPiece::kNoParenthesis) return false;
    std::string& result = RunTemplateCall(call);
    const Kind next = line.tokens[cursor_].kind;
    if (next == Kind::Comma || next == Kind::End) {
        argument = result.empty() ? std::string_view() : std::string_view(result);
        commandArgument_ = result.empty() ? nullptr : &result;
        return true;
    }
    ArgumentValue value(arguments_, true);
    value.AddResult(result);
    argument = ScanPieces(value, false);
    commandArgument_ = value.Owner();
    return true;
}

std::string_view Interpreter::TemplateFuncArg() {
    const LineTemplate& line = *template_;
    // Steps over the "(" or "," that ended the previous read; a ")" is never stepped over,
    // so every read after the list is closed gives the empty text.
    if (cursor_ != line.end && line.tokens[cursor_].kind != Kind::Close) ++cursor_;
    SkipLeadingBlanks(line);
    std::string_view argument;
    if (ReadOnePiece(line, true, argument)) return argument;
    ArgumentValue value(arguments_, false);
    return ScanPieces(value, true);
}

// The argument's usual form, read without assembling it: one variable or one plain text
// that the argument's end follows at once. False, reading nothing, for any other form.
[[gnu::always_inline]] inline bool Interpreter::ReadOnePiece(const LineTemplate& line,
                                                             bool parenthesisEnds,
                                                             std::string_view& argument) {
    const LineToken& piece = line.tokens[cursor_];
    if (piece.kind != Kind::Variable && piece.kind != Kind::Text) return false;
    const Kind next = line.tokens[cursor_ + 1].kind;
    if (next != Kind::Comma && next != Kind::End && (next != Kind::Close || !parenthesisEnds))
        return false;
    argument = PieceText(line, piece);
    ++cursor_;
    return true;
}

// Blanks before an argument are skipped, but not the line's last character.
void Interpreter::SkipLeadingBlanks(const LineTemplate& line) {
    const auto last = static_cast<std::uint32_t>(line.text.size()) - 1;
    while (line.tokens[cursor_].kind == Kind::Blank && line.tokens[cursor_].start < last)
        ++cursor_;
}

std::string_view Interpreter::ScanPieces(ArgumentValue& value, bool parenthesisEnds) {
    const LineTemplate& line = *template_;
    for (;;) {
        const LineToken& token = line.tokens[cursor_];
        switch (token.kind) {
            case Kind::End:
            case Kind::Comma:
                return value.Finish();
            case Kind::Close:
                if (parenthesisEnds) return value.Finish();
                AddLiteral(value, parenthesisEnds);
                break;
            case Kind::Text:
            case Kind::Blank:
            case Kind::Open:
                AddLiteral(value, parenthesisEnds);
                break;
            case Kind::Quote:
                // The text scan ends an argument one place past the line's end behind a
                // quote that is the line's last character: a blank typed before it stays.
                if (token.start + 1 == line.text.size()) value.KeepBlanks();
                value.Add(line.QuotedText(cursor_));
                cursor_ = token.link;
                break;
            case Kind::Variable:
                value.Add(VariableOfSlot(token.slot));
                ++cursor_;
                break;
            case Kind::Call:
                EvaluateTemplateCall(token, value);
                break;
        }
    }
}

// Adds the plain text that starts at the cursor as one piece; the blanks at its end wait
// for what follows.
void Interpreter::AddLiteral(ArgumentValue& value, bool parenthesisEnds) {
    const LineTemplate& line = *template_;
    const std::uint32_t from = line.tokens[cursor_].start;
    std::uint32_t end = from;
    int blanks = 0;
    for (;; ++cursor_) {
        const LineToken& token = line.tokens[cursor_];
        if (token.kind == Kind::Blank) {
            ++blanks;
            continue;
        }
        if (token.kind != Kind::Text && token.kind != Kind::Open &&
            (token.kind != Kind::Close || parenthesisEnds))
            break;
        end = token.start + token.size;
        blanks = 0;
    }
    value.Add(line.Chars(from, end - from));
    value.AddBlanks(blanks);
}

void Interpreter::EvaluateTemplateCall(const LineToken& token, ArgumentValue& into) {
    LineTemplate& line = *template_;
    CallPiece& call = line.calls[token.link];
    if (call.open == CallPiece::kNoParenthesis) {
        // The call stays as it is written, and the argument runs to the line's end.
        const std::string_view rest =
            line.Chars(call.at, static_cast<std::uint32_t>(line.text.size()) - call.at);
        FailWithoutParenthesis(rest);
        into.Add(rest);
        cursor_ = line.end;
        return;
    }
    into.BeforeCall();
    into.AddResult(RunTemplateCall(call));
}

// Runs a call that has its "(": its result stays in its frame until a call of the same depth
// runs.
std::string& Interpreter::RunTemplateCall(CallPiece& call) {
    const LineTemplate& line = *template_;
    const KeywordEntry* function = FunctionOf(line, call);
    std::string& result = EnterCall(function);
    cursor_ = call.open;
    const std::size_t mark = arguments_.Mark();
    RunFunction(function, CallName(line, call));
    // The call's text ends where its last read stopped: the rest stays for the caller.
    if (cursor_ != line.end) ++cursor_;
    arguments_.Release(mark);
    --callDepth_;
    return result;
}

// The name of a call that has its "(".
std::string_view Interpreter::CallName(const LineTemplate& line, const CallPiece& call) {
    const std::uint32_t nameStart = call.at + 1;
    return line.Chars(nameStart, line.tokens[call.open].start - nameStart);
}

// The function a call of the line selects, looked up the first time it is asked for.
const KeywordEntry* Interpreter::FunctionOf(const LineTemplate& line, CallPiece& call) {
    if (!call.resolved) {
        call.function = FindKeyword(language_.functions, CallName(line, call), keywordScratch_);
        call.resolved = true;
    }
    return call.function;
}

// Only a command's line has a test as its shortcut, and the line read last is the one whose
// command asks.
int Interpreter::TestOnTemplate() {
    const LineTemplate* line = onTemplate_ ? template_ : nullptr;
    if (line == nullptr || line->shortcut == nullptr) return kTestNeedsCall;
    const LineToken* arguments = &line->tokens[line->testArguments];
    return line->shortcut->test(PieceText(*line, arguments[0]), PieceText(*line, arguments[2]));
}

bool Interpreter::TakesOverItself(const std::string* variable) {
    const LineTemplate& line = Template();
    return line.takeOverSlot != kNoSlot && &VariableOfSlot(line.takeOverSlot) == variable;
}

bool Interpreter::AppendsInPlace(const std::string* variable) {
    const LineTemplate& line = Template();
    return line.appendSlot != kNoSlot && &VariableOfSlot(line.appendSlot) == variable;
}

// The value of an assignment to the variable it begins with, appended to the variable:
// only what follows the reference is scanned and copied.
void Interpreter::AppendInPlace(std::string& variable) {
    const LineTemplate& line = *template_;
    cursor_ = line.valueToken + 1;
    arguments_.StartCommand();
    commandArgument_ = nullptr;
    const std::size_t kept = variable.size();
    ArgumentValue value(variable);
    try {
        ScanPieces(value, false);
    } catch (...) {
        variable.resize(kept);  // a run that ends here assigns nothing
        throw;
    }
    if (line.tokens[cursor_].kind == Kind::Comma) ++cursor_;
}

bool Interpreter::ArgumentsLeft() {
    const bool left = onTemplate_ ? cursor_ != Template().end : ScanPos <= LineLength();
    if (check_ != nullptr) [[unlikely]]
        check_->Answered(ScanCheck::Question::ArgumentsLeft, left);
    return left;
}

bool Interpreter::ArgumentListClosed() {
    bool closed = false;
    if (onTemplate_) {
        closed = cursor_ == template_->end || template_->tokens[cursor_].kind == Kind::Close;
    } else {
        closed = ScanPos > LineLength() || At(ScanPos) == ')';
    }
    if (check_ != nullptr) [[unlikely]]
        check_->Answered(ScanCheck::Question::ListClosed, closed);
    return closed;
}

}  // namespace corvane

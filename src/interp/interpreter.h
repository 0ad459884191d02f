#pragma once
// The interpreter: all state of one run of a script and the routines that work on it.
// Positions in LineText are 1-based, as in every algorithm of the language; the few
// accessors below are the only place that turns them into string indexes.
#include <algorithm>
#include <array>
#include <concepts>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "base/line_block.h"
#include "base/locale_settings.h"
#include "base/text.h"
#include "interp/argument_value.h"
#include "interp/debug_observer.h"
#include "interp/dialog_controls.h"
#include "interp/external_library.h"
#include "interp/family_state.h"
#include "interp/keyword_table.h"
#include "interp/line_buffer.h"
#include "interp/line_template.h"
#include "interp/run_errors.h"
#include "interp/run_trace.h"
#include "platform/ports.h"

namespace corvane {

inline constexpr std::string_view kRuntimeVersion = "2.10 (32-bit)";
inline constexpr std::string_view kApplicationTitle = "Corvane";
inline constexpr int kMaxNestedBlocks = 7;  // GOSUB calls and REPEAT loops each
// Calls nested deeper than this end the run as an unexpected error instead of exhausting
// the stack; no real script comes near it.
inline constexpr int kMaxCallDepth = 1000;

// How the program was started: as the runtime (script of the program named by the first
// argument) or as a compiled program (script of its own file).
enum class RunMode { Runtime = 1, Compiled = 2 };

// Raised where a component of the platform would refuse with an exception; the run then
// ends with the unexpected-error box.
struct UnexpectedError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The run state of the families, defined by each (see the members below).
struct DialogState;
class ListStore;
struct SystemState;
class ScanCheck;

// What the command word of one script line selects, and what its runs found out about it;
// worked out the first time the line runs or is read, since the script never changes while
// it runs. Lines that never run have none. A GOTO of a constant label becomes a Jump once its
// target is known: the line loop then goes to the target itself.
struct LineDispatch {
    enum class Kind : unsigned char { Nothing, Assignment, Command, Unknown, Jump };
    static constexpr std::int32_t kNoTarget = -1;
    Kind kind = Kind::Nothing;
    int wordEnd = 1;     // ScanPos on the blank behind the word
    int valueStart = 0;  // an assignment's ScanPos of its value; 0 when no "=" comes first
    // Where the line's GOTO or GOSUB of a constant label, or the skip of its IF or ELSE,
    // leads: the line found the first time it was looked for.
    std::int32_t target = kNoTarget;
    union {
        const KeywordEntry* command = nullptr;  // what a command runs
        std::string* variable;                  // what an assignment assigns to, if anything
    };
    // The line compiled for the scanner, the first time it reads an argument: shared by the
    // lines of the same text, so that it holds nothing of one line's place or runs.
    LineTemplate* scan = nullptr;
};

// What the last Fail recorded about the run-time error, for the report on standard error.
struct RunFailure {
    std::int32_t number = 0;  // the RunError it describes
    std::string where;        // the command or function that refused
    std::string what;         // what it refused
    std::string earlier;      // the line's first error when a later one replaced it, described
};

// One function call being evaluated: its result so far and the function (none for the
// external library's function).
struct CallFrame {
    std::string result;
    const KeywordEntry* function = nullptr;
};

struct GosubEntry {
    std::int32_t line;
    int repeatDepth;
};

// Splits a text into fields at the separator the way PARSE and the command line do: blanks
// before a field are dropped, a field opened by a double quote may hold separators. Calls
// take for each field until it returns false.
void ForEachField(std::string text, char separator,
                  const std::function<bool(std::string_view)>& take);

class Interpreter {
public:
    Interpreter(Ports& ports, const Language& language);
    ~Interpreter();

    Ports& ports;

    // Start-up and the whole run.
    LineBlock ScriptLines;
    std::string ScriptPath, ScriptDir, ScriptSettingsKey;
    RunMode Mode = RunMode::Compiled;
    std::string ApplicationTitle{kApplicationTitle};
    void InitRunState(const std::string& commandLine, RunMode mode);
    void SetScriptPath(const std::string& path);
    std::string ResolveScriptFile(const std::string& name);
    void StartScript();
    void AppException(std::string_view reason = {});
    void Terminate();
    int ScriptMessageBox(const std::string& caption, const std::string& text, int flags);
    // The exit status of the finished run: its run-time error code, 255 at most, and 255
    // after an unexpected error; otherwise the status the start-up left (not 0 when the
    // program file could not be opened or carried no script).
    int ExitStatus() const;
    int StartupStatus = 0;

    // The line loop.
    std::int32_t CurrentLine = 0;
    bool StopFlag = false;
    std::int32_t RunError = 0;
    // True once a run-time error stands: a handler that sees it stops and changes nothing.
    // Arguments are read on past an error, so a handler reads all of its own and asks once.
    bool Failed() const { return RunError != 0; }
    // Sets RunError and records what went wrong for the report on standard error: what
    // names the argument refused (the code's meaning when empty); where names the command
    // or function when the one running would not say enough, as with an operation word.
    [[gnu::cold]] void Fail(RunErrorCode code, std::string_view what = {});
    [[gnu::cold]] void Fail(RunErrorCode code, std::string_view where, std::string_view what);
    // The same with a text that is made only when the handler fails: describe returns it.
    // A handler's path that does not fail then holds no code that makes texts.
    template <std::invocable Describe>
    [[gnu::cold, gnu::noinline]] void Fail(RunErrorCode code, Describe describe) {
        Fail(code, std::string_view(describe()));
    }
    template <std::invocable Describe>
    [[gnu::cold, gnu::noinline]] void Fail(RunErrorCode code, std::string_view where,
                                           Describe describe) {
        Fail(code, where, std::string_view(describe()));
    }
    // Error 14 for an operation word that selects nothing: "COPPY" is no FILE operation.
    [[gnu::cold]] void FailUnknownOperation(std::string_view command, std::string_view word);
    bool NumberValid = true;
    // Records whether the command's call succeeded (the result @OK() reads) and returns it.
    bool Succeeded(bool succeeded) {
        NumberValid = succeeded;
        return succeeded;
    }
    std::string ScriptTitle{kApplicationTitle};
    void RunLines();
    // Checks every line's template against the text scan as the lines run (scan_check.h).
    void CheckScans();
    // Lines, events, WAIT and GOSUB as they run, when CORVANE_TRACE asks for them.
    RunTrace Trace;
    // The debugger attached to the run, if any.
    DebugObserver* Debugger = nullptr;
    // Expands a text as a command's argument, between two lines or while WAIT waits; the
    // run's error state is left as it was.
    DebugExpansion ExpandForDebugger(std::string_view text);
    // "error 14 at line 12 (DIALOG CREATE: ...): <the line>" for the error that ended the
    // run (the loop has counted its line already).
    std::string ErrorReport() const;
    void SetApplicationTitle(const std::string& title);

    // The scan state. A script line is read on its template (line_template.h); the text scan
    // edits the working copy LineText instead, for a text that is no script line and for the
    // check of the templates (scan_check.h).
    LineBuffer LineText;
    int ScanPos = 1;
    int LineLength() const { return static_cast<int>(LineText.size()); }
    char At(int pos) const { return LineText[static_cast<std::size_t>(pos - 1)]; }
    void DeleteText(int pos, int count) {
        if (pos < 1 || pos > LineLength() || count <= 0) return;
        LineText.Erase(static_cast<std::size_t>(pos - 1), static_cast<std::size_t>(count));
    }
    // Replaces count characters from pos by a text that does not lie inside the line.
    void ReplaceText(int pos, int count, std::string_view text) {
        LineText.Replace(static_cast<std::size_t>(pos - 1), static_cast<std::size_t>(count), text);
    }
    // The reads go on in the script line of that index, from its start.
    void LoadLine(std::int32_t index) { StartReading(index, 1); }
    // Puts a text that is no script line into the working line, for the text scan.
    void SetLineText(std::string_view text) {
        LineText = text;
        ScanPos = 1;
        onTemplate_ = false;
    }

    // Argument scanning.
    std::string NextArg();
    // The next argument as NextArg reads it: valid until the command reads the next one.
    std::string_view NextArgView() {
        if (check_ != nullptr) [[unlikely]]
            return CheckedRead(ReadKind::Command);
        return onTemplate_ ? TemplateNextArg() : TextNextArg();
    }
    std::string NextArgOr(std::string_view fallback);
    std::string RequireArg();
    int MatchKeyword(const std::string& word, std::string_view packed);
    // True while the line holds text behind the last argument read.
    bool ArgumentsLeft();

    // Variables.
    std::array<std::string, 35> Variables;
    // The slot of %1 to %9 or %A to %Z (any case), or none.
    std::string* VariableSlot(char name);
    // The value a "%" reference reads: a slot, or ScriptPath for %0.
    const std::string* VariableFor(char name);
    void AssignValue(std::string_view name, std::string_view value);
    void ParseFields(const std::string& text, std::string targets, char separator);

    // Control flow.
    std::array<GosubEntry, kMaxNestedBlocks> GosubStack{};
    int GosubDepth = 0;
    std::array<std::int32_t, kMaxNestedBlocks> RepeatStack{};
    int RepeatDepth = 0;
    // Jumps to the label the next argument names; gives the line's record when the label is
    // a constant, whose target the record then remembers, and none otherwise.
    LineDispatch* JumpToLabel();
    void SkipBlock(bool elseCloses);

    // Function calls.
    void EvaluateCall();
    std::string FuncArg();
    // The next argument of the function being called, as FuncArg reads it: valid until the
    // function returns.
    std::string_view FuncArgView() {
        if (check_ != nullptr) [[unlikely]]
            return CheckedRead(ReadKind::Function);
        return onTemplate_ ? TemplateFuncArg() : TextFuncArg();
    }
    std::string FuncArgOr(std::string_view fallback);
    std::int32_t FuncIntArg();
    // True when the function's argument list is read to its ")" or the line's end: every
    // further read gives the empty text.
    bool ArgumentListClosed();
    // The integer a text holds, as FuncIntArg reads it (NumberValid tells whether it is one).
    std::int32_t IntFromText(std::string_view text);
    void AppendField(std::string_view value);
    std::string& CallResult() {
        return callFrames_[static_cast<std::size_t>(callDepth_ - 1)].result;
    }
    // The variable whose whole text a function's argument views, when the function's result
    // may take that text over: the function is the call that the value of an assignment to
    // the variable begins with, and the line reads the variable nowhere else. None otherwise.
    std::string* TakeOverTarget(std::string_view argument) const {
        const std::string* target = takeOverTarget_;
        const bool taken = target != nullptr && callDepth_ == 1 && !argument.empty() &&
                           argument.data() == target->data() && argument.size() == target->size();
        return taken ? takeOverTarget_ : nullptr;
    }

    // Run options.
    char FieldSep = '|';
    bool ShortNames = false;
    int SleepTime = 50;
    int RegBufSize = 256;
    int KeyDelay = 10;
    char DecimalSeparator = '.';

    // State that several families share; reset at the start of every run.
    bool DialogExists = false;
    // The dialog's controls as the other families reach them, installed while it exists.
    DialogControls* Controls = nullptr;
    std::string PendingEvent;
    // The files of the last drop on the dialog that LIST DROPFILES has not read yet; a newer
    // drop replaces them.
    std::optional<std::vector<std::string>> DroppedFiles;
    std::string ExternalName;
    ExternalLibrary External;  // the library that EXTERNAL loaded last
    // The date and time conventions of the user, read at start-up.
    LocaleSettings Locale;

    // The run state that one family owns, defined and made by the family when it first
    // needs it: DialogOf (dialog/dialog_state.h) gives the dialog's, ListsOf
    // (lists/list_store.h) the nine script lists, SystemOf (system/system_state.h) that of
    // the system services.
    FamilyState<DialogState> DialogFamily;
    FamilyState<ListStore> ListFamily;
    FamilyState<SystemState> SystemFamily;

    // The condition of the line being run when it is a test of two plain arguments that
    // answers for the call: 1 or 0, or kTestNeedsCall to read it the usual way.
    int TestOnTemplate();
    // Whether the check of the templates runs, and its verdict on a shortcut of a line's
    // run: same tells whether it left what the usual run left.
    bool CheckingScans() const { return check_ != nullptr; }
    void CompareShortcut(std::string_view what, bool same);

private:
    friend class ScanCheck;
    // The reads that the check of the templates records: a command's argument, a function's,
    // and an assignment's value appended in place.
    enum class ReadKind : unsigned char { Command, Function, Append };

    template <bool watched>
    void RunLoop();
    template <bool watched>
    void RunOneLine();
    [[gnu::cold, gnu::noinline]] bool RunWatchedLine(LineDispatch& line);
    void RunCommand(LineDispatch& line);
    [[gnu::cold, gnu::noinline]] void RunUnknownCommand(LineDispatch& line);
    // The record of a script line, made the first time it is asked for.
    LineDispatch& DispatchOf(std::size_t index) {
        LineDispatch* line = dispatch_[index];
        return line != nullptr ? *line : ResolveLine(index);
    }
    LineDispatch& ResolveLine(std::size_t index);
    // The command word of a script line, as written and upper-cased.
    std::string_view LineWordOf(std::int32_t index) const;
    std::string CommandWordOf(std::int32_t index) const;
    void StartReading(std::int32_t index, int pos);
    // The start of the reads of the line that the line loop runs, behind its command word
    // or at its value: on its template, unless the check of the templates runs.
    void StartRunningLine(LineDispatch& line, int pos) {
        if (check_ != nullptr) [[unlikely]] {
            StartReading(CurrentLine, pos);
            return;
        }
        StartOnTemplate(line, pos);
    }
    void StartOnTemplate(LineDispatch& line, int pos);
    // The text scan (scanner.cpp says which texts it still reads and why).
    std::string_view TextNextArg();
    std::string_view TextFuncArg();
    void SkipQuotedText();
    void ExpandVariable();
    // Scans an argument from ScanPos: its text runs from the first position up to, not
    // including, the second.
    std::pair<int, int> ScanArgument(bool parenthesisEnds);
    int ArgumentEnd(int stop, int lastTypedBlank) const;
    std::string_view TextBetween(int start, int end) const;
    int FindCallParenthesis(int atPos) const;
    // The scan on templates (template_scan.cpp).
    LineTemplate& Template() {
        if (template_ == nullptr) [[unlikely]]
            CompileScanLine();
        return *template_;
    }
    void CompileScanLine();
    LineTemplate CompileFor(const LineDispatch& dispatch, std::string_view text);
    std::string_view TemplateNextArg();
    std::string_view TemplateFuncArg();
    void SkipLeadingBlanks(const LineTemplate& line);
    bool ReadOnePiece(const LineTemplate& line, bool parenthesisEnds, std::string_view& argument);
    bool ReadOneCall(LineTemplate& line, std::string_view& argument);
    std::string_view ScanPieces(ArgumentValue& value, bool parenthesisEnds);
    void AddLiteral(ArgumentValue& value, bool parenthesisEnds);
    void EvaluateTemplateCall(const LineToken& token, ArgumentValue& into);
    std::string& RunTemplateCall(CallPiece& call);
    bool AppendsInPlace(const std::string* variable);
    bool TakesOverItself(const std::string* variable);
    static std::string_view CallName(const LineTemplate& line, const CallPiece& call);
    const KeywordEntry* FunctionOf(const LineTemplate& line, CallPiece& call);
    // The text of a Variable or Text piece.
    std::string_view PieceText(const LineTemplate& line, const LineToken& piece) const {
        return piece.kind == LineToken::Kind::Variable
                   ? std::string_view(VariableOfSlot(piece.slot))
                   : line.Chars(piece.start, piece.size);
    }

    void AppendInPlace(std::string& variable);
    // What both scans share.
    const std::string& VariableOfSlot(std::uint8_t slot) const {
        return slot == 0 ? ScriptPath : Variables[slot - 1u];
    }
    std::string& EnterCall(const KeywordEntry* function);
    void RunFunction(const KeywordEntry* function, std::string_view name);
    void CallFunction(const KeywordEntry* function, std::string_view name);
    [[gnu::cold, gnu::noinline]] void FailWithoutParenthesis(std::string_view rest);
    std::string_view CheckedRead(ReadKind kind);
    // An assignment whose shortcut is a function's work in place on the assigned variable,
    // run that way: false when it is left to the usual run (or to the check of the templates).
    bool RunsInPlace(LineDispatch& line) {
        const LineTemplate* scan = line.scan;
        return scan != nullptr && scan->shortcut != nullptr && check_ == nullptr &&
               scan->shortcut->inPlace(*this, *line.variable);
    }
    // Out of line, so that RunCommand's dispatch of a command saves no registers.
    [[gnu::noinline]] void RunAssignment(LineDispatch& line);
    void AssignLineValue(LineDispatch& line);
    [[gnu::cold]] void CheckInPlace(LineDispatch& line);
    void AssignArgument(std::string& variable);
    static void SetVariable(std::string& variable, std::string_view value);
    int FindLabel(std::string_view name);
    LineDispatch* JumpingLine();
    void BuildLabelIndex();
    std::string RunningCommandName() const;
    std::string RunningFunctionName() const;
    [[gnu::cold, gnu::noinline]] void FailUnknownFunction(std::string_view name);
    std::string UnexpectedErrorReport(std::string_view reason) const;
    std::string LineShown(std::int32_t index) const;

    bool terminated_ = false;
    bool unexpected_ = false;
    RunFailure failure_;
    Language language_;
    std::string keywordScratch_;         // working space of keyword selection
    std::vector<CallFrame> callFrames_;  // each nested evaluation
    // The record of each script line, none until the line first runs or is read; the records
    // themselves stay where they are made while more are added.
    std::vector<LineDispatch*> dispatch_;
    std::deque<LineDispatch> records_;
    // The templates of the lines that have read arguments, by the text of their lines.
    std::unordered_map<std::string_view, LineTemplate> templates_;
    LineTemplate endedLine_ = CompileLine({}, 0);  // what a line reads once the run has ended
    // The script's lines after Terminate, which the templates of its lines still view.
    LineBlock endedScript_;
    int callDepth_ = 0;
    // The line being read: on its template, or in LineText.
    bool onTemplate_ = false;
    LineDispatch* scanLine_ = nullptr;  // the script line whose template is read
    LineTemplate* template_ = nullptr;  // its template, once compiled
    std::size_t scanIndex_ = 0;         // its index, until then
    int scanFrom_ = 1;                  // where the reads start, until it is compiled
    std::uint32_t cursor_ = 0;          // the piece where the next read starts
    ArgumentStore arguments_;
    std::string* commandArgument_ = nullptr;  // what holds the command's latest argument
    std::string* takeOverTarget_ = nullptr;   // the variable TakeOverTarget may give
    bool textScan_ = false;                   // script lines too are read by the text scan
    std::unique_ptr<ScanCheck> scanCheck_;
    ScanCheck* check_ = nullptr;  // the check of the templates, when it runs
    std::unordered_map<std::string, std::int32_t> labels_;  // upper-cased names
    bool labelsBuilt_ = false;
};

}  // namespace corvane

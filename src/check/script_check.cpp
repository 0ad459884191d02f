/*
 * Checks a script in passes over its lines and returns the findings sorted by line and byte.
 * Labels and the use of an external library are gathered first, because a line may refer to
 * something further down. Each line is then split into its word and arguments, held to the keyword
 * tables, and leaves its LineFacts behind; a command that takes following lines marks them as
 * consumed. The block, loop and reach passes work from those facts, so they have to run after the
 * line pass. All passes add to one list of findings, which the line scanner writes to as well.
 */
#include "check/script_check.h"

#include <algorithm>
#include <map>
#include <string_view>

#include "base/text.h"
#include "check/dialog_check.h"
#include "check/line_scan.h"
#include "check/nearest_word.h"
#include "dialog/dialog_commands.h"
#include "interp/script_lines.h"
#include "keywords/command_table.h"
#include "keywords/word_catalogue.h"
#include "lists/list_commands.h"

namespace corvane::check {
namespace {

// Built on first use and kept for the whole run, so the views handed to NearestWord stay valid.
const std::vector<std::string_view>& CommandNames() {
    static const std::vector<std::string_view> names = KeywordNames(CommandGroups());
    return names;
}

const KeywordEntry* CommandOf(std::string_view word) {
    std::string scratch;
    return FindCommand(word, scratch);
}

// Two names that agree in their first kLabelSignificant characters, in any case, give the same
// key. Both the label lines and the arguments of GOTO and GOSUB pass through here, so they are
// compared alike.
std::string LabelKey(std::string_view name) {
    std::string key(name.substr(0, kLabelSignificant));
    UpperCase(key);
    return key;
}

// What the checks of the script's structure need to know of each line.
struct LineFacts {
    // Set even when the word selects no command; command is then empty, as it is for an
    // assignment.
    bool runs = false;      // a line the line loop carries out (a command or an assignment)
    // Set by an earlier line before the line pass gets here; such a line is not checked as a
    // command, and its other facts keep their defaults.
    bool consumed = false;  // taken by the command of an earlier line as its continuation or data
    bool comment = false;   // REM
    bool endsFlow = false;  // GOTO, STOP or EXIT: the line after it does not run next
    bool repeat = false;
    bool until = false;
    BlockLine block = BlockLine::Other;  // IF, ELSE or END as the line loop runs it
    std::size_t wordStart = 0;
    // A view into the script's own line, valid as long as the lines are.
    std::string_view word;     // as written
    std::string_view command;  // the keyword it selects
};

class ScriptChecker {
public:
    // Only a reference to the lines is kept, so they have to outlive the checker. facts_ gets one
    // entry per line, and both are used with the same index.
    explicit ScriptChecker(const std::vector<std::string>& lines)
        : lines_(lines), facts_(lines.size()) {}

    std::vector<Finding> Run();

private:
    void CollectLabels();
    void FindExternalLibrary();
    void CheckLine(std::size_t i);
    void CheckAssignment(std::size_t i, const LineWord& word);
    void CheckCommand(std::size_t i, const LineWord& word, const KeywordEntry& command);
    void CheckLabelArgument(std::size_t i, std::string_view command, const ScannedArgument& label);
    std::string_view CheckOperationWord(std::size_t i, std::string_view command,
                                        const ScannedArgument& operation);
    void CheckOperationArguments(std::size_t i, std::string_view command, std::string_view word,
                                 const ScannedArgument& operation, LineScanner& scanner);
    void TakeQuotedLines(std::size_t i);
    void ReportUnknownCommand(std::size_t i, const LineWord& word);
    void CheckBlocks();
    void CheckLoops();
    void CheckReach();
    void Report(std::size_t line, std::size_t byte, Severity severity, std::string message);

    const std::vector<std::string>& lines_;
    std::vector<LineFacts> facts_;
    std::vector<Finding> findings_;
    std::map<std::string, std::size_t> labels_;  // upper-cased names, the first line of each
    // Turns unknown command words from errors into warnings, and is passed on to the line scanner
    // and the dialog check.
    bool external_ = false;
};

// Good for one call: the findings are moved out at the end.
std::vector<Finding> ScriptChecker::Run() {
    CollectLabels();
    FindExternalLibrary();
    // Ascending order matters: a command marks only lines behind it as consumed, so the mark is in
    // place before the loop gets there.
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        if (!facts_[i].consumed) CheckLine(i);
    }
    CheckBlocks();
    CheckLoops();
    CheckReach();
    // Stable, so findings at the same place keep the order in which the passes reported them.
    std::stable_sort(findings_.begin(), findings_.end(), [](const Finding& a, const Finding& b) {
        return a.line != b.line ? a.line < b.line : a.byte < b.byte;
    });
    return std::move(findings_);
}

void ScriptChecker::CollectLabels() {
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        if (!IsLabelLine(lines_[i])) continue;
        // emplace leaves an existing entry alone, so the map keeps the first line of a name, the
        // one a jump goes to. The key is taken without the colon.
        const auto [first, added] = labels_.emplace(LabelKey(lines_[i].substr(1)), i);
        if (!added) {
            Report(i, 0, Severity::Warning,
                   "the label " + Quoted(lines_[i]) + " is there already at line " +
                       std::to_string(first->second + 1) +
                       "; GOTO and GOSUB always go to the first");
        }
    }
}

// The names a library registers are known only when it is loaded, so the words and calls
// of a script that loads one may be its command and its function.
void ScriptChecker::FindExternalLibrary() {
    for (const std::string& line : lines_) {
        const LineWord word = FindLineWord(line);
        if (word.kind != LineWord::Kind::Command) continue;
        const KeywordEntry* command = CommandOf(line.substr(word.start, word.end - word.start));
        // One such line anywhere counts for the whole script, lines above it included, since the
        // order of running is not the order of the text.
        if (command != nullptr && command->keyword == "EXTERNAL") external_ = true;
    }
}

void ScriptChecker::CheckLine(std::size_t i) {
    const std::string_view line = lines_[i];
    const LineWord word = FindLineWord(line);
    if (word.kind == LineWord::Kind::Nothing) return;
    LineFacts& facts = facts_[i];
    // Set before the word is looked up, so that a line with an unknown command still counts for
    // the reach check.
    facts.runs = true;
    facts.wordStart = word.start;
    facts.word = line.substr(word.start, word.end - word.start);
    if (word.kind == LineWord::Kind::Assignment) return CheckAssignment(i, word);
    const KeywordEntry* command = CommandOf(facts.word);
    if (command == nullptr) return ReportUnknownCommand(i, word);
    CheckCommand(i, word, *command);
}

// "%A = value": blanks and at least one "=" lead from the word to the value.
void ScriptChecker::CheckAssignment(std::size_t i, const LineWord& word) {
    const std::string_view line = lines_[i];
    const std::string_view name = facts_[i].word;
    // In "%A = 5" the word ends at index 2, so the search starts at 3, passes "=" and the blank,
    // and stops at 5, where the value begins. In "%A=5" the word is the whole line, no "=" is left
    // to see, and the message about the missing blank is chosen.
    std::size_t pos = word.end + 1;
    bool sawEquals = false;
    while (pos < line.size() && (line[pos] == ' ' || line[pos] == '=')) {
        sawEquals = sawEquals || line[pos] == '=';
        ++pos;
    }
    if (!sawEquals) {
        Report(i, word.start, Severity::Error,
               name.find('=') != std::string_view::npos
                   ? Quoted(name) + ": the variable and \"=\" need a blank between them"
                   : "an assignment needs \"=\" behind the variable");
        return;
    }
    // A name of a single character gets '\0', which lies in neither range and is reported like %0.
    const char slot = name.size() > 1 ? UpperCase(name[1]) : '\0';
    if (!((slot >= '1' && slot <= '9') || (slot >= 'A' && slot <= 'Z'))) {
        Report(i, word.start, Severity::Error,
               Quoted(name) + " names no variable that can be set (%1 to %9, %A to %Z)");
    }
    // The value is scanned even after a bad name, so that faults in it are reported in the same
    // check.
    LineScanner scanner(line, pos, i, external_, findings_);
    const ScannedArgument value = scanner.NextArg();
    if (scanner.MoreFollow()) {
        Report(i, value.stop, Severity::Warning,
               "only the text before this comma is assigned; enclose the value in double "
               "quotes to keep the comma");
    }
}

void ScriptChecker::CheckCommand(std::size_t i, const LineWord& word, const KeywordEntry& command) {
    // The facts are filled in before any argument is read, because the early returns below must
    // not leave the later passes without them.
    LineFacts& facts = facts_[i];
    const std::string_view name = command.keyword;
    facts.command = name;
    facts.comment = name == "REM";
    facts.endsFlow = name == "GOTO" || name == "STOP" || name == "EXIT";
    facts.repeat = name == "REPEAT";
    facts.until = name == "UNTIL";
    if (name == "IF") facts.block = BlockLine::If;
    if (name == "ELSE") facts.block = BlockLine::Else;
    if (name == "END") facts.block = BlockLine::End;
    if (command.arguments == 0) return;

    // The scanner starts at the blank behind the word and reports what it finds straight into
    // findings_.
    LineScanner scanner(lines_[i], word.end, i, external_, findings_);
    ScannedArgument operation;
    std::string_view selected;
    if (name == "DIALOG") {
        operation = scanner.NextArg();
        selected = CheckOperationWord(i, name, operation);
        if (operation.constant && IsCreateOperation(operation.text)) {
            const std::size_t last = CheckDialogCreate(lines_, i, scanner, external_, findings_);
            for (std::size_t taken = i + 1; taken <= last; ++taken)
                facts_[taken].consumed = true;
            return;
        }
    } else if (name == "LIST") {
        // The operation of LIST is its second argument, so the first is read only to get past it.
        scanner.NextArg();
        operation = scanner.NextArg();
        selected = CheckOperationWord(i, name, operation);
        if (operation.constant && IsLoadTextOperation(operation.text)) TakeQuotedLines(i);
    } else if (command.arguments == kAnyArguments && !scanner.AtEnd()) {
        // Without arguments this is skipped and operation stays constant and empty, which
        // CheckOperationWord passes over without a finding.
        operation = scanner.NextArg();
        selected = CheckOperationWord(i, name, operation);
    }
    if (command.arguments == kAnyArguments) {
        CheckOperationArguments(i, name, selected, operation, scanner);
        return;
    }
    ScannedArgument last;
    // Reads exactly the number in the table, so last ends up as the final argument the command
    // uses. For a command of two arguments given "a,b,c", last is "b", more follow, and the
    // warning points at the second comma.
    for (int n = 0; n < command.arguments; ++n) {
        last = scanner.NextArg();
        if (n == 0 && (name == "GOTO" || name == "GOSUB")) CheckLabelArgument(i, name, last);
    }
    if (scanner.MoreFollow() && !scanner.Failed()) {
        Report(i, last.stop, Severity::Warning,
               std::string(name) + " reads " + Arguments(command.arguments) +
                   "; the text behind this comma is ignored (enclose a text with commas in "
                   "double quotes)");
    }
}

void ScriptChecker::CheckLabelArgument(std::size_t i, std::string_view command,
                                       const ScannedArgument& label) {
    // A label built from variables or calls is known only at run time, so nothing can be said
    // about it here.
    if (!label.constant) return;
    if (label.text.empty()) {
        Report(i, label.start, Severity::Error, std::string(command) + " needs a label");
        return;
    }
    if (labels_.contains(LabelKey(label.text))) return;
    std::string message = "there is no label " + Quoted(":" + label.text);
    std::vector<std::string_view> names;
    // The views point at the map's keys, which stay put because the map no longer changes after
    // CollectLabels.
    for (const auto& [key, line] : labels_)
        names.push_back(key);
    // Both sides are keys, cut and upper-cased, so characters that do not count in a label do not
    // add to the distance. The hint then shows the label line as it is written.
    const std::string_view nearest = NearestWord(LabelKey(label.text), names);
    if (!nearest.empty()) {
        const std::size_t at = labels_.at(std::string(nearest));
        message +=
            "; did you mean " + Quoted(lines_[at]) + " at line " + std::to_string(at + 1) + "?";
    }
    Report(i, label.start, Severity::Error, message);
}

// The operation word of a command that has them selects one by the packed rule, or the run
// stops. EXITWIN is the exception: it takes any word, and an unknown one shuts down.
std::string_view ScriptChecker::CheckOperationWord(std::size_t i, std::string_view command,
                                                   const ScannedArgument& operation) {
    // An empty result means that no operation is known; CheckOperationArguments then reads the
    // arguments but does not count them.
    if (!operation.constant || operation.text.empty() || command == "EXITWIN") return {};
    for (const WordList& list : WordLists()) {
        if (list.role != WordRole::Operation || list.owner != command) continue;
        std::string upper = operation.text;
        UpperCase(upper);
        // A word selects by where it is first found in the packed list, and 0 means not found. A
        // listed word found at the same position is the same operation, so its full spelling is
        // returned, whatever form the script uses.
        const int position = FirstPosition(list.packed, upper);
        for (const std::string_view word : list.words) {
            if (position != 0 && FirstPosition(list.packed, word) == position) return word;
        }
        std::string message =
            Quoted(operation.text) + " is no " + std::string(command) + " operation";
        const std::vector<std::string_view> words(list.words.begin(), list.words.end());
        const std::string_view nearest = NearestWord(operation.text, words);
        if (!nearest.empty()) message += "; did you mean " + std::string(nearest) + "?";
        Report(i, operation.start, Severity::Error, message);
    }
    return {};
}

// Reads the arguments behind an operation word and holds them to what it needs and takes:
// fewer than it needs stop the run; fewer than it takes run on, with empty ones.
void ScriptChecker::CheckOperationArguments(std::size_t i, std::string_view command,
                                            std::string_view word, const ScannedArgument& operation,
                                            LineScanner& scanner) {
    // The number of the last argument that is not surely empty. For "a,,b," it is 3: the gap in
    // the middle counts, the empty end does not. An argument with a variable or call counts as
    // given, since it may have a value.
    int given = 0;
    // Runs to the end of the line even when word is empty, so that the scanner still sees the
    // faults in these arguments.
    for (int read = 1; !scanner.AtEnd(); ++read) {
        const ScannedArgument argument = scanner.NextArg();
        if (!argument.constant || !argument.text.empty()) given = read;
    }
    if (word.empty() || scanner.Failed()) return;
    for (const OperationArguments& arguments : OperationArgumentsOf(command)) {
        if (arguments.word != word) continue;
        const std::string what = std::string(command) + " " + std::string(word);
        const std::string gives = "; this line gives " + std::to_string(given);
        // With needs 1 and takes 3, a line giving none is an error, one giving 1 or 2 a warning,
        // and one giving 3 passes.
        if (given < arguments.needs) {
            Report(i, operation.start, Severity::Error,
                   what + " needs " + Arguments(arguments.needs) + gives +
                       ", and the run stops with an error");
        } else if (given < arguments.takes) {
            Report(i, operation.start, Severity::Warning,
                   what + " takes " + Arguments(arguments.takes) + gives +
                       ", and reads what is left out as empty");
        }
    }
}

// LIST LOADTEXT takes the lines behind it that begin with a double quote as its items.
void ScriptChecker::TakeQuotedLines(std::size_t i) {
    for (std::size_t next = i + 1; next < lines_.size(); ++next) {
        // The quote has to be in the first column; an empty line or one with a leading blank ends
        // the items.
        if (lines_[next].empty() || lines_[next].front() != '"') return;
        facts_[next].consumed = true;
    }
}

void ScriptChecker::ReportUnknownCommand(std::size_t i, const LineWord& word) {
    const std::string_view text = facts_[i].word;
    std::string message;
    // Finds a separator stuck to the word: "GOTO,X" is cut at 4, and since GOTO alone is a
    // command, the message speaks of the missing blank instead of guessing at a spelling.
    const std::size_t cut = text.find_first_of(",=(\"");
    // The special causes come before the spelling hint, which would only mislead for them. front()
    // relies on the word not being empty; CheckLine has already left for lines without one.
    if (text.front() == '\t') {
        message =
            "the line begins with a tab, which belongs to the command word; indent with "
            "blanks";
    } else if (text.front() == ':') {
        message =
            "a label begins in the first column; indented, it is a command word and "
            "selects nothing";
    } else if (cut != std::string_view::npos && cut > 0 && CommandOf(text.substr(0, cut))) {
        message = Quoted(text) + " selects no command: only a blank ends a command word";
    } else {
        message = Quoted(text) + " selects no command";
        const std::string_view nearest = NearestWord(text, CommandNames());
        if (!nearest.empty()) message += "; did you mean " + std::string(nearest) + "?";
    }
    // The word may belong to the loaded library, so the finding stays but is no longer an error.
    if (external_) {
        message += "; unless it is the command of the library that EXTERNAL loads";
        Report(i, word.start, Severity::Warning, message);
    } else {
        Report(i, word.start, Severity::Error, message);
    }
}

// A false IF and an ELSE skip forward to the line that closes their block, counting the
// block lines on the way by their words; the run stops with error 9 when there is none.
void ScriptChecker::CheckBlocks() {
    // Marks the lines at which the skip of some IF or ELSE ends. An ELSE or END left unmarked has
    // no partner.
    std::vector<bool> closes(lines_.size());
    const BlockEnds ends = FindAllBlockEnds(lines_);
    // All IF lines go first: their ends mark the ELSE lines that belong to them, and the round for
    // ELSE tests those marks.
    for (const BlockLine kind : {BlockLine::If, BlockLine::Else}) {
        for (std::size_t i = 0; i < lines_.size(); ++i) {
            const LineFacts& facts = facts_[i];
            if (!facts.runs || facts.block != kind) continue;
            const std::optional<std::size_t> end =
                kind == BlockLine::If ? ends.ofIf[i] : ends.ofElse[i];
            if (kind == BlockLine::Else && !closes[i]) {
                Report(i, facts.wordStart, Severity::Warning,
                       "this ELSE belongs to no IF: reached, it skips to the next END");
            }
            if (end) {
                closes[*end] = true;
                continue;
            }
            Report(
                i, facts.wordStart, Severity::Error,
                kind == BlockLine::If
                    ? "this IF has no END: when its condition is empty, the run stops with error 9"
                    : "this ELSE has no END: when it is reached, the run stops with error 9");
        }
    }
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        const LineFacts& facts = facts_[i];
        if (!facts.runs) continue;
        // Safe to ask only now, when both rounds have set their marks.
        if (facts.block == BlockLine::End && !closes[i])
            Report(i, facts.wordStart, Severity::Warning, "this END belongs to no IF");
        // The line loop goes by the command the word selects, the skip by ClassifyBlockLine. Where
        // the two disagree, the block ends in different places depending on the condition, so the
        // line is reported.
        const BlockLine skipped = ClassifyBlockLine(lines_[i]);
        if (skipped != facts.block && !facts.command.empty()) {
            // Indexed by the value of BlockLine, so the order has to match that enum.
            constexpr std::string_view kBlockWords[] = {"IF", "ELSE", "END", "a line of no block"};
            Report(i, facts.wordStart, Severity::Warning,
                   Quoted(facts.word) + " runs as " + std::string(facts.command) +
                       ", but a false IF skipping over it takes it for " +
                       std::string(kBlockWords[static_cast<int>(skipped)]));
        }
    }
}

void ScriptChecker::CheckLoops() {
    // With a REPEAT further down, a jump may have run it before this UNTIL is reached, so the
    // finding is only a warning; without one in the script it is an error.
    const bool anyRepeat = std::any_of(facts_.begin(), facts_.end(),
                                       [](const LineFacts& facts) { return facts.repeat; });
    std::vector<std::size_t> open;
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        const LineFacts& facts = facts_[i];
        if (facts.repeat) open.push_back(i);
        if (!facts.until) continue;
        // Each UNTIL closes the latest open REPEAT above it. For REPEAT, REPEAT, UNTIL the second
        // is closed and the first is reported below.
        if (!open.empty()) {
            open.pop_back();
        } else if (anyRepeat) {
            Report(i, facts.wordStart, Severity::Warning, "this UNTIL has no REPEAT before it");
        } else {
            Report(i, facts.wordStart, Severity::Error,
                   "UNTIL without REPEAT: the run stops here with error 15");
        }
    }
    for (const std::size_t i : open) {
        Report(i, facts_[i].wordStart, Severity::Warning,
               "this REPEAT has no UNTIL: the loop never repeats");
    }
}

// Behind GOTO, STOP and EXIT the next line runs only when something leads to it: a label,
// or an ELSE or END line that a skip may land on.
void ScriptChecker::CheckReach() {
    bool reachable = true;
    // Limits the report to the first line of a dead stretch; the lines behind it have the same
    // cause.
    bool told = false;
    std::size_t from = 0;
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        const LineFacts& facts = facts_[i];
        // Data of an earlier command is not run by itself, so it is neither dead code nor a place
        // to land.
        if (facts.consumed) continue;
        const BlockLine block = ClassifyBlockLine(lines_[i]);
        // Tested before runs, because a label line has to end the dead stretch even though it
        // carries out nothing itself.
        if (IsLabelLine(lines_[i]) || block == BlockLine::Else || block == BlockLine::End)
            reachable = true;
        if (!facts.runs) continue;
        // A REM is passed over without using up the report, which then goes to the first real
        // command behind it.
        if (!reachable && !told && !facts.comment) {
            Report(i, facts.wordStart, Severity::Warning,
                   "this line never runs: nothing leads here from the " +
                       std::string(facts_[from].command) + " at line " + std::to_string(from + 1));
            told = true;
        }
        // A GOTO, STOP or EXIT that is itself dead does not start a new stretch, so from keeps
        // naming the line that really cut the flow.
        if (facts.endsFlow && reachable) {
            reachable = false;
            told = false;
            from = i;
        }
    }
}

void ScriptChecker::Report(std::size_t line, std::size_t byte, Severity severity,
                           std::string message) {
    findings_.push_back({line, byte, severity, std::move(message)});
}

}  // namespace

std::vector<Finding> CheckScript(const std::vector<std::string>& lines) {
    return ScriptChecker(lines).Run();
}

}  // namespace corvane::check

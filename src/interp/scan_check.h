#pragma once
// The check of the templates against the text scan, asked for with CORVANE_SCAN_CHECK=1.
// Each line runs on its template while a tape records every argument read (its bytes and
// the errors before and after it), what every call selected and answered, and every
// question about what is left of the line. The line is then read again by the text scan,
// with the tape in place of the command and of the functions: each read must give the same
// bytes and leave the same errors, each call must select the same function, and an
// assignment must leave the variables as the template's run did. The remembered jump
// targets are looked for again on every jump and must be the same. A difference is reported
// and ends the run as an unexpected error.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "interp/interpreter.h"

namespace corvane {

class ScanCheck {
public:
    enum class Question : unsigned char { ArgumentsLeft, ListClosed };

    explicit ScanCheck(Interpreter& in) : in_(in) {}

    // Runs the line of the line loop, then checks it.
    void Run(LineDispatch& line);

    // What the interpreter tells while a line runs.
    void Started(std::int32_t index, int pos);
    std::string_view Read(Interpreter::ReadKind kind);
    void Answered(Question question, bool answer);
    void Call(const KeywordEntry* function, std::string_view name);
    void CompareTarget(std::string_view what, std::int32_t remembered, std::int32_t found);
    // A shortcut of the line's run must have left what the usual run left.
    void CompareShortcut(std::string_view what, bool same);

private:
    // What the reads depend on and change besides the line: the errors, and the line the
    // command has come to (a command may read the lines that follow its own).
    struct Errors {
        std::int32_t number = 0;
        RunFailure failure;
        std::int32_t currentLine = 0;
        bool operator==(const Errors&) const;
        std::string Described() const;
    };
    struct Event {
        enum class Kind : unsigned char { Start, Read, Answer, CallBegin, CallEnd, Done };
        Kind kind = Kind::Done;
        Interpreter::ReadKind read = Interpreter::ReadKind::Command;
        Question question = Question::ArgumentsLeft;
        bool answer = false;
        std::int32_t line = 0;
        int pos = 0;
        const KeywordEntry* function = nullptr;
        std::string text;  // a read's value, a call's name or result
        Errors before;
        Errors after;
    };
    // What the replay leaves as it was before the line and what it changes.
    struct Snapshot {
        std::array<std::string, 35> variables;
        std::string externalName;
        Errors errors;
        bool numberValid = true;
        int callDepth = 0;
        bool onTemplate = false;
        LineDispatch* scanLine = nullptr;
        LineTemplate* scanTemplate = nullptr;
        std::uint32_t cursor = 0;
    };
    // Thrown when the replay meets a difference.
    struct Differs {};

    Errors CurrentErrors() const;
    void SetErrors(const Errors& errors);
    Snapshot Take() const;
    void Restore(const Snapshot& snapshot);
    std::string_view ReadOnTemplate(Interpreter::ReadKind kind);
    // The replay.
    void Replay(const LineDispatch& line, const Snapshot& before, const Snapshot& after);
    void ReplayCommand(std::string& assigned);
    void ReplayCall(const KeywordEntry* function, std::string_view name);
    const Event& Next(Event::Kind expected);
    void ReplayRead(const Event& event, std::string_view value);
    [[noreturn]] void Difference(std::string what);

    Interpreter& in_;
    std::vector<Event> tape_;
    bool recording_ = false;
    bool replaying_ = false;
    std::size_t next_ = 0;  // the replay's next event
    std::string thrown_;    // why the template's run of the line ended early, if it did
    bool threw_ = false;
    std::string difference_;
};

}  // namespace corvane

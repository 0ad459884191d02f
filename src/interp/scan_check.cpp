#include "interp/scan_check.h"

#include <exception>

#include "platform/user_interface.h"

namespace corvane {
bool ScanCheck::Errors::operator==(const Errors& other) const {
    return number == other.number && failure.number == other.failure.number &&
           failure.where == other.failure.where && failure.what == other.failure.what &&
           failure.earlier == other.failure.earlier && currentLine == other.currentLine;
}

std::string ScanCheck::Errors::Described() const {
    return "error " + std::to_string(number) + " (" + failure.where + ": " + failure.what +
           (failure.earlier.empty() ? "" : ", after " + failure.earlier) + ") at line " +
           std::to_string(currentLine + 1);
}

void ScanCheck::Run(LineDispatch& line) {
    const Snapshot before = Take();
    tape_.clear();
    threw_ = false;
    thrown_.clear();
    std::exception_ptr ending;
    recording_ = true;
    try {
        in_.RunCommand(line);
        // A default Event is of kind Done. It is added only when the command returns, so a tape
        // without it stops where the command threw.
        tape_.push_back({});  // Done
    } catch (const std::exception& error) {
        // Keeps the exception itself, so that the caller gets its original type after the check;
        // the replay compares only its message.
        ending = std::current_exception();
        threw_ = true;
        thrown_ = error.what();
    }
    // Off before the replay: ReplayCommand and ReplayCall hold references into tape_, which a
    // further push_back could invalidate.
    recording_ = false;
    const Snapshot after = Take();
    Replay(line, before, after);
    Restore(after);
    // A difference may also come from CompareTarget while the command ran, so this can hold even
    // when the replay agreed. It takes precedence over the command's own exception.
    if (!difference_.empty()) {
        in_.ports.ui.ReportDiagnostic("scan check at line " + std::to_string(in_.CurrentLine + 1) +
                                      ": " + difference_);
        throw UnexpectedError("the template and the text scan of the line differ");
    }
    if (ending) std::rethrow_exception(ending);
}

void ScanCheck::Started(std::int32_t index, int pos) {
    if (!recording_) return;
    Event event;
    event.kind = Event::Kind::Start;
    event.line = index;
    event.pos = pos;
    event.before = CurrentErrors();
    tape_.push_back(std::move(event));
}

std::string_view ScanCheck::Read(Interpreter::ReadKind kind) {
    if (!recording_) return ReadOnTemplate(kind);
    // The event goes before those of the calls in the argument, as the replay meets them.
    const std::size_t at = tape_.size();
    Event event;
    event.kind = Event::Kind::Read;
    event.read = kind;
    event.before = CurrentErrors();
    tape_.push_back(std::move(event));
    const std::string_view value = ReadOnTemplate(kind);
    // Filled in by index, since calls inside the argument push their own events and may move the
    // vector's storage.
    tape_[at].text.assign(value);
    tape_[at].after = CurrentErrors();
    return value;
}

std::string_view ScanCheck::ReadOnTemplate(Interpreter::ReadKind kind) {
    switch (kind) {
        case Interpreter::ReadKind::Command:
            return in_.onTemplate_ ? in_.TemplateNextArg() : in_.TextNextArg();
        case Interpreter::ReadKind::Function:
            return in_.onTemplate_ ? in_.TemplateFuncArg() : in_.TextFuncArg();
        case Interpreter::ReadKind::Append:
            // The append changes the variable itself, so the value recorded is the whole variable
            // afterwards. The replay sets it against a full TextNextArg that starts from the old
            // variables.
            in_.AppendInPlace(*in_.scanLine_->variable);
            return *in_.scanLine_->variable;
    }
    return {};
}

void ScanCheck::Answered(Question question, bool answer) {
    if (!recording_) return;
    Event event;
    event.kind = Event::Kind::Answer;
    event.question = question;
    event.answer = answer;
    tape_.push_back(std::move(event));
}

void ScanCheck::Call(const KeywordEntry* function, std::string_view name) {
    // The text scan of the replay arrives here too; the function must not run a second time, so
    // the tape answers for it.
    if (replaying_) {
        ReplayCall(function, name);
        return;
    }
    if (recording_) {
        Event begin;
        begin.kind = Event::Kind::CallBegin;
        begin.function = function;
        begin.text = name;
        tape_.push_back(std::move(begin));
    }
    in_.CallFunction(function, name);
    if (!recording_) return;
    // Not reached when the function throws: the call then has no CallEnd, and ReplayCall runs off
    // the tape at the same place.
    Event end;
    end.kind = Event::Kind::CallEnd;
    end.text = in_.CallResult();
    end.after = CurrentErrors();
    tape_.push_back(std::move(end));
}

void ScanCheck::CompareTarget(std::string_view what, std::int32_t remembered, std::int32_t found) {
    if (remembered == LineDispatch::kNoTarget || remembered == found || !difference_.empty())
        return;
    difference_ = std::string(what) + ": line " + std::to_string(remembered + 1) +
                  " was remembered, line " + std::to_string(found + 1) + " is found";
}

void Interpreter::CompareShortcut(std::string_view what, bool same) {
    if (check_ != nullptr) check_->CompareShortcut(what, same);
}

void ScanCheck::CompareShortcut(std::string_view what, bool same) {
    if (same || !difference_.empty()) return;
    difference_ = std::string(what) + " differs from the line's usual run";
}

ScanCheck::Errors ScanCheck::CurrentErrors() const {
    return {in_.RunError, in_.failure_, in_.CurrentLine};
}

void ScanCheck::SetErrors(const Errors& errors) {
    in_.RunError = errors.number;
    in_.failure_ = errors.failure;
    in_.CurrentLine = errors.currentLine;
}

ScanCheck::Snapshot ScanCheck::Take() const {
    // The values must stand in the order of Snapshot's members, which this list initialises by
    // position.
    return {in_.Variables,   in_.ExternalName, CurrentErrors(), in_.NumberValid, in_.callDepth_,
            in_.onTemplate_, in_.scanLine_,    in_.template_,   in_.cursor_};
}

void ScanCheck::Restore(const Snapshot& snapshot) {
    in_.Variables = snapshot.variables;
    in_.ExternalName = snapshot.externalName;
    SetErrors(snapshot.errors);
    in_.NumberValid = snapshot.numberValid;
    in_.callDepth_ = snapshot.callDepth;
    in_.onTemplate_ = snapshot.onTemplate;
    in_.scanLine_ = snapshot.scanLine;
    in_.template_ = snapshot.scanTemplate;
    in_.cursor_ = snapshot.cursor;
}

void ScanCheck::Replay(const LineDispatch& line, const Snapshot& before, const Snapshot& after) {
    Restore(before);
    in_.textScan_ = true;
    replaying_ = true;
    next_ = 0;
    try {
        std::string assigned;
        bool threw = false;
        std::string reason;
        try {
            ReplayCommand(assigned);
        } catch (const Differs&) {
            throw;
        } catch (const std::exception& error) {
            threw = true;
            reason = error.what();
        }
        // Both readings must end alike, by returning or by throwing with the same message.
        if (threw != threw_ || reason != thrown_) {
            Difference(threw ? "the text scan ended the line: " + reason
                             : "the template's run ended the line: " + thrown_);
        }
        // ReplayCommand returns only at Done, the tape's last event, so events are left over here
        // only if the text scan threw the same message too early.
        if (next_ != tape_.size()) Difference("the text scan read less than the template");
        const bool assigns = line.kind == LineDispatch::Kind::Assignment && line.valueStart != 0 &&
                             line.variable != nullptr;
        // No command runs in the replay, so the assignment is made here from the last value read.
        // If the line threw, the variables are compared without it. Other commands may change
        // variables in ways the replay does not repeat, so they are not compared.
        if (assigns && !threw) *line.variable = assigned;
        if (assigns && in_.Variables != after.variables) Difference("the variables differ");
    } catch (const Differs&) {
    }
    // Restore does not cover these two flags; they must be off before the next line runs on its
    // template.
    in_.textScan_ = false;
    replaying_ = false;
}

void ScanCheck::ReplayCommand(std::string& assigned) {
    for (;;) {
        // The template's run threw at this point, so the replay ends with the same message for
        // Replay to compare.
        if (next_ == tape_.size()) throw UnexpectedError(thrown_);
        const Event& event = tape_[next_++];
        switch (event.kind) {
            case Event::Kind::Start:
                // The command may have changed the errors between its reads, and it is not run
                // here, so they are set from the tape before reading resumes.
                SetErrors(event.before);
                in_.StartReading(event.line, event.pos);
                break;
            case Event::Kind::Read:
                if (event.read == Interpreter::ReadKind::Function)
                    Difference("a command read a function's argument");
                SetErrors(event.before);
                // Calls in the argument come back through Call to ReplayCall, which moves next_
                // past their events before this read is compared.
                assigned = in_.TextNextArg();
                ReplayRead(event, assigned);
                break;
            case Event::Kind::Answer:
                if (in_.ArgumentsLeft() != event.answer)
                    Difference("whether arguments are left: the text scan answers otherwise");
                break;
            case Event::Kind::Done:
                return;
            // ReplayCall consumes the events of a call, so meeting one here means that the text
            // scan did not make a call the template made.
            default:
                Difference("a call outside an argument");
        }
    }
}

void ScanCheck::ReplayCall(const KeywordEntry* function, std::string_view name) {
    const Event& begin = Next(Event::Kind::CallBegin);
    if (begin.function != function || begin.text != name) {
        Difference("the call " + Quoted(begin.text) + " of the template is " + Quoted(name) +
                   " to the text scan");
    }
    // Plays the function's part until its CallEnd. For f(g(x)) with one read in each, the tape
    // holds begin f, read, begin g, read, end g, end f as events 0 to 5: this loop takes event 1,
    // the nested ReplayCall takes 2 to 4, and this loop returns at 5.
    for (;;) {
        if (next_ == tape_.size()) throw UnexpectedError(thrown_);
        const Event& event = tape_[next_++];
        switch (event.kind) {
            case Event::Kind::Read:
                if (event.read != Interpreter::ReadKind::Function)
                    Difference("a function read a command's argument");
                SetErrors(event.before);
                ReplayRead(event, in_.TextFuncArg());
                break;
            case Event::Kind::Answer:
                if (in_.ArgumentListClosed() != event.answer)
                    Difference(
                        "whether the argument list is closed: the text scan answers otherwise");
                break;
            case Event::Kind::CallEnd:
                // The text scan goes on with the recorded result and errors, as if the function
                // had just run.
                in_.CallResult() = event.text;
                SetErrors(event.after);
                return;
            default:
                Difference("the call " + Quoted(name) + " ends otherwise");
        }
    }
}

const ScanCheck::Event& ScanCheck::Next(Event::Kind expected) {
    if (next_ == tape_.size()) throw UnexpectedError(thrown_);
    const Event& event = tape_[next_++];
    if (event.kind != expected) Difference("the text scan meets a call the template did not");
    return event;
}

void ScanCheck::ReplayRead(const Event& event, std::string_view value) {
    if (value != event.text) {
        Difference("the template read " + Quoted(event.text) + ", the text scan " + Quoted(value));
    }
    // Equal bytes are not enough: a read that fails differently, or leaves CurrentLine elsewhere,
    // would change what the command does next.
    if (!(CurrentErrors() == event.after)) {
        Difference("after the read of " + Quoted(value) + " the template left " +
                   event.after.Described() + ", the text scan " + CurrentErrors().Described());
    }
}

void ScanCheck::Difference(std::string what) {
    // The first difference is kept, since later ones may merely follow from it; the throw abandons
    // the replay either way.
    if (difference_.empty()) difference_ = std::move(what);
    throw Differs{};
}

}  // namespace corvane

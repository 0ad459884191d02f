#include "interp/interpreter.h"

#include "interp/scan_check.h"
#include "platform/files.h"
#include "platform/user_interface.h"

namespace corvane {

Interpreter::Interpreter(Ports& portSet, const Language& language)
    : ports(portSet), language_(language) {
    // Made once, so that a function's CallResult stays where it is while calls nested in its
    // arguments are evaluated.
    callFrames_.resize(kMaxCallDepth);
}

Interpreter::~Interpreter() = default;

void Interpreter::CheckScans() {
    scanCheck_ = std::make_unique<ScanCheck>(*this);
    check_ = scanCheck_.get();
}

int Interpreter::ScriptMessageBox(const std::string& caption, const std::string& text, int flags) {
    if (text.empty()) {
        Fail(RunErrorCode::EmptyArgument, "the message text is empty");
        return 0;
    }
    return ports.ui.ShowMessageBox(caption, text, flags);
}

void Interpreter::SetApplicationTitle(const std::string& title) {
    ScriptTitle = title;
    ApplicationTitle = title;
    ports.ui.SetApplicationTitle(title);
}

std::string Interpreter::ResolveScriptFile(const std::string& name) {
    if (ports.files.FileExists(name)) return ports.files.FullPath(name);
    // An absolute name stays where it points even when no file is there yet.
    if (ports.paths.IsAbsolute(name)) return name;
    return ScriptDir + name;
}

}  // namespace corvane

// Runs one arbitrary line of script: whatever the bytes, the interpreter must finish the
// line without crashing, hanging or leaking. Lines whose command changes files or the
// registry or starts programs are passed over, so that fuzzing never touches the machine it
// runs on, and so is WAIT, which waits as long as the line asks (a virtual clock spins
// through it). The line runs on its template with the check of the templates on: a line
// that the text scan reads otherwise is a finding.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "interp/interpreter.h"
#include "keywords/language.h"
#include "support/machine_commands.h"
#include "support/recording_ports.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string line(reinterpret_cast<const char*>(data), size);
    if (corvane::testing::ReachesTheMachine(line)) return 0;
    corvane::testing::RecordingPorts ports;
    corvane::Interpreter in(ports.ports, corvane::ScriptLanguage());
    in.ScriptLines.push_back(line);
    in.InitRunState("/programs/test one \"two words\"", corvane::RunMode::Compiled);
    in.CheckScans();
    in.StartScript();
    for (const std::string& diagnostic : ports.diagnostics) {
        if (diagnostic.starts_with("scan check")) std::abort();
    }
    return 0;
}

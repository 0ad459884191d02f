// Runs one arbitrary line of script: whatever the bytes, the interpreter must finish the
// line without crashing, hanging or leaking. Lines whose command changes files or the
// registry or starts programs are passed over, so that fuzzing never touches the machine it
// runs on, and so is WAIT, which waits as long as the line asks (a virtual clock spins
// through it).
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "interp/interpreter.h"
#include "keywords/command_table.h"
#include "keywords/language.h"
#include "support/recording_ports.h"

namespace {

bool ReachesTheMachine(std::string_view line) {
    static constexpr std::array<std::string_view, 12> kCommands{
        "FILE", "DIRECTORY", "INIFILE", "REGISTRY", "LIST",     "RUN",
        "RUNH", "RUNM",      "RUNZ",    "SHELL",    "EXTERNAL", "WAIT"};
    const std::size_t start = line.find_first_not_of(' ');
    if (start == std::string_view::npos) return false;
    const std::string_view word = line.substr(start, line.find(' ', start) - start);
    std::string scratch;
    const corvane::KeywordEntry* command = corvane::FindCommand(word, scratch);
    if (command == nullptr) return false;
    for (const std::string_view name : kCommands) {
        if (command->keyword == name) return true;
    }
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string line(reinterpret_cast<const char*>(data), size);
    if (ReachesTheMachine(line)) return 0;
    corvane::testing::RecordingPorts ports;
    corvane::Interpreter in(ports.ports, corvane::ScriptLanguage());
    in.ScriptLines.push_back(line);
    in.InitRunState("/programs/test one \"two words\"", corvane::RunMode::Compiled);
    in.StartScript();
    return 0;
}

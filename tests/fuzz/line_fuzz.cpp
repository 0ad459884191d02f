// Runs one arbitrary line of script: whatever the bytes, the interpreter must finish the
// line without crashing, hanging or leaking.
#include <cstddef>
#include <cstdint>
#include <string>

#include "interp/interpreter.h"
#include "support/recording_ports.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    corvane::testing::RecordingPorts ports;
    corvane::Interpreter in(ports.ports);
    in.ScriptLines.emplace_back(reinterpret_cast<const char*>(data), size);
    in.InitRunState("/programs/test one \"two words\"", corvane::RunMode::Compiled);
    in.StartScript();
    return 0;
}

// Runs a small script under the debugger with arbitrary bytes from the client: whatever
// they are, every message is answered or refused and the run ends without crashing,
// hanging or leaking. The bytes arrive in pieces, as a stream does; when they run out the
// client has gone and the run ends.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

#include "debug/debugger.h"
#include "interp/interpreter.h"
#include "keywords/language.h"
#include "support/recording_ports.h"

namespace {

class FuzzedChannel final : public corvane::DebugChannel {
public:
    explicit FuzzedChannel(std::string_view bytes) : bytes_(bytes) {}
    bool Send(std::string_view) override { return true; }
    bool Receive(std::string& into, int) override {
        if (bytes_.empty()) return false;
        const std::size_t piece = std::min<std::size_t>(bytes_.size(), 97);
        into.append(bytes_.substr(0, piece));
        bytes_.remove_prefix(piece);
        return true;
    }

private:
    std::string_view bytes_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    corvane::testing::RecordingPorts ports;
    corvane::Interpreter in(ports.ports, corvane::ScriptLanguage());
    in.ScriptLines = {"%A = 1", "LIST 1,CREATE", "LIST 1,ADD,one", "GOSUB Sub",   "INFO %A", "STOP",
                      ":Sub",   "REM inside",    "%B = @SUCC(%A)", "GOTO Nowhere"};
    in.InitRunState("/programs/test one", corvane::RunMode::Compiled);
    FuzzedChannel channel(std::string_view(reinterpret_cast<const char*>(data), size));
    corvane::Debugger debugger(in, channel, {});
    if (!debugger.Configure()) return 0;
    in.Debugger = &debugger;
    in.StartScript();
    return 0;
}

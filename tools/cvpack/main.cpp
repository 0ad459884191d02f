// cvpack: packs scripts into programs, runs scripts directly and extracts them again.
#include <iostream>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "build_program.h"
#include "extract.h"
#include "run_program.h"
#include "runtime_location.h"
#include "script_source.h"

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>

#include <cstdio>
#endif

namespace {

using namespace corvane::cvpack;
using Arguments = std::span<const std::string>;

constexpr int kUsageStatus = 2;

constexpr const char* kUsage =
    "Usage:\n"
    "  cvpack build SCRIPT -o PROGRAM [--runtime FILE]\n"
    "      Packs the script source SCRIPT into the program PROGRAM, a copy of the runtime\n"
    "      FILE (default: the console runtime next to cvpack) with the script attached; a\n"
    "      bare name that is no file here is a runtime next to cvpack (--runtime zorer).\n"
    "  cvpack run [--runtime FILE] SCRIPT [ARGS...]\n"
    "      Packs SCRIPT into a temporary program, runs it with ARGS and returns its exit\n"
    "      status.\n"
    "  cvpack extract PROGRAM\n"
    "      Prints the script attached to PROGRAM.\n"
    "  cvpack --help\n"
    "      Prints this text.\n";

class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Stores the value that follows the option at index in slot; index moves onto the value.
void TakeOptionValue(Arguments arguments, std::size_t& index, std::optional<std::string>& slot) {
    const std::string& option = arguments[index];
    if (slot) throw UsageError(option + " is given twice");
    if (index + 1 >= arguments.size() || arguments[index + 1].empty()) {
        throw UsageError(option + " needs a file name");
    }
    slot = arguments[++index];
}

bool LooksLikeOption(const std::string& argument) {
    return argument.size() > 1 && argument.front() == '-';
}

std::filesystem::path RuntimeOrDefault(const std::optional<std::string>& runtime) {
    if (runtime) return NamedRuntime(*runtime);
    const std::filesystem::path found = DefaultRuntime();
    std::error_code error;
    if (!std::filesystem::exists(found, error)) {
        throw std::runtime_error("no console runtime at " + found.string() +
                                 "; name one with --runtime FILE");
    }
    return found;
}

int Build(Arguments arguments) {
    std::optional<std::string> script;
    std::optional<std::string> program;
    std::optional<std::string> runtime;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (argument == "-o") {
            TakeOptionValue(arguments, i, program);
        } else if (argument == "--runtime") {
            TakeOptionValue(arguments, i, runtime);
        } else if (LooksLikeOption(argument)) {
            throw UsageError("unknown option " + argument);
        } else if (script || argument.empty()) {
            throw UsageError("build takes one SCRIPT");
        } else {
            script = argument;
        }
    }
    if (!script) throw UsageError("build needs a SCRIPT");
    if (!program) throw UsageError("build needs -o PROGRAM");
    const std::vector<std::string> lines = LoadScriptSource(*script);
    BuildProgram(lines, RuntimeOrDefault(runtime), *program);
    return 0;
}

int Run(Arguments arguments) {
    std::optional<std::string> runtime;
    std::size_t i = 0;
    for (; i < arguments.size() && LooksLikeOption(arguments[i]); ++i) {
        if (arguments[i] == "--") {
            ++i;
            break;
        }
        if (arguments[i] != "--runtime") throw UsageError("unknown option " + arguments[i]);
        TakeOptionValue(arguments, i, runtime);
    }
    if (i >= arguments.size() || arguments[i].empty()) throw UsageError("run needs a SCRIPT");
    const std::string& script = arguments[i];
    const std::vector<std::string> scriptArguments(
        arguments.begin() + static_cast<std::ptrdiff_t>(i) + 1, arguments.end());
    const std::vector<std::string> lines = LoadScriptSource(script);
    return RunPackedScript(lines, script, RuntimeOrDefault(runtime), scriptArguments);
}

int Extract(Arguments arguments) {
    if (arguments.size() != 1 || arguments[0].empty()) {
        throw UsageError("extract takes one PROGRAM");
    }
#ifdef _WIN32
    // The lines go out exactly as stored, each ended by a line feed alone.
    _setmode(_fileno(stdout), _O_BINARY);
#endif
    return ExtractScript(arguments[0], std::cout, std::cerr);
}

int Dispatch(Arguments arguments) {
    if (arguments.empty()) throw UsageError("no command given");
    const std::string& command = arguments[0];
    const Arguments rest = arguments.subspan(1);
    if (command == "--help" || command == "-h" || command == "help") {
        std::cout << kUsage;
        return 0;
    }
    if (command == "build") return Build(rest);
    if (command == "run") return Run(rest);
    if (command == "extract") return Extract(rest);
    throw UsageError("unknown command " + command);
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    try {
        return Dispatch(arguments);
    } catch (const UsageError& error) {
        std::cerr << "cvpack: " << error.what() << "\nRun \"cvpack --help\" for the usage.\n";
        return kUsageStatus;
    } catch (const std::exception& error) {
        std::cerr << "cvpack: " << error.what() << '\n';
        return 1;
    }
}

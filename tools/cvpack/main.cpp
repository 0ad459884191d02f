// cvpack: packs scripts into programs, runs scripts directly and extracts them again.
#include <charconv>
#include <iostream>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/code_page.h"
#include "build_program.h"
#include "check/check_report.h"
#include "check/source_encoding.h"
#include "debug_adapter.h"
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

using namespace corvane;
using namespace corvane::cvpack;
using namespace corvane::check;
using Arguments = std::span<const std::string>;

constexpr int kUsageStatus = 2;

constexpr const char* kUsage =
    "Usage:\n"
    "  cvpack build SCRIPT -o PROGRAM [--runtime FILE] [--codepage N] [--strict]\n"
    "      Packs the script source SCRIPT into the program PROGRAM, a copy of the runtime\n"
    "      FILE (default: the console runtime next to cvpack) with the script attached; a\n"
    "      bare name that is no file here is a runtime next to cvpack (--runtime zorer).\n"
    "      Prints what \"cvpack check\" finds; with --strict an error makes no program.\n"
    "  cvpack run [--runtime FILE] [--codepage N] SCRIPT [ARGS...]\n"
    "      Packs SCRIPT into a temporary program, runs it with ARGS and returns its exit\n"
    "      status.\n"
    "  cvpack check [--codepage N] SCRIPT...\n"
    "      Checks scripts without running them and prints each finding as\n"
    "      FILE:LINE:COLUMN: error|warning: message. Exits with 1 after an error.\n"
    "  cvpack extract [--utf8] [--codepage N] PROGRAM\n"
    "      Prints the script attached to PROGRAM, with --utf8 converted to UTF-8.\n"
    "  cvpack dap\n"
    "      The debug adapter: speaks the debug protocol on standard input and output\n"
    "      (docs/debugging.md).\n"
    "  cvpack --help\n"
    "      Prints this text.\n"
    "A script source saved as UTF-8 is converted to the Windows code page N, 1252 unless\n"
    "--codepage names another: 874 or 1250 to 1258.\n";

// A type of its own lets main tell a wrong command line from a failure at work: it is answered
// with a hint at the help text and kUsageStatus.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Stores the value that follows the option at index in slot; index moves onto the value.
void TakeOptionValue(Arguments arguments, std::size_t& index, std::optional<std::string>& slot,
                     std::string_view what = "a file name") {
    const std::string& option = arguments[index];
    // slot doubles as the record that the option was seen, so a second "-o" is refused instead of
    // replacing the first value.
    if (slot) throw UsageError(option + " is given twice");
    if (index + 1 >= arguments.size() || arguments[index + 1].empty()) {
        throw UsageError(option + " needs " + std::string(what));
    }
    // The value is taken even when it begins with a dash. With "a -o b c" and index 1, index
    // becomes 2, and the increment of the caller's loop goes on with "c" at 3.
    slot = arguments[++index];
}

// The code page that --codepage names, 1252 without it.
const CodePageTable& CodePageOf(const std::optional<std::string>& option) {
    int number = kDefaultCodePage;
    if (option) {
        const char* end = option->data() + option->size();
        const auto [stop, error] = std::from_chars(option->data(), end, number);
        // std::from_chars leaves number alone when it finds no digits and stops early in "1252x",
        // so either would pass as 1252 without this. Zero sends them to the same lookup and
        // message as an unlisted number.
        if (error != std::errc{} || stop != end) number = 0;
    }
    const CodePageTable* page = FindCodePage(number);
    if (page == nullptr) {
        throw UsageError("--codepage " + *option + " is no code page cvpack knows; it knows " +
                         KnownCodePages());
    }
    return *page;
}

// Options that build, run and check share.
struct SourceOptions {
    std::optional<std::string> runtime;
    std::optional<std::string> codePage;

    // Takes the option at index, if it is one of them.
    bool Take(Arguments arguments, std::size_t& index) {
        // When this returns false, index has not moved and the caller goes on testing the same
        // argument; when it returns true, index stands on the option's value.
        if (arguments[index] == "--runtime") {
            TakeOptionValue(arguments, index, runtime);
        } else if (arguments[index] == "--codepage") {
            TakeOptionValue(arguments, index, codePage, "a code page number");
        } else {
            return false;
        }
        return true;
    }
};

// A script source ready to pack: read, and converted when it is UTF-8.
ScriptText ReadScript(const std::string& script, const CodePageTable& page) {
    return PrepareScriptText(LoadScriptSource(script), page);
}

bool LooksLikeOption(const std::string& argument) {
    return argument.size() > 1 && argument.front() == '-';
}

std::filesystem::path RuntimeOrDefault(const std::optional<std::string>& runtime) {
    return runtime ? NamedRuntime(*runtime) : DefaultRuntime();
}

int Build(Arguments arguments) {
    std::optional<std::string> script;
    std::optional<std::string> program;
    SourceOptions options;
    bool strict = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (argument == "-o") {
            TakeOptionValue(arguments, i, program);
        } else if (argument == "--strict") {
            strict = true;
        } else if (options.Take(arguments, i)) {
            continue;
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
    const CodePageTable& page = CodePageOf(options.codePage);
    const ScriptText text = ReadScript(*script, page);
    const CheckTally tally = CheckAndReport(*script, text, page, std::cerr);
    if (strict && tally.errors > 0) {
        throw std::runtime_error(*script + " has " + std::to_string(tally.errors) +
                                 (tally.errors == 1 ? " error" : " errors") +
                                 "; with --strict no program is made");
    }
    BuildProgram(text.lines, page.number, RuntimeOrDefault(options.runtime), *program);
    return 0;
}

int Run(Arguments arguments) {
    SourceOptions options;
    std::size_t i = 0;
    for (; i < arguments.size() && LooksLikeOption(arguments[i]); ++i) {
        if (arguments[i] == "--") {
            ++i;
            break;
        }
        if (!options.Take(arguments, i)) throw UsageError("unknown option " + arguments[i]);
    }
    if (i >= arguments.size() || arguments[i].empty()) throw UsageError("run needs a SCRIPT");
    const std::string& script = arguments[i];
    const std::vector<std::string> scriptArguments(
        arguments.begin() + static_cast<std::ptrdiff_t>(i) + 1, arguments.end());
    const CodePageTable& page = CodePageOf(options.codePage);
    const ScriptText text = ReadScript(script, page);
    ReportUnheldCharacters(script, text, page, std::cerr);
    return RunPackedScript(text.lines, page.number, script, RuntimeOrDefault(options.runtime),
                           scriptArguments);
}

// Every script is checked, also after one that cannot be read.
int Check(Arguments arguments) {
    SourceOptions options;
    std::vector<std::string> scripts;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        // --codepage is tested here rather than left to Take, which would also accept --runtime;
        // check uses no runtime and refuses that option as unknown.
        if (arguments[i] == "--codepage") {
            options.Take(arguments, i);
        } else if (LooksLikeOption(arguments[i])) {
            throw UsageError("unknown option " + arguments[i]);
        } else if (arguments[i].empty()) {
            throw UsageError("check takes names of scripts");
        } else {
            scripts.push_back(arguments[i]);
        }
    }
    if (scripts.empty()) throw UsageError("check needs a SCRIPT");
    // Looked up outside the try below, so a wrong code page ends the command as a usage error
    // before any script is read.
    const CodePageTable& page = CodePageOf(options.codePage);
    bool failed = false;
    for (const std::string& script : scripts) {
        try {
            // The call stands left of the ||: with failed first, one failure would keep the later
            // scripts from being checked.
            failed = CheckAndReport(script, ReadScript(script, page), page, std::cout).errors > 0 ||
                     failed;
        } catch (const std::exception& error) {
            std::cerr << "cvpack: " << error.what() << '\n';
            failed = true;
        }
    }
    return failed ? 1 : 0;
}

int Extract(Arguments arguments) {
    std::optional<std::string> program;
    std::optional<std::string> codePage;
    bool utf8 = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        if (arguments[i] == "--utf8") {
            utf8 = true;
        } else if (arguments[i] == "--codepage") {
            TakeOptionValue(arguments, i, codePage, "a code page number");
        } else if (LooksLikeOption(arguments[i])) {
            throw UsageError("unknown option " + arguments[i]);
        } else if (program || arguments[i].empty()) {
            throw UsageError("extract takes one PROGRAM");
        } else {
            program = arguments[i];
        }
    }
    if (!program) throw UsageError("extract takes one PROGRAM");
    const CodePageTable* page = codePage ? &CodePageOf(codePage) : nullptr;
#ifdef _WIN32
    // The lines go out exactly as stored, each ended by a line feed alone.
    _setmode(_fileno(stdout), _O_BINARY);
#endif
    return ExtractScript(*program, utf8, page, std::cout, std::cerr);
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
    if (command == "check") return Check(rest);
    if (command == "extract") return Extract(rest);
    if (command == "dap") return RunDebugAdapter();
    throw UsageError("unknown command " + command);
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    try {
        return Dispatch(arguments);
    } catch (const UsageError& error) {
        // This handler has to stand before the one for std::exception, from which UsageError
        // derives through std::runtime_error; behind it, it would never be entered.
        std::cerr << "cvpack: " << error.what() << "\nRun \"cvpack --help\" for the usage.\n";
        return kUsageStatus;
    } catch (const std::exception& error) {
        std::cerr << "cvpack: " << error.what() << '\n';
        return 1;
    }
}

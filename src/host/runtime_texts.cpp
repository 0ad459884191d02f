/*
 * Builds the texts the runtime shows about itself. VersionText opens the usage text, and the
 * warning is a script line rather than plain output, so it has to obey the script's quoting.
 */
#include "host/runtime_texts.h"

#include "interp/interpreter.h"

namespace corvane {

std::string VersionText() {
    return "Corvane " + std::string(kRuntimeVersion) + " Runtime";
}

// The given name replaces the runtime's own in the usage line and the closing hint; cvpack is
// spelled out.
std::string UsageText(std::string_view runtimeName) {
    const std::string name(runtimeName);
    return VersionText() +
           "\n\n"
           "Usage: " +
           name +
           " PROGRAM [ARGUMENTS...]\n"
           "Runs the script attached to the compiled program PROGRAM; the ARGUMENTS become\n"
           "%1 to %9. A compiled program started on its own runs its own script.\n"
           "\n"
           "Scripts are written as text files and made into programs with cvpack:\n"
           "  cvpack check SCRIPT.cvs               finds mistakes without running it\n"
           "  cvpack run SCRIPT.cvs [ARGUMENTS...]  runs a script source\n"
           "  cvpack build SCRIPT.cvs -o PROGRAM    makes a program\n"
           "\n" +
           name + " --version shows the version, " + name + " --help this text.";
}

std::string ScriptSourceWarningLine(std::string_view path) {
    // Quoted, the text may hold commas, "%" and "@" without being expanded.
    const std::string source =
        path.find('"') == std::string_view::npos ? std::string(path) : "SCRIPT.cvs";
    // The quotes opened before the source close only after the command, so the path stands twice
    // inside one quoted text.
    return "WARN \"" + source + " is a script source, not a program. Run it with: cvpack run " +
           source + "\"";
}

}  // namespace corvane

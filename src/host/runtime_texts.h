#pragma once
// What the runtime says about itself to someone who starts it by hand: its version, its
// usage, and where a script source goes instead.
#include <string>
#include <string_view>

namespace corvane {

// "Corvane 2.10 (32-bit) Runtime".
std::string VersionText();

// How to start the runtime, and how programs are made, for the name it was started under.
std::string UsageText(std::string_view runtimeName);

// The line of the one-line script that a runtime started on a script source runs: a
// warning that script sources run with cvpack. The path appears in it unless it holds a
// double quote, which the line could not carry.
std::string ScriptSourceWarningLine(std::string_view path);

}  // namespace corvane

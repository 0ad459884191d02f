#include "interp/interpreter.h"

#include <algorithm>
#include <cstring>

namespace corvane {

Interpreter::Interpreter(Ports& portSet) : ports(portSet) {
    // Reserved once, so that a function's CallResult stays where it is while calls nested in
    // its arguments are evaluated.
    callResults_.reserve(kMaxCallDepth);
}

void Interpreter::DeleteText(int pos, int count) {
    if (pos < 1 || pos > LineLength() || count <= 0) return;
    LineText.erase(static_cast<std::size_t>(pos - 1), static_cast<std::size_t>(count));
}

void Interpreter::ReplaceText(int pos, int count, std::string_view text) {
    LineText.replace(static_cast<std::size_t>(pos - 1), static_cast<std::size_t>(count), text);
}

void Interpreter::LoadLine(std::int32_t index) {
    LineText.assign(ScriptLines[static_cast<std::size_t>(index)]);
    ScanPos = 1;
}

}  // namespace corvane

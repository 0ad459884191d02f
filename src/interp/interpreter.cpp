#include "interp/interpreter.h"

#include <algorithm>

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

void Interpreter::InsertText(int pos, std::string_view text) {
    LineText.insert(static_cast<std::size_t>(pos - 1), text);
}

void Interpreter::LoadLine(std::int32_t index) {
    LineText.assign(ScriptLines[static_cast<std::size_t>(index)]);
    ScanPos = 1;
}

}  // namespace corvane

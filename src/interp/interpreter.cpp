#include "interp/interpreter.h"

#include <algorithm>

namespace corvane {

Interpreter::Interpreter(Ports& portSet) : ports(portSet) {}

std::string Interpreter::Slice(int first, int end) const {
    first = std::max(first, 1);
    end = std::min(end, LineLength() + 1);
    if (end <= first) return {};
    return LineText.substr(static_cast<std::size_t>(first - 1),
                           static_cast<std::size_t>(end - first));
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

#include "base/text.h"

namespace corvane {

void UpperCase(std::string& text) {
    for (char& c : text)
        c = UpperCase(c);
}

void UpperCaseInto(std::string_view text, std::string& out) {
    out.resize(text.size());
    for (std::size_t i = 0; i < text.size(); ++i)
        out[i] = UpperCase(text[i]);
}

int FirstPositionIgnoringCase(std::string_view text, std::string_view part) {
    if (part.empty() || part.size() > text.size()) return 0;
    const char first = UpperCase(part.front());
    for (std::size_t i = 0; i + part.size() <= text.size(); ++i) {
        if (UpperCase(text[i]) == first && EqualsIgnoringCase(text.substr(i, part.size()), part)) {
            return static_cast<int>(i) + 1;
        }
    }
    return 0;
}

namespace {
bool IsBlankOrControl(char c) {
    return static_cast<unsigned char>(c) <= 32;
}
}  // namespace

std::string_view TrimControls(std::string_view text) {
    std::size_t first = 0;
    std::size_t end = text.size();
    while (first < end && IsBlankOrControl(text[first]))
        ++first;
    while (end > first && IsBlankOrControl(text[end - 1]))
        --end;
    return text.substr(first, end - first);
}

}  // namespace corvane

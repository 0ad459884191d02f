/*
 * Compares, searches, checks and trims texts byte by byte. Whatever ignores case here goes through
 * the one-character UpperCase, so bytes outside a to z keep their value and the locale plays no
 * part.
 */
#include "base/text.h"

#include <algorithm>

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

bool TextLessIgnoringCase::operator()(std::string_view a, std::string_view b) const {
    const std::size_t common = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < common; ++i) {
        // Compared as unsigned, bytes above 127 sort after the ASCII characters even where char is
        // signed.
        const auto x = static_cast<unsigned char>(UpperCase(a[i]));
        const auto y = static_cast<unsigned char>(UpperCase(b[i]));
        if (x != y) return x < y;
    }
    // With an equal common part the shorter text comes first, as "AB" before "abc"; equal texts
    // give false, as a sort order requires.
    return a.size() < b.size();
}

int FirstPositionIgnoringCase(std::string_view text, std::string_view part) {
    // The empty case must leave here, since front() below needs a character.
    if (part.empty() || part.size() > text.size()) return 0;
    const char first = UpperCase(part.front());
    for (std::size_t i = 0; i + part.size() <= text.size(); ++i) {
        // Comparing the first character spares most full comparisons; "cd" in "abCD" matches at
        // index 2 and gives 3.
        if (UpperCase(text[i]) == first && EqualsIgnoringCase(text.substr(i, part.size()), part)) {
            return static_cast<int>(i) + 1;
        }
    }
    return 0;
}

bool IsIdentifier(std::string_view text) {
    const auto letter = [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
    };
    if (text.empty() || !letter(text.front())) return false;
    for (const char c : text) {
        if (!letter(c) && !(c >= '0' && c <= '9')) return false;
    }
    return true;
}

namespace {
bool IsBlankOrControl(char c) {
    // Without the cast, bytes above 127 would be negative where char is signed and be trimmed as
    // blanks.
    return static_cast<unsigned char>(c) <= 32;
}
}  // namespace

// The result is a view into the argument and must not outlive its storage; a text of blanks alone
// gives an empty view.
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

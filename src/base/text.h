#pragma once
// Text rules of the language: only the ASCII letters have a case, and the control
// characters count as blanks when a text is trimmed.
#include <string>
#include <string_view>

namespace corvane {

inline char UpperCase(char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - ('a' - 'A')) : c;
}

// Upper-cases the ASCII letters of a text in place.
void UpperCase(std::string& text);
// Copies a text into out, upper-cased, reusing out's storage.
void UpperCaseInto(std::string_view text, std::string& out);
inline bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (UpperCase(a[i]) != UpperCase(b[i])) return false;
    }
    return true;
}
// The 1-based position of the first occurrence of part in text, 0 when it does not occur.
constexpr int FirstPosition(std::string_view text, std::string_view part) {
    const std::size_t found = text.find(part);
    return found == std::string_view::npos ? 0 : static_cast<int>(found) + 1;
}

// The same, comparing without case; 0 also when part is empty.
int FirstPositionIgnoringCase(std::string_view text, std::string_view part);

// The order of sorted lists and list boxes: the bytes of the texts with the ASCII letters
// upper-cased.
struct TextLessIgnoringCase {
    bool operator()(std::string_view a, std::string_view b) const;
};

// True for an identifier, as control names are: a letter or "_" followed by letters, digits
// and "_".
bool IsIdentifier(std::string_view text);

// The text without its leading and trailing characters of code 32 or less.
std::string_view TrimControls(std::string_view text);

}  // namespace corvane

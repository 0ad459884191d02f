#pragma once
// UTF-8: reading characters from bytes and writing them.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace corvane {

struct DecodedCharacter {
    char32_t character;
    std::size_t length;  // bytes
};

// The character at the start of text, or nothing when its bytes are no well-formed UTF-8
// (a stray continuation byte, a sequence cut short, an overlong form, a surrogate, a value
// above U+10FFFF). The text must not be empty.
std::optional<DecodedCharacter> DecodeUtf8(std::string_view text);

// Whether all of the text is well-formed UTF-8.
bool IsValidUtf8(std::string_view text);

void AppendUtf8(char32_t character, std::string& out);

}  // namespace corvane

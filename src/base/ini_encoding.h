#pragma once
// The encodings of INI files, as the Windows profile services tell them apart: a file that
// begins with a byte order mark of UTF-8, UTF-16 little-endian or big-endian is in that
// encoding, every other file is in the program's code page. The INI engine reads a file in
// its own form, the page's bytes or UTF-8, so that a write keeps every character of the
// file, and writes it back in the encoding it found; only the names, values and defaults
// that the program gives and gets are in the program's code page.
#include <string>
#include <string_view>

namespace corvane {

enum class IniEncoding { CodePage, Utf8, Utf16LittleEndian, Utf16BigEndian };

struct DecodedIniFile {
    IniEncoding encoding;
    // The UTF-8 of a file with a mark, where a broken UTF-8 sequence, an unpaired surrogate
    // and an odd last byte of UTF-16 are U+FFFD, one for each byte or unit.
    std::string converted;
    // The bytes of a file in the code page, read where they are.
    std::string_view original;

    // The text without the byte order mark.
    std::string_view Text() const {
        return encoding == IniEncoding::CodePage ? original : std::string_view(converted);
    }
};

// The decoding of a file's bytes, which must outlive it.
DecodedIniFile DecodeIniFile(std::string_view bytes);

// The text of a decoded file as the bytes of a file in that encoding, with its mark.
std::string EncodeIniFile(IniEncoding encoding, std::string_view text);

// A text in the program's code page in the form the file's text has, and back. A character
// the page cannot write becomes "?" (one for each UTF-16 unit: two beyond U+FFFF).
std::string ToIniText(IniEncoding encoding, std::string_view pageText);
std::string FromIniText(IniEncoding encoding, std::string_view text);

}  // namespace corvane

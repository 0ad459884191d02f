#pragma once
// The encodings of INI files, as the Windows profile services tell them apart: a file that
// begins with a byte order mark of UTF-8, UTF-16 little-endian or big-endian is in that
// encoding, every other file is in the program's code page. The INI engine works in the
// code page and writes a file back in the encoding it found.
#include <string>
#include <string_view>

namespace corvane {

enum class IniEncoding { CodePage, Utf8, Utf16LittleEndian, Utf16BigEndian };

struct DecodedIniFile {
    IniEncoding encoding;
    std::string text;  // in the program's code page, without the byte order mark
};

// The file's text in the program's code page: a character the page cannot write becomes
// "?", as do the bytes of a broken UTF-8 sequence and an odd last byte of UTF-16.
DecodedIniFile DecodeIniFile(std::string_view bytes);

// The text, in the program's code page, as the bytes of a file in that encoding, with its
// byte order mark.
std::string EncodeIniFile(IniEncoding encoding, std::string_view text);

}  // namespace corvane

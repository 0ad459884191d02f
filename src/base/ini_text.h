#pragma once
// INI files as the Windows profile services read and write them. A file is a list of
// sections: the lines before the first header, then each "[name]" line with the lines
// below it. A line is a header when it begins with "[" and holds a "]" (the name ends at the
// last one); every other line is an entry, "key=value" or a key alone, comments (lines
// beginning with ";") included. Blank lines are dropped; names and values lose the blanks
// around them; names are compared without case. Lines end with CR, LF or CR LF when read,
// with CR LF when written. A file may be in the program's code page or, after a byte order
// mark, in UTF-8 or UTF-16 (see ini_encoding.h), and is written back in its encoding.
#include <optional>
#include <string>
#include <string_view>

namespace corvane {

inline constexpr std::size_t kMaxIniValueLength = 255;

// The value of a key in a section (one pair of enclosing quotes removed), or nothing when
// the section or the key does not exist or the key's line has no "=". Only the first
// section of a name and the first entry of a key count.
std::optional<std::string> FindIniValue(std::string_view file, std::string_view section,
                                        std::string_view key);

// What the profile services read: the key's value, or, when the file (nothing), the
// section or the key is missing, the fallback without its trailing spaces and one pair of
// enclosing quotes; at most 255 characters either way.
std::string ReadIniValue(const std::optional<std::string>& file, std::string_view section,
                         std::string_view key, std::string_view fallback);

// The file with key=value in the section, the value without its leading blanks: an existing
// key gets the new value (and keeps its spelling), a new key goes at the end of its section,
// a new section at the end of the file. The file is written anew from its sections, so
// blank lines go and every line ends with CR LF; a file whose key already holds the value
// is given back unchanged.
std::string SetIniValue(std::string_view file, std::string_view section, std::string_view key,
                        std::string_view value);

}  // namespace corvane

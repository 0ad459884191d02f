#pragma once
// The INI format of the Windows profile services, on texts: "[section]" lines open a
// section, "key=value" lines belong to the section above them, lines beginning with ";" are
// comments; section and key names are compared without case and without the blanks around
// them. Lines end with CR, LF or CR LF; written lines end with CR LF.
#include <optional>
#include <string>
#include <string_view>

namespace corvane {

// The value of a key in a section (blanks around it and one pair of enclosing quotes
// removed), or nothing when the section or the key does not exist.
std::optional<std::string> FindIniValue(std::string_view text, std::string_view section,
                                        std::string_view key);

// The text with key=value in the section: an existing key's line is replaced (the key keeps
// its spelling in the file), a new key goes
// behind the section's last entry, a new section at the end of the text.
std::string SetIniValue(std::string_view text, std::string_view section, std::string_view key,
                        std::string_view value);

}  // namespace corvane

#pragma once
// INI files in the format of the Windows profile services: sections in brackets, key=value
// lines, section and key names compared without case.
#include <string>

namespace corvane {

class IniFiles {
public:
    virtual ~IniFiles() = default;
    // The value of a key (at most 255 characters), or the fallback when the file, the
    // section or the key does not exist.
    virtual std::string ReadValue(const std::string& file, const std::string& section,
                                  const std::string& key, const std::string& fallback) = 0;
    // Writes key=value into the section, creating the file, section or key as needed. The
    // names and the value hold no line break, the key no "=" and the section no "]".
    virtual bool WriteValue(const std::string& file, const std::string& section,
                            const std::string& key, const std::string& value) = 0;
};

}  // namespace corvane

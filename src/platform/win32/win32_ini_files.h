#pragma once
// INI files through the Windows profile services.
// zorer.exe and zorerc.exe wire it into their ports (win32_services.h).
#include "platform/ini_files.h"

namespace corvane {

// INI files through the Windows profile services.
class Win32IniFiles : public IniFiles {
public:
    std::string ReadValue(const std::string& file, const std::string& section,
                          const std::string& key, const std::string& fallback) override;
    bool WriteValue(const std::string& file, const std::string& section, const std::string& key,
                    const std::string& value) override;
};

}  // namespace corvane

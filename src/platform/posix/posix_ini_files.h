#pragma once
// INI files on Linux, read and written by the runtime's own engine in the format of the
// Windows profile services. A name without a directory refers to the runtime's
// configuration directory, as on Windows it refers to the Windows directory. Every write
// replaces the file as one step, under a lock on the file, so that programs writing the
// same file at once lose none of each other's keys.
// zorer and zorerc on Linux wire it into their ports.
#include "platform/ini_files.h"

namespace corvane {

class PosixIniFiles : public IniFiles {
public:
    std::string ReadValue(const std::string& file, const std::string& section,
                          const std::string& key, const std::string& fallback) override;
    bool WriteValue(const std::string& file, const std::string& section, const std::string& key,
                    const std::string& value) override;
};

}  // namespace corvane

/*
 * Declares the reading and writing of single text values, each addressed by file, section and key;
 * reading takes a fallback text, and writing reports success.
 */
#pragma once
#include "platform/profile_files.h"

namespace corvane {

// INI files through the Windows profile services.
class Win32ProfileFiles : public ProfileFiles {
public:
    std::string ReadValue(const std::string& file, const std::string& section,
                          const std::string& key, const std::string& fallback) override;
    bool WriteValue(const std::string& file, const std::string& section, const std::string& key,
                    const std::string& value) override;
};

}  // namespace corvane

#pragma once
// A reader of the version resource of Windows program files (PE format), so that VERINFO
// works on Linux without the Windows version API: resource directory, VS_VERSIONINFO,
// its translation table and the strings of the first translation.
#include <optional>
#include <string>
#include <string_view>

namespace corvane {

// The texts of a program file's version resource, in its first translation.
struct VersionStrings {
    std::string companyName, originalFilename, fileVersion, productName, fileDescription,
        productVersion, legalCopyright;
};

// The version strings of the whole contents of a program file; nothing when it holds no
// readable version resource.
std::optional<VersionStrings> ParseVersionResource(std::string_view file);

}  // namespace corvane

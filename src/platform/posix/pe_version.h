#pragma once
// A reader of the version resource of Windows program files (PE format), so that VERINFO
// works on Linux without the Windows version API: resource directory, VS_VERSIONINFO,
// its translation table and the strings of the first translation.
#include <optional>
#include <string_view>

#include "platform/file_system.h"

namespace corvane {

std::optional<VersionStrings> ParseVersionResource(std::string_view file);

}  // namespace corvane

#pragma once
// File names between a script, whose texts are in the program's code page, and the Linux
// file system, whose names are UTF-8 bytes (see FileNameOnDisk in base/page_text.h). Every
// Linux port that takes a name from a script or gives one to it goes through these.
#include <string>
#include <string_view>
#include <vector>

namespace corvane {

std::string DiskName(std::string_view scriptName);
std::string ScriptName(std::string_view diskName);
std::vector<std::string> ScriptNames(const std::vector<std::string>& diskNames);

}  // namespace corvane

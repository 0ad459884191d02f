#pragma once
// The first icon of a Windows program file, as the system's icon extraction finds it: the
// first icon group of the resources, turned into the bytes of an icon file that any icon
// reader loads.
#include <optional>
#include <string>
#include <string_view>

namespace corvane {

// The icon file of the first icon group. With a preferred size, only the group's image of
// that size (or the nearest) is kept, in its deepest colours; without one, every image.
// None when the file has no icon group or its images cannot be read. The entries read are
// those the group holds, and the images kept are together no larger than the program file:
// a group that names one image again and again keeps the entries up to that size.
std::optional<std::string> FirstIconFile(std::string_view programFile, int preferredSize = 0);

}  // namespace corvane

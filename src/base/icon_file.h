#pragma once
// The directory of an icon file (.ico): how many of its images a reader need take.
#include <cstddef>
#include <string_view>

namespace corvane {

// The number of the directory's leading entries whose images lie in the file and are
// together no larger than it: a directory that names one image over and over counts only
// as many of its entries as the file's bytes could hold apart.
std::size_t IconImagesHeld(std::string_view iconFile);

}  // namespace corvane

// The directory of an icon file: how many of its images are there to read.
#include "base/icon_file.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "base/little_endian_append.h"

namespace corvane {
namespace {

// An icon file whose directory counts the entries given, each naming an image by its size
// and offset, followed by the bytes given.
std::string IconFile(std::size_t count,
                     const std::vector<std::pair<std::uint32_t, std::uint32_t>>& entries,
                     const std::string& images) {
    std::string file;
    PutU16(file, 0);
    PutU16(file, 1);
    PutU16(file, static_cast<std::uint32_t>(count));
    for (const auto& [size, offset] : entries) {
        file += std::string("\x10\x10\0\0\1\0\x20\0", 8);
        PutU32(file, size);
        PutU32(file, offset);
    }
    return file + images;
}

TEST(IconFileTest, TheImagesHeldAreThoseThatLieInTheFileAndFitItTogether) {
    const std::string image(100, 'i');
    const std::vector<std::pair<std::uint32_t, std::uint32_t>> repeated(1000, {100, 16006});
    const std::string manyOfOne = IconFile(1000, repeated, image);
    const std::vector<std::pair<const char*, std::pair<std::string, std::size_t>>> cases = {
        {"two images", {IconFile(2, {{50, 38}, {50, 88}}, image), 2}},
        {"no entries", {IconFile(0, {}, image), 0}},
        {"a count beyond the directory", {IconFile(3, {{50, 38}, {50, 88}}, image), 2}},
        {"an image past the end", {IconFile(2, {{50, 38}, {51, 88}}, image), 1}},
        {"an image far past the end", {IconFile(2, {{50, 38}, {1, 0xFFFFFFFF}}, image), 1}},
        {"one image named again and again", {manyOfOne, manyOfOne.size() / image.size()}},
        {"too short for a directory", {std::string("\0\0\1", 3), 0}},
    };
    for (const auto& [what, file] : cases)
        EXPECT_EQ(IconImagesHeld(file.first), file.second) << what;
}

}  // namespace
}  // namespace corvane

// The first icon of a Windows program file, turned into an icon file.
#include "base/pe_icon.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "base/little_endian_append.h"
#include "base/pe_resources.h"

namespace corvane {
namespace {

void PutU32At(std::string& out, std::size_t at, std::uint32_t value) {
    std::string bytes;
    PutU32(bytes, value);
    out.replace(at, 4, bytes);
}

struct Resource {
    std::uint32_t name;
    std::string data;
};

struct ResourceType {
    std::uint32_t type;
    std::vector<Resource> resources;  // in the order of the directory
};

constexpr std::uint32_t kSectionAddress = 0x1000;
constexpr std::uint32_t kSubdirectory = 0x80000000u;

std::string DirectoryHeader(std::size_t entries) {
    std::string header(12, '\0');
    PutU16(header, 0);
    PutU16(header, static_cast<std::uint32_t>(entries));
    return header;
}

// A resource section: the directory of types, one of names for each type, one of a single
// language for each resource, the data entries, then the data.
std::string ResourceSection(const std::vector<ResourceType>& types) {
    std::size_t resources = 0;
    for (const ResourceType& type : types)
        resources += type.resources.size();
    std::size_t names = 16 + 8 * types.size();
    std::size_t languages = names;
    for (const ResourceType& type : types)
        languages += 16 + 8 * type.resources.size();
    const std::size_t entries = languages + 24 * resources;
    std::size_t data = entries + 16 * resources;

    std::string section = DirectoryHeader(types.size());
    std::string nameDirectories, languageDirectories, dataEntries, bytes;
    std::size_t resource = 0;
    for (const ResourceType& type : types) {
        PutU32(section, type.type);
        PutU32(section, kSubdirectory | static_cast<std::uint32_t>(names + nameDirectories.size()));
        nameDirectories += DirectoryHeader(type.resources.size());
        for (const Resource& r : type.resources) {
            PutU32(nameDirectories, r.name);
            PutU32(nameDirectories,
                   kSubdirectory | static_cast<std::uint32_t>(languages + 24 * resource));
            languageDirectories += DirectoryHeader(1);
            PutU32(languageDirectories, 0x409);
            PutU32(languageDirectories, static_cast<std::uint32_t>(entries + 16 * resource));
            PutU32(dataEntries, static_cast<std::uint32_t>(kSectionAddress + data + bytes.size()));
            PutU32(dataEntries, static_cast<std::uint32_t>(r.data.size()));
            PutU32(dataEntries, 0);
            PutU32(dataEntries, 0);
            bytes += r.data;
            ++resource;
        }
    }
    return section + nameDirectories + languageDirectories + dataEntries + bytes;
}

// A 32-bit program file of one section, the resources.
std::string ProgramFile(const std::vector<ResourceType>& types) {
    const std::string section = ResourceSection(types);
    std::string file(64, '\0');
    file[0] = 'M';
    file[1] = 'Z';
    PutU32At(file, 60, 64);
    file += std::string("PE\0\0", 4);
    PutU16(file, 0x14C);
    PutU16(file, 1);                // sections
    file += std::string(12, '\0');  // time, symbols
    PutU16(file, 224);              // the optional header's size
    PutU16(file, 0);
    std::string optional(224, '\0');
    optional[0] = 0x0B;
    optional[1] = 0x01;
    PutU32At(optional, 96 + 16, kSectionAddress);  // the resource directory
    PutU32At(optional, 96 + 20, static_cast<std::uint32_t>(section.size()));
    file += optional;
    const std::size_t raw = file.size() + 40;
    file += std::string(".rsrc\0\0\0", 8);
    PutU32(file, static_cast<std::uint32_t>(section.size()));
    PutU32(file, kSectionAddress);
    PutU32(file, static_cast<std::uint32_t>(section.size()));
    PutU32(file, static_cast<std::uint32_t>(raw));
    file += std::string(16, '\0');
    return file + section;
}

// An icon group naming images: width, bits per pixel and image number of each entry.
std::string IconGroup(const std::vector<std::vector<int>>& entries) {
    std::string group;
    PutU16(group, 0);
    PutU16(group, 1);
    PutU16(group, static_cast<std::uint32_t>(entries.size()));
    for (const std::vector<int>& entry : entries) {
        group += static_cast<char>(entry[0]);
        group += static_cast<char>(entry[0]);
        group += std::string(2, '\0');
        PutU16(group, 1);
        PutU16(group, static_cast<std::uint32_t>(entry[1]));
        PutU32(group, 0);  // the image's size, which the image's resource gives
        PutU16(group, static_cast<std::uint32_t>(entry[2]));
    }
    return group;
}

std::string Program(const std::string& group, std::vector<Resource> images) {
    return ProgramFile(
        {{resource_type::kIcon, std::move(images)}, {resource_type::kGroupIcon, {{1, group}}}});
}

std::uint32_t U32(const std::string& bytes, std::size_t at) {
    const LittleEndianBytes little{bytes};
    return little.U32(at);
}

// The images of an icon file, in the order of its directory.
std::vector<std::string> Images(const std::string& icon) {
    const LittleEndianBytes bytes{icon};
    std::vector<std::string> images;
    for (std::size_t i = 0; i < bytes.U16(4); ++i) {
        const std::size_t entry = 6 + 16 * i;
        images.push_back(icon.substr(U32(icon, entry + 12), U32(icon, entry + 8)));
    }
    return images;
}

TEST(PeIconTest, TheFirstGroupBecomesAnIconFileOfItsImages) {
    const std::string program = Program(IconGroup({{16, 4, 1}, {32, 8, 2}, {32, 32, 3}}),
                                        {{1, "sixteen"}, {2, "thirty-two"}, {3, "deep"}});
    const auto every = FirstIconFile(program);
    ASSERT_TRUE(every);
    EXPECT_EQ(Images(*every), (std::vector<std::string>{"sixteen", "thirty-two", "deep"}));
    EXPECT_EQ(every->substr(6, 8), std::string("\x10\x10\0\0\1\0\4\0", 8));
    const auto nearest = FirstIconFile(program, 30);
    ASSERT_TRUE(nearest);
    EXPECT_EQ(Images(*nearest), (std::vector<std::string>{"deep"}));
}

// Images are found by number in a directory of any order; a number that is there twice is
// its first entry.
TEST(PeIconTest, ImagesAreFoundByTheirNumberInAnyOrder) {
    const std::string program =
        Program(IconGroup({{16, 4, 7}, {32, 4, 2}}), {{7, "seven"}, {2, "two"}, {7, "again"}});
    const auto icon = FirstIconFile(program);
    ASSERT_TRUE(icon);
    EXPECT_EQ(Images(*icon), (std::vector<std::string>{"seven", "two"}));
}

TEST(PeIconTest, GroupsThatCannotBeReadGiveNoIcon) {
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"an image missing", Program(IconGroup({{16, 4, 1}, {32, 4, 9}}), {{1, "one"}})},
        {"an empty image", Program(IconGroup({{16, 4, 1}}), {{1, ""}})},
        {"a group of no entries", Program(IconGroup({}), {{1, "one"}})},
        {"no icon group", ProgramFile({{resource_type::kIcon, {{1, "one"}}}})},
        {"no program file", std::string(200, 'x')},
    };
    for (const auto& [what, program] : cases)
        EXPECT_FALSE(FirstIconFile(program)) << what;
}

// A group that counts more entries than it holds reads those it holds; one that names an
// image again and again keeps the entries whose images together fit in the program file.
TEST(PeIconTest, AnIconIsNoLargerThanTheProgramFileHolds) {
    const std::string image(4096, 'i');
    std::string counted = IconGroup({{16, 4, 1}});
    counted[4] = '\xFF';
    counted[5] = '\xFF';
    const auto cut = FirstIconFile(Program(counted, {{1, image}}));
    ASSERT_TRUE(cut);
    EXPECT_EQ(Images(*cut), std::vector<std::string>{image});

    const std::string repeated =
        Program(IconGroup(std::vector<std::vector<int>>(1000, {32, 32, 1})), {{1, image}});
    const auto icon = FirstIconFile(repeated);
    ASSERT_TRUE(icon);
    const std::size_t kept = repeated.size() / image.size();
    EXPECT_EQ(Images(*icon), std::vector<std::string>(kept, image));
    EXPECT_EQ(icon->size(), 6 + 16 * kept + kept * image.size());
}

}  // namespace
}  // namespace corvane

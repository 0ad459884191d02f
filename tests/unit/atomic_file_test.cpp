// Replacing files whole on Linux: the temporary files of writers that were killed are
// cleared away by the next write of the same file, those of live writers are not.
#include "platform/posix/atomic_file.h"

#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <fcntl.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace corvane {
namespace {

namespace fs = std::filesystem;

std::string Content(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

TEST(ReplaceFileAtomically, ClearsOnlyAbandonedTemporaryFiles) {
    const fs::path directory =
        fs::path(::testing::TempDir()) / ("atomic_file_" + std::to_string(::getpid()));
    fs::remove_all(directory);
    fs::create_directories(directory);
    const fs::path target = directory / "t.txt";
    const fs::path abandoned = directory / "t.txt.corvane-dead01.tmp";
    const fs::path live = directory / "t.txt.corvane-live01.tmp";
    std::ofstream(abandoned) << "x";
    std::ofstream(live) << "y";
    const int writer = ::open(live.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(writer, 0);
    ASSERT_EQ(::flock(writer, LOCK_EX), 0);

    ASSERT_TRUE(ReplaceFileAtomically(target.string(), "first"));
    EXPECT_EQ(Content(target), "first");
    EXPECT_FALSE(fs::exists(abandoned));
    EXPECT_TRUE(fs::exists(live));

    ::close(writer);  // its writer is gone now
    ASSERT_TRUE(ReplaceFileAtomically(target.string(), "second"));
    EXPECT_FALSE(fs::exists(live));
    EXPECT_EQ(std::distance(fs::directory_iterator(directory), fs::directory_iterator()), 1);
    fs::remove_all(directory);
}

}  // namespace
}  // namespace corvane

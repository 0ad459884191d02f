// What the Linux ports do with names of things that are not regular files: a FIFO, a
// device or a directory is refused at once, never waited on; and libraries that fault
// while they load.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/posix/posix_file_system.h"
#include "platform/posix/posix_libraries.h"
#include "platform/regular_file.h"

namespace corvane {
namespace {

namespace fs = std::filesystem;

class SpecialFiles : public ::testing::Test {
protected:
    void SetUp() override {
        directory_ = fs::path(::testing::TempDir()) /
                     ("special_files_" + std::to_string(::getpid()) + "_" +
                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(directory_);
        fs::create_directories(directory_);
        fifo_ = (directory_ / "fifo").string();
        ASSERT_EQ(mkfifo(fifo_.c_str(), 0600), 0);
    }
    void TearDown() override { fs::remove_all(directory_); }

    fs::path directory_;
    std::string fifo_;
};

TEST_F(SpecialFiles, OnlyRegularFilesOpenForReading) {
    for (const std::string& name : {fifo_, directory_.string(), std::string("/dev/null"),
                                    (directory_ / "missing").string(), std::string()}) {
        EXPECT_EQ(OpenRegularFile(name), nullptr) << name;
    }
    const fs::path regular = directory_ / "regular";
    std::ofstream(regular, std::ios::binary) << std::string(70000, 'a') << "end";
    fs::create_symlink(regular, directory_ / "link");
    const auto file = OpenRegularFile((directory_ / "link").string());
    ASSERT_NE(file, nullptr);
    file->seekg(-3, std::ios::end);
    std::string tail(4, '\0');
    file->read(tail.data(), 4);
    EXPECT_EQ(file->gcount(), 3);
    EXPECT_EQ(tail, std::string("end\0", 4));
    file->clear();
    file->seekg(69999);
    EXPECT_EQ(file->get(), 'a');
    EXPECT_EQ(file->tellg(), 70000);
}

// The whole-file read of pictures and icons: a link to a device that never ends is refused
// as the device itself is, and a regular file is read whole, across many reads.
TEST_F(SpecialFiles, OnlyRegularFilesAreReadWhole) {
    fs::create_symlink("/dev/zero", directory_ / "zero.bmp");
    for (const std::string& name :
         {fifo_, directory_.string(), std::string("/dev/null"), (directory_ / "zero.bmp").string(),
          (directory_ / "missing").string(), std::string()}) {
        EXPECT_FALSE(ReadRegularFile(name)) << name;
    }
    const std::string contents = std::string(200000, 'a') + "end";
    std::ofstream(directory_ / "regular", std::ios::binary) << contents;
    EXPECT_EQ(ReadRegularFile((directory_ / "regular").string()), contents);
    std::ofstream(directory_ / "empty", std::ios::binary).flush();
    EXPECT_EQ(ReadRegularFile((directory_ / "empty").string()), std::string());
}

TEST_F(SpecialFiles, FileCommandsRefuseAFifo) {
    PosixFileSystem files;
    EXPECT_FALSE(files.ReadWholeFile(fifo_));
    EXPECT_FALSE(files.WritableFileTime(fifo_));
    EXPECT_FALSE(files.ReadVersionStrings(fifo_));
}

TEST_F(SpecialFiles, LibrariesThatAreNoFilesOrFaultWhileLoadingAreRefused) {
    PosixLibraries libraries(std::string(CORVANE_LIBRARY_DIR) + "/zorerc");
    EXPECT_EQ(libraries.Load(fifo_), nullptr);
    EXPECT_EQ(libraries.Load(directory_.string()), nullptr);
    // A second load finds the half-loaded library already there and still refuses it.
    EXPECT_EQ(libraries.Load("cvloadfault.dll"), nullptr);
    EXPECT_EQ(libraries.Load(std::string(CORVANE_LIBRARY_DIR) + "/cvloadfault.so"), nullptr);
    void* const sample = libraries.Load("cvsample");
    ASSERT_NE(sample, nullptr);
    EXPECT_NE(libraries.FindEntry(sample, "Init"), nullptr);
    EXPECT_EQ(libraries.FindEntry(sample, "Missing"), nullptr);
}

}  // namespace
}  // namespace corvane

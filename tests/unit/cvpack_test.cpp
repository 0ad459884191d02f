#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <sys/stat.h>

#include "base/command_line.h"
#include "base/container.h"
#include "build_program.h"
#include "extract.h"
#include "run_program.h"
#include "runtime_location.h"
#include "script_source.h"

namespace corvane::cvpack {
namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;
using namespace std::string_literals;

// A file that cannot be opened gives an empty string, just like an empty file.
std::string ReadFile(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

void WriteFile(const fs::path& path, const std::string& bytes) {
    // The stream is a temporary and closes at the end of this statement, so the bytes can be read
    // as soon as the function returns. Existing content is replaced.
    std::ofstream(path, std::ios::binary) << bytes;
}

// A fresh directory per test, holding a stand-in runtime (any bytes will do for packing).
class ProgramFiles : public testing::Test {
protected:
    void SetUp() override {
        directory_ = fs::path(testing::TempDir()) /
                     ("cvpack_test_" +
                      std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Clears what an interrupted earlier run may have left, which would otherwise appear in
        // FileNames.
        fs::remove_all(directory_);
        fs::create_directories(directory_);
        runtime_ = directory_ / "runtime";
        // The s suffix keeps the zero byte and what follows it, so copying the runtime as a C
        // string would lose its end.
        WriteFile(runtime_, "\x7F ELF runtime bytes\0\x01\x02"s);
        // Gives mode 04750: the set-user-ID bit is there to be dropped by packing, the group bits
        // to be kept.
        fs::permissions(runtime_, fs::perms::owner_all | fs::perms::group_read |
                                      fs::perms::group_exec | fs::perms::set_uid);
    }
    // GoogleTest calls this after a failed ASSERT as well, so the directory goes in either case.
    void TearDown() override { fs::remove_all(directory_); }

    std::vector<std::string> FileNames() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(directory_)) {
            names.push_back(entry.path().filename().string());
        }
        // Directory iteration has no defined order; sorting lets the tests compare against fixed
        // lists.
        std::sort(names.begin(), names.end());
        return names;
    }

    fs::path directory_;
    // Lies inside directory_, which is why "runtime" is in each expected list of names.
    fs::path runtime_;
};

// --runtime zorer: a bare name that is no file here is the runtime beside cvpack (here the
// test program itself stands in for cvpack); a path, or a file that is here, stays itself.
TEST(RuntimeLocation, BareNamesAreRuntimesBesideTheTool) {
    // A bare name that is found nowhere names the place beside the tool, for the error
    // message.
    const fs::path missing = NamedRuntime("no-such-runtime");
    EXPECT_TRUE(missing.is_absolute());
    EXPECT_EQ(missing.filename(), fs::path("no-such-runtime"));
    // A name with a directory part comes back unchanged, even when no such file exists.
    EXPECT_EQ(NamedRuntime("./zorer"), fs::path("./zorer"));
    EXPECT_EQ(NamedRuntime("/opt/zorer"), fs::path("/opt/zorer"));
    const fs::path here = fs::temp_directory_path() / "corvane-named-runtime";
    std::ofstream(here.string()) << "x";
    // The lookup of a bare name depends on the current directory, which belongs to the whole
    // process, so it is put back for the tests that follow.
    const fs::path before = fs::current_path();
    fs::current_path(here.parent_path());
    EXPECT_EQ(NamedRuntime(here.filename()), here.filename());
    fs::current_path(before);
    fs::remove(here);
}

TEST_F(ProgramFiles, ProgramIsTheRuntimeFollowedByTheContainer) {
    const Lines script = {"INFO one", "", "INFO \xE9"};
    const fs::path program = directory_ / "app";
    BuildProgram(script, kDefaultCodePage, runtime_, program);
    EXPECT_EQ(ReadFile(program), ReadFile(runtime_) + BuildContainer(script));
    EXPECT_EQ(fs::status(program).permissions(),
              fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec);
    EXPECT_EQ(FileNames(), (std::vector<std::string>{"app", "runtime"}));
}

TEST_F(ProgramFiles, ReplacesAnExistingProgram) {
    const fs::path program = directory_ / "app";
    WriteFile(program, "old program");
    BuildProgram({"INFO new"}, kDefaultCodePage, runtime_, program);
    LineBlock lines;
    std::istringstream file(ReadFile(program));
    EXPECT_EQ(ReadAttachedScript(file, lines), ContainerResult::Found);
    EXPECT_EQ(lines, LineBlock{"INFO new"});
}

TEST_F(ProgramFiles, FailureLeavesNothingBehind) {
    const fs::path program = directory_ / "app";
    WriteFile(program, "old program");
    EXPECT_THROW(BuildProgram({"x"}, kDefaultCodePage, directory_ / "no runtime", program),
                 std::runtime_error);
    EXPECT_THROW(BuildProgram({"x"}, kDefaultCodePage, directory_, program), std::runtime_error);
    EXPECT_THROW(BuildProgram({"x"}, kDefaultCodePage, runtime_, directory_ / "missing" / "app"),
                 std::runtime_error);
    fs::create_directory(directory_ / "dir");
    EXPECT_THROW(BuildProgram({"x"}, kDefaultCodePage, runtime_, directory_ / "dir"),
                 std::runtime_error);
    EXPECT_EQ(ReadFile(program), "old program");
    EXPECT_EQ(FileNames(), (std::vector<std::string>{"app", "dir", "runtime"}));
}

TEST_F(ProgramFiles, ExtractPrintsEachLineWithALineFeed) {
    const fs::path program = directory_ / "app";
    BuildProgram({"INFO a", "", "x\ry"}, kDefaultCodePage, runtime_, program);
    std::ostringstream out;
    std::ostringstream errors;
    EXPECT_EQ(ExtractScript(program.string(), false, nullptr, out, errors), 0);
    EXPECT_EQ(out.str(), "INFO a\n\nx\ry\n");
    EXPECT_EQ(errors.str(), "");
}

TEST_F(ProgramFiles, ExtractReportsProgramsWithoutScript) {
    for (const fs::path& program : {runtime_, directory_ / "none", directory_}) {
        std::ostringstream out;
        std::ostringstream errors;
        EXPECT_EQ(ExtractScript(program.string(), false, nullptr, out, errors), 1) << program;
        EXPECT_EQ(out.str(), "");
        EXPECT_NE(errors.str().find(program.string()), std::string::npos) << errors.str();
    }
}

// A FIFO would keep a reader waiting for a writer (and a writer for a reader) for ever, a
// device never ends or swallows the program; a link or a FIFO named as the program would be
// replaced by a file. All of them are refused, and nothing is left behind.
TEST_F(ProgramFiles, RefusesWhatIsNoRegularFile) {
    const fs::path fifo = directory_ / "fifo";
    const fs::path program = directory_ / "app";
    const fs::path link = directory_ / "link";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    WriteFile(program, "old program");
    fs::create_symlink("app", link);
    EXPECT_THROW(BuildProgram({"x"}, kDefaultCodePage, fifo, directory_ / "new"),
                 std::runtime_error);
    EXPECT_THROW(BuildProgram({"x"}, kDefaultCodePage, "/dev/zero", directory_ / "new"),
                 std::runtime_error);
    EXPECT_THROW(LoadScriptSource(fifo), std::runtime_error);
    EXPECT_THROW(BuildProgram({"x"}, kDefaultCodePage, runtime_, fifo), std::runtime_error);
    EXPECT_THROW(BuildProgram({"x"}, kDefaultCodePage, runtime_, link), std::runtime_error);
    std::ostringstream out;
    std::ostringstream errors;
    EXPECT_EQ(ExtractScript(fifo.string(), false, nullptr, out, errors), 1);
    EXPECT_TRUE(fs::is_fifo(fifo));
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(ReadFile(program), "old program");
    EXPECT_EQ(FileNames(), (std::vector<std::string>{"app", "fifo", "link", "runtime"}));
}

// "my.test.cvs" gives "my", and a name with nothing before the dot falls back to "script". The
// names zorer and zorerc get "-script" added, in capitals too as ZORER shows, but only as whole
// names: zorerc2 stays as it is.
TEST(ProgramName, IsTheScriptNameUpToItsFirstDot) {
    const std::vector<std::pair<fs::path, std::string>> cases = {
        {"scripts/hello.cvs", "hello"},  {"hello", "hello"},
        {"/x/my.test.cvs", "my"},        {".cvs", "script"},
        {"zorerc.cvs", "zorerc-script"}, {"ZORER.TXT", "ZORER-script"},
        {"zorerc2.cvs", "zorerc2"},
    };
    for (const auto& [script, name] : cases)
        EXPECT_EQ(ProgramNameFor(script), name) << script;
}

// Only a blank or an empty argument calls for quotes; a tab does not. A backslash before the
// closing quote is not doubled, unlike in the usual Microsoft C runtime convention, so this
// function cannot simply be swapped for one that follows it.
TEST(WindowsCommandLine, QuotesWhatTheRuntimeSplitsAtBlanks) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"plain", "plain"},
        {"", "\"\""},
        {"two words", "\"two words\""},
        {"tab\there", "tab\there"},
        {"C:\\my dir\\", "\"C:\\my dir\\\""},
        {"C:\\dir\\file", "C:\\dir\\file"},
    };
    for (const auto& [argument, quoted] : cases) {
        EXPECT_EQ(QuoteWindowsArgument(argument), quoted) << argument;
    }
    // The program path is quoted by the same rule as the arguments, and the empty last argument
    // survives as a pair of quotes instead of vanishing.
    EXPECT_EQ(WindowsCommandLine({"C:\\Temp dir\\app.exe", "one", "two words", ""}),
              "\"C:\\Temp dir\\app.exe\" one \"two words\" \"\"");
}

}  // namespace
}  // namespace corvane::cvpack

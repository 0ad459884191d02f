// Start-up with a program file whose script is larger than the memory the process may use:
// the run ends the unexpected-error way (box, status 255), so that nobody looks for a fault
// in the file.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "base/container.h"
#include "host/start_up.h"
#include "platform/regular_file.h"
#include "support/recording_ports.h"

namespace corvane {
namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kAddressSanitizer = true;
#elif defined(__has_feature)
constexpr bool kAddressSanitizer = __has_feature(address_sanitizer);
#else
constexpr bool kAddressSanitizer = false;
#endif

constexpr std::uint32_t kLargeRecord = 0xF0000000u;  // 3.75 GiB of line data

void PutU32(std::ofstream& file, std::uint32_t value) {
    for (int i = 0; i < 4; ++i)
        file.put(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// A sparse program file: a container whose one record claims kLargeRecord bytes, all there.
std::filesystem::path WriteHugeProgram() {
    const auto path = std::filesystem::path(::testing::TempDir()) /
                      ("start_up_huge_" + std::to_string(::getpid()));
    std::ofstream file(path, std::ios::binary);
    file << std::string(96, '\0');  // the header, never looked at
    PutU32(file, 1);
    PutU32(file, kLargeRecord);
    file << std::string(8, '\0');
    const std::uint64_t end = 96 + 16 + std::uint64_t{kLargeRecord} + 12;
    file.seekp(static_cast<std::streamoff>(end - 12));
    PutU32(file, static_cast<std::uint32_t>(end));
    file << std::string(8, '\0');
    return path;
}

// Lets the process grow by a quarter of a gigabyte at most.
void LimitMemory() {
    std::ifstream statm("/proc/self/statm");
    std::uint64_t pages = 0;
    statm >> pages;
    const rlim_t limit = pages * static_cast<rlim_t>(sysconf(_SC_PAGESIZE)) + (rlim_t{1} << 28);
    const rlimit bounds{limit, limit};
    setrlimit(RLIMIT_AS, &bounds);
}

int RunWithLittleMemory(const std::filesystem::path& program) {
    testing::RecordingPorts ports;
    ports.openFile = [&program](const std::string&) { return OpenRegularFile(program.string()); };
    LimitMemory();
    const int status = RunScript(ports.ports, StartupRules{{"ZORERC"}, true});
    const bool reported =
        ports.boxes == std::vector<std::string>{"Corvane|Unexpected error\rat line   0|48"};
    return status == 255 && reported ? 0 : 1;
}

TEST(StartUp, ScriptLargerThanMemoryIsAnUnexpectedError) {
    if (kAddressSanitizer) {
        GTEST_SKIP() << "the address sanitizer reserves more address space than the limit allows";
    }
    const std::filesystem::path program = WriteHugeProgram();
    EXPECT_EXIT(std::exit(RunWithLittleMemory(program)), ::testing::ExitedWithCode(0), "");
    std::filesystem::remove(program);
}

}  // namespace
}  // namespace corvane

// The Linux registry store, and REGISTRY and REGREAD on values of every type.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <fstream>

#include "interp/interpreter.h"
#include "keywords/language.h"
#include "platform/posix/posix_registry.h"
#include "support/recording_ports.h"

namespace corvane {
namespace {

// Tests the registry store directly and through scripts, with a temporary directory as the
// configuration home. Tests that seed values open a PosixRegistry without a path, which lands in
// the same database as the scripts' REGISTRY and REGREAD, so each side sees what the other wrote.
// The fixture must set XDG_CONFIG_HOME before such a store or an interpreter is made.
constexpr RegistryRoot kUser = RegistryRoot::CurrentUser;

// Gives each test an empty directory and one set of recording ports.
class RegistryTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test name keep tests that run at the same time in separate
        // directories.
        directory_ = std::filesystem::temp_directory_path() /
                     ("corvane-registry-" + std::to_string(::getpid()) + "-" +
                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A directory left by an earlier process with the same id would bring old values into the
        // test.
        std::filesystem::remove_all(directory_);
        std::filesystem::create_directories(directory_);
        ::setenv("XDG_CONFIG_HOME", directory_.c_str(), 1);
    }
    void TearDown() override { std::filesystem::remove_all(directory_); }

    // Runs script lines and gives the texts of the boxes they showed.
    std::vector<std::string> Run(std::vector<std::string> lines) {
        // The interpreter is new for each call but the ports are not, so a second Run in one test
        // also returns the boxes of the first.
        Interpreter in(ports_.ports, ScriptLanguage());
        in.ScriptLines = std::move(lines);
        in.StartScript();
        return ports_.boxes;
    }

    std::filesystem::path directory_;
    testing::RecordingPorts ports_;
};

TEST_F(RegistryTest, StoreKeepsKeysAndValuesWithoutCase) {
    PosixRegistry store((directory_ / "r.db").string());
    EXPECT_FALSE(store.KeyExists(kUser, "Software\\A"));
    // Writing a value creates the whole key path, so Software\A exists afterwards without a write
    // of its own.
    ASSERT_TRUE(store.WriteValue(kUser, "Software\\A\\B", "", {registry_type::kString, "b"}));
    EXPECT_TRUE(store.KeyExists(kUser, "software\\a"));
    // Leading, doubled and trailing backslashes do not count in a path.
    EXPECT_TRUE(store.KeyExists(kUser, "\\SOFTWARE\\\\A\\b\\"));
    EXPECT_FALSE(store.KeyExists(RegistryRoot::Users, "Software\\A"));
    // The explicit length keeps the closing zero byte, which is part of the stored data.
    ASSERT_TRUE(store.WriteValue(kUser, "Software\\A", "Name",
                                 {registry_type::kString, std::string("x\0", 2)}));
    ASSERT_TRUE(store.WriteValue(kUser, "Software\\A", "Flags", {registry_type::kBinary, "\1\2"}));
    // Replaces the value Name: the data changes, while the first spelling and the place in the
    // order stay.
    ASSERT_TRUE(store.WriteValue(kUser, "Software\\A", "NAME",
                                 {registry_type::kString, std::string("yz\0", 3)}));
    EXPECT_EQ(store.ValueType(kUser, "Software\\A", "flags"), registry_type::kBinary);
    EXPECT_EQ(store.ReadValue(kUser, "Software\\A", "name", 16)->data, std::string("yz\0", 3));
    EXPECT_FALSE(store.ReadValue(kUser, "Software\\A", "name", 2));  // does not fit
    EXPECT_EQ(store.ValueNames(kUser, "Software\\A", 16),
              (std::vector<std::string>{"Name", "Flags"}));  // in the order of creation
    // With a limit of 5 the four-letter Name comes through and the five-letter Flags does not.
    EXPECT_EQ(store.ValueNames(kUser, "Software\\A", 5), (std::vector<std::string>{"Name"}));
    EXPECT_EQ(store.SubkeyNames(kUser, "Software", 16), (std::vector<std::string>{"A"}));
    // Keys must go from the deepest up, and a deleted key takes its values with it.
    EXPECT_FALSE(store.DeleteKey(kUser, "Software\\A"));  // it has a subkey
    EXPECT_TRUE(store.DeleteKey(kUser, "Software\\A\\B"));
    EXPECT_TRUE(store.DeleteKey(kUser, "Software\\A"));
    EXPECT_FALSE(store.ValueType(kUser, "Software\\A", "Name"));
    // An empty path means the root itself, which cannot be deleted.
    EXPECT_FALSE(store.DeleteKey(kUser, ""));
}

TEST_F(RegistryTest, StoreIsMadeOnlyByWriting) {
    PosixRegistry store((directory_ / "new.db").string());
    // Opening the store and asking it for a key must both leave the disk as it was.
    EXPECT_FALSE(store.KeyExists(kUser, "Software"));
    EXPECT_FALSE(std::filesystem::exists(directory_ / "new.db"));
}

TEST_F(RegistryTest, WritesKeepTheTypeOfExistingValues) {
    PosixRegistry seed;
    // Numbers are four bytes with the lowest first, so this is 5.
    ASSERT_TRUE(seed.WriteValue(kUser, "Software\\T", "Count",
                                {registry_type::kNumber, std::string("\5\0\0\0", 4)}));
    ASSERT_TRUE(seed.WriteValue(kUser, "Software\\T", "Flags", {registry_type::kBinary, "\7"}));
    ASSERT_TRUE(
        seed.WriteValue(kUser, "Software\\T", "All", {registry_type::kNumber, "\xFF\xFF\xFF\xFF"}));
    // A type that REGREAD does not turn into text, so the script gets its default, dflt.
    ASSERT_TRUE(seed.WriteValue(kUser, "Software\\T", "Odd", {7, "abc"}));
    const auto boxes = Run({
        "INFO [@REGREAD(CURUSER,Software\\T,Count)] [@REGREAD(CURUSER,Software\\T,Flags)] "
        "[@REGREAD(CURUSER,Software\\T,All)] [@REGREAD(CURUSER,Software\\T,Odd,dflt)]",
        "REGISTRY WRITE, CURUSER, Software\\T, Count, 42",
        "REGISTRY WRITE, CURUSER, Software\\T, Flags, 1, 0, 255, x, 256",
        "REGISTRY WRITE, CURUSER, Software\\T, New, 42",
        "INFO [@REGREAD(CURUSER,Software\\T,Count)] [@REGREAD(CURUSER,Software\\T,Flags)] ok "
        "[@OK()]",
        "OPTION REGBUF, 2",
        "REGISTRY WRITE, CURUSER, Software\\T, Flags, 9, 8, 7",
        "INFO [@REGREAD(CURUSER,Software\\T,Flags,big)] ok [@OK()]",
        "OPTION REGBUF, 256",
        "INFO [@REGREAD(CURUSER,Software\\T,Flags)]",
        "REGISTRY WRITE, CURUSER, Software\\T, Count, abc",
        "INFO never",
    });
    // Four INFO boxes and one error box; the error ends the script before its last line.
    ASSERT_EQ(boxes.size(), 5u);
    // Four FF bytes read as -1 because the number is taken as signed.
    EXPECT_EQ(boxes[0], "Corvane|[5] [7] [-1] [dflt]|64");
    // Flags stays binary, one byte for each parameter: 256 wraps to 0, x is stored as 1, and @OK
    // still reports success.
    EXPECT_EQ(boxes[1], "Corvane|[42] [1,0,255,1,0] ok [1]|64");
    EXPECT_EQ(boxes[2], "Corvane|[9,8] ok [1]|64");  // the third byte dropped: no room
    // Read again with the larger buffer, the value still has two bytes, so the cut happened on
    // writing.
    EXPECT_EQ(boxes[3], "Corvane|[9,8]|64");
    // A text that is no number cannot go into the numeric Count and stops the script at its
    // eleventh line.
    EXPECT_EQ(boxes[4], "Corvane|Run time error  13\rat line  11|48");
    // New had no earlier type to keep, so 42 was stored as a string.
    EXPECT_EQ(seed.ValueType(kUser, "Software\\T", "New"), registry_type::kString);
    // Count is still the number 42 (hex 2A), so the failed write of abc changed nothing.
    EXPECT_EQ(seed.ReadValue(kUser, "Software\\T", "Count", 4)->data, std::string("\x2A\0\0\0", 4));
}

// The SQLite file's change counter (header bytes 24 to 27) counts the writes committed.
std::uint32_t CommittedWrites(const std::filesystem::path& database) {
    std::ifstream file(database, std::ios::binary);
    // The zeros make the result 0 when the file cannot be opened.
    unsigned char header[28] = {};
    file.read(reinterpret_cast<char*>(header), sizeof header);
    // The counter is stored with its highest byte first. The bytes are widened before the shift so
    // that a high top byte does not overflow an int.
    return (std::uint32_t{header[24]} << 24) | (std::uint32_t{header[25]} << 16) |
           (std::uint32_t{header[26]} << 8) | header[27];
}

// A kill between two writes must not leave a new key without its value: the key and the
// value are one write of the store.
TEST_F(RegistryTest, NewKeyAndItsValueAreOneWrite) {
    const auto database = directory_ / "corvane" / "registry.db";
    // Makes the database beforehand, so that the writes that set it up are not counted below.
    EXPECT_TRUE(Run({"REGISTRY WRITE, CURUSER, Software\\Seed, V, made"}).empty());
    const std::uint32_t before = CommittedWrites(database);
    // Neither New nor Deeper exists yet, so this one command has two keys and a value to store.
    const auto boxes = Run({"REGISTRY WRITE, CURUSER, Software\\New\\Deeper, Name, x",
                            "INFO [@REGREAD(CURUSER,Software\\New\\Deeper,Name)] [@OK()]"});
    EXPECT_EQ(boxes, std::vector<std::string>{"Corvane|[x] [1]|64"});
    // Exactly one more commit: separate writes for keys and value would raise the counter further,
    // and the read adds nothing.
    EXPECT_EQ(CommittedWrites(database), before + 1);
}

TEST_F(RegistryTest, WriteToAnOtherTypeIsRefused) {
    PosixRegistry seed;
    ASSERT_TRUE(seed.WriteValue(kUser, "Software\\T", "Odd", {7, "abc"}));
    const auto boxes = Run({"REGISTRY WRITE, CURUSER, Software\\T, Odd, x", "INFO never"});
    // The single box is the error, so the script stopped before INFO.
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], "Corvane|Run time error  13\rat line   1|48");
    // The refused write must leave the old data in place.
    EXPECT_EQ(seed.ReadValue(kUser, "Software\\T", "Odd", 16)->data, "abc");
}

}  // namespace
}  // namespace corvane

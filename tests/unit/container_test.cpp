#include "base/container.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/regular_file.h"

namespace corvane {
namespace {

using Lines = std::vector<std::string>;
using namespace std::string_literals;

// Lowest byte first, whatever the byte order of the host: 999 is 0x3E7 and becomes E7 03 00 00.
std::string U32(std::uint32_t value) {
    std::string bytes;
    for (int i = 0; i < 4; ++i)
        bytes.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
    return bytes;
}

// Works on its own copy and starts the key sequence afresh on each call, so a header and the data
// of each record are separate blocks. Applying it to scrambled bytes gives the plain ones back.
std::string Scrambled(std::string bytes) {
    ScrambleBlock(reinterpret_cast<unsigned char*>(bytes.data()), bytes.size());
    return bytes;
}

// Writes program files byte by byte, the way any packaging tool may lay them out, so that
// the reader is tried on more than what BuildContainer produces.
class RawProgram {
public:
    // Stands for the runtime part of the program, in front of the container.
    RawProgram& Prefix(std::size_t size) {
        bytes_.append(size, '\0');
        return *this;
    }
    // Call this after Prefix and before Header, because Trailer counts the container length from
    // here. Without the call the start stays at 0 and the container is the whole file.
    RawProgram& StartContainer() {
        start_ = bytes_.size();
        return *this;
    }
    RawProgram& Header(std::size_t size = 96) {
        // The filler carries no signature or version, and files built with it are still expected
        // to be found, so the reader may depend on the size of the header but not on its content.
        bytes_ += Scrambled(std::string(size, 'h'));
        return *this;
    }
    // A plain record header; bytes 8..15 hold filler that the reader must not care about.
    RawProgram& RecordHeader(std::uint32_t type, std::uint32_t length) {
        // The length is written as given, whether or not that many bytes follow. That lets a case
        // claim 40 bytes and supply fewer, or give a record of another type a length of 999 with
        // no data at all.
        bytes_ += U32(type) + U32(length) + "\xAA\xBB\xCC\xDD\xEE\xFF\x11\x22"s;
        return *this;
    }
    // A type-1 record whose data are the given plain bytes, scrambled.
    RawProgram& LinesRecord(const std::string& plain) {
        // Only the data are scrambled; the 16 bytes of the record header stay plain.
        RecordHeader(1, static_cast<std::uint32_t>(plain.size()));
        bytes_ += Scrambled(plain);
        return *this;
    }
    RawProgram& Bytes(const std::string& raw) {
        bytes_ += raw;
        return *this;
    }
    // Its last eight bytes are filler too, so a reader that waited for an all-zero record would
    // run on into the records behind it.
    RawProgram& End() { return RecordHeader(0, 0); }
    // The trailer with the true container length, and filler in bytes 4..11.
    RawProgram& Trailer() { return TrailerWithLength(bytes_.size() + 12 - start_); }
    // Trailer works out its argument before these 12 bytes are appended, hence its + 12. With
    // Prefix(20) and Header(60) it passes 80 + 12 - 20 = 72, which leaves 60 bytes for a header
    // that needs 96.
    RawProgram& TrailerWithLength(std::size_t length) {
        bytes_ += U32(static_cast<std::uint32_t>(length)) + "trailer!";
        return *this;
    }
    // Refers into the builder, which is often a temporary, so the result has to be copied within
    // the same expression, as the initialisers of the std::string members do.
    const std::string& bytes() const { return bytes_; }

private:
    std::string bytes_;
    std::size_t start_ = 0;
};

struct ReadOutcome {
    ContainerResult result;
    LineBlock lines;
};

ReadOutcome ReadFromBytes(const std::string& bytes) {
    std::istringstream stream(bytes);
    // The lines start empty, so afterwards they hold exactly what the reader appended.
    ReadOutcome outcome{ContainerResult::Unreadable, {}};
    outcome.result = ReadAttachedScript(stream, outcome.lines);
    return outcome;
}

struct ReaderCase {
    const char* name;
    std::string file;
    ContainerResult result;
    Lines lines;
};

// A zero byte ends a line, and remaining bytes without one form a last line: "a\0\0b\0\0" gives a,
// empty, b, empty. Data of no bytes and data of a single zero both give one empty line. The
// trailer is read from the last 12 bytes, so 11 bytes are too few, while 12 zero bytes give length
// 0 and point to offset 8192, past the end.
std::vector<ReaderCase> ReaderCases() {
    // The s suffix keeps the embedded zeros; a plain literal converted to std::string would stop
    // after "one".
    const std::string threeLines = "one\0two\0three"s;
    return {
        {"first record ends the list",
         RawProgram()
             .Prefix(40)
             .StartContainer()
             .Header()
             .End()
             .LinesRecord("late")
             .Trailer()
             .bytes(),
         ContainerResult::Missing,
         {}},
        {"three lines without a final zero",
         RawProgram().StartContainer().Header().LinesRecord(threeLines).End().Trailer().bytes(),
         ContainerResult::Found,
         {"one", "two", "three"}},
        {"three lines with a final zero",
         RawProgram()
             .StartContainer()
             .Header()
             .LinesRecord(threeLines + '\0')
             .End()
             .Trailer()
             .bytes(),
         ContainerResult::Found,
         {"one", "two", "three"}},
        {"two zeros give an empty line",
         RawProgram().StartContainer().Header().LinesRecord("a\0\0b\0\0"s).End().Trailer().bytes(),
         ContainerResult::Found,
         {"a", "", "b", ""}},
        {"bytes of a line are kept as they are",
         RawProgram()
             .StartContainer()
             .Header()
             .LinesRecord("a\r\nb\t\xE9\xFF")
             .End()
             .Trailer()
             .bytes(),
         ContainerResult::Found,
         {"a\r\nb\t\xE9\xFF"}},
        {"record of another type between two line records",
         RawProgram()
             .StartContainer()
             .Header()
             .LinesRecord("first\0"s)
             .RecordHeader(2, 999)
             .LinesRecord("second\0third\0"s)
             .End()
             .Trailer()
             .bytes(),
         ContainerResult::Found,
         {"first", "second", "third"}},
        {"list without an end record",
         RawProgram().StartContainer().Header().LinesRecord("only\0"s).Trailer().bytes(),
         ContainerResult::Found,
         {"only"}},
        {"records after the end record are not read",
         RawProgram()
             .StartContainer()
             .Header()
             .LinesRecord("kept"s)
             .End()
             .LinesRecord("not")
             .Trailer()
             .bytes(),
         ContainerResult::Found,
         {"kept"}},
        {"trailer length 0 puts the container at 8192",
         RawProgram()
             .Prefix(8192)
             .Header()
             .LinesRecord("at 8192")
             .End()
             .TrailerWithLength(0)
             .bytes(),
         ContainerResult::Found,
         {"at 8192"}},
        {"trailer length 0 in a file shorter than 8192",
         RawProgram().Prefix(100).Header().LinesRecord("lost").End().TrailerWithLength(0).bytes(),
         ContainerResult::Missing,
         {}},
        {"container that is the whole file",
         RawProgram().Header().LinesRecord("whole").Trailer().bytes(),
         ContainerResult::Found,
         {"whole"}},
        {"trailer pointing before the start of the file",
         RawProgram().Header().LinesRecord("x").TrailerWithLength(1000).bytes(),
         ContainerResult::Missing,
         {}},
        {"header shorter than 96 bytes",
         RawProgram().Prefix(20).StartContainer().Header(60).Trailer().bytes(),
         ContainerResult::Missing,
         {}},
        {"data running past the end of the file",
         RawProgram()
             .StartContainer()
             .Header()
             .LinesRecord("fine\0"s)
             .RecordHeader(1, 40)
             .Bytes("short")
             .Trailer()
             .bytes(),
         ContainerResult::Missing,
         {}},
        {"data length far beyond the file",
         RawProgram().StartContainer().Header().RecordHeader(1, 0xFFFFFFFF).End().Trailer().bytes(),
         ContainerResult::Missing,
         {}},
        {"no data is one empty line",
         RawProgram().StartContainer().Header().LinesRecord("").End().Trailer().bytes(),
         ContainerResult::Found,
         {""}},
        {"one zero byte is one empty line",
         RawProgram().StartContainer().Header().LinesRecord("\0"s).End().Trailer().bytes(),
         ContainerResult::Found,
         {""}},
        {"first data byte is stored plain",
         RawProgram()
             .StartContainer()
             .Header()
             .RecordHeader(1, 2)
             .Bytes("A"s + static_cast<char>('B' ^ 0x3C))
             .End()
             .Trailer()
             .bytes(),
         ContainerResult::Found,
         {"AB"}},
        {"empty file", "", ContainerResult::Missing, {}},
        {"file of 11 bytes", std::string(11, '\0'), ContainerResult::Missing, {}},
        {"file of 12 zero bytes", std::string(12, '\0'), ContainerResult::Missing, {}},
    };
}

TEST(ContainerReader, ReadsEveryLayoutTheFormatAllows) {
    for (const ReaderCase& c : ReaderCases()) {
        const ReadOutcome outcome = ReadFromBytes(c.file);
        EXPECT_EQ(outcome.result, c.result) << c.name;
        EXPECT_EQ(outcome.lines, LineBlock(c.lines)) << c.name;
    }
}

TEST(ContainerReader, AppendsToLinesAndLeavesThemAloneOnFailure) {
    const std::string good = RawProgram().Header().LinesRecord("new").Trailer().bytes();
    const std::string damaged =
        RawProgram().Header().LinesRecord("half").RecordHeader(1, 50).Bytes("x").Trailer().bytes();
    for (const auto& [file, expected] :
         {std::pair{good, Lines{"old", "new"}}, std::pair{damaged, Lines{"old"}}}) {
        std::istringstream stream(file);
        LineBlock lines{"old"};
        ReadAttachedScript(stream, lines);
        EXPECT_EQ(lines, LineBlock(expected));
    }
}

TEST(ContainerReader, ReadsAnOpenedProgramFile) {
    const auto path = std::filesystem::path(testing::TempDir()) / "container_test_program.exe";
    {
        std::ofstream out(path, std::ios::binary);
        out << std::string(100000, 'r') << BuildContainer({"PRINT hello", "STOP"});
    }
    LineBlock lines;
    const auto file = OpenRegularFile(path.string());
    ASSERT_TRUE(file);
    EXPECT_EQ(ReadAttachedScript(*file, lines), ContainerResult::Found);
    EXPECT_EQ(lines, (LineBlock{"PRINT hello", "STOP"}));
    std::filesystem::remove(path);
}

TEST(ScrambleBlock, MatchesKeysWorkedOutByHand) {
    // Keys 3C 67 92 BD 4C 77 A2 31: add 2B while at or below 9F, otherwise subtract 71.
    std::string zeros(9, '\0');
    // XOR with zeros lays the keys bare: the first byte has no key, and the first key applies to
    // the second byte.
    EXPECT_EQ(Scrambled(zeros), "\x00\x3C\x67\x92\xBD\x4C\x77\xA2\x31"s);
    // 42 ^ 3C = 7E, 43 ^ 67 = 24, 44 ^ 92 = D6.
    EXPECT_EQ(Scrambled("ABCD"), "A\x7E\x24\xD6");
    // At the threshold itself the step is still added: keys 74 9F CA 59 for bytes 93 to 96.
    EXPECT_EQ(Scrambled(std::string(97, '\0')).substr(93), "\x74\x9F\xCA\x59");
    EXPECT_EQ(Scrambled("Z"), "Z");
    EXPECT_EQ(Scrambled(""), "");
}

TEST(ScrambleBlock, TwiceRestoresTheBlock) {
    std::string block;
    // Since 7 is odd, the low bytes of i * 7 + 3 run through all 256 values before repeating.
    for (int i = 0; i < 1000; ++i)
        block.push_back(static_cast<char>(i * 7 + 3));
    // Without this check, a function that changes nothing would pass the next one.
    EXPECT_NE(Scrambled(block), block);
    EXPECT_EQ(Scrambled(Scrambled(block)), block);
}

TEST(BuildContainer, RoundTripsThroughTheReader) {
    const std::vector<Lines> scripts = {
        {"PRINT one"},
        {"a", "", "b", ""},
        {"", ""},
        {"tab\there", "cr\rlf\n", "\x80\xFE\xFF", std::string(70000, 'L')},
    };
    for (const Lines& script : scripts) {
        const ReadOutcome outcome = ReadFromBytes("runtime bytes" + BuildContainer(script));
        EXPECT_EQ(outcome.result, ContainerResult::Found);
        EXPECT_EQ(outcome.lines, LineBlock(script));
    }
}

TEST(BuildContainer, NoLinesReadBackAsOneEmptyLine) {
    EXPECT_EQ(ReadFromBytes(BuildContainer({})).lines, LineBlock{""});
}

TEST(BuildContainer, WritesTheDocumentedLayout) {
    const std::string container = BuildContainer({"PRINT", "x"});
    const std::string data = "PRINT\0x\0"s;
    // 96 header + 16 record header + 8 data + 16 end record + 12 trailer = 148 bytes. The data
    // therefore start at 112 and the end record at 120.
    ASSERT_EQ(container.size(), 96 + 16 + data.size() + 16 + 12);
    EXPECT_EQ(container.substr(container.size() - 12), U32(container.size()) + "CVSC" + U32(1));
    // The header is stored scrambled and the same function undoes that; record headers and the
    // trailer are compared as they stand.
    EXPECT_EQ(Scrambled(container.substr(0, 96)), "CVSC" + U32(1) + std::string(88, '\0'));
    EXPECT_EQ(container.substr(96, 16), U32(1) + U32(data.size()) + std::string(8, '\0'));
    EXPECT_EQ(container.substr(112, data.size()), Scrambled(data));
    EXPECT_EQ(container[112], 'P');
    EXPECT_EQ(container.substr(112 + data.size(), 16), std::string(16, '\0'));
}

// The page sits in header bytes 8..11, zero for the default page, so that a program packed
// in 1252 keeps the bytes it had before pages were recorded; a header of another writer, or
// a number no page has, counts as no page recorded.
TEST(BuildContainer, RecordsTheCodePageInTheHeader) {
    const Lines script = {"INFO \xcf\xf0\xe8"};
    struct Case {
        int written;
        std::string mark;
        int headerNumber;
        int read;
    };
    const Case cases[] = {
        {1252, "CVSC", 0, 1252},    {1251, "CVSC", 1251, 1251}, {1250, "CVSC", 1250, 1250},
        {1251, "XXXX", 1251, 1252}, {999, "CVSC", 999, 1252},
    };
    for (const Case& c : cases) {
        std::string container = BuildContainer(script, c.written);
        std::string header = Scrambled(container.substr(0, 96));
        EXPECT_EQ(header, "CVSC" + U32(1) + U32(c.headerNumber) + std::string(84, '\0'));
        header.replace(0, 4, c.mark);
        container.replace(0, 96, Scrambled(header));
        std::istringstream stream("runtime" + container);
        LineBlock lines;
        int page = 0;
        EXPECT_EQ(ReadAttachedScript(stream, lines, &page), ContainerResult::Found);
        EXPECT_EQ(lines, LineBlock(script));
        EXPECT_EQ(page, c.read) << c.written << ' ' << c.mark;
    }
}

TEST(BuildContainer, RefusesALineWithAZeroByte) {
    // The zero would be read as the end of a line, and "bad\0line" would come back as two lines,
    // so the builder throws instead.
    EXPECT_THROW(BuildContainer({"fine", "bad\0line"s}), std::invalid_argument);
}

}  // namespace
}  // namespace corvane

// Reading and writing the container that carries a script at the end of a program file.
//
// Layout, from the end of the file backwards: a 12-byte trailer whose first four bytes give
// the container length (0: the container starts at offset 8192), a 96-byte scrambled header
// at the container start, then records, each a plain 16-byte header (type, data length)
// followed by its data. Type 1 carries script lines (scrambled, each ended by a zero byte),
// type 0 ends the list, other types carry no data. All numbers are 32-bit little-endian.
//
// The reader accepts every container of that shape, whoever wrote it: it needs nothing of the
// header's contents, of trailer bytes 4..11 or of record-header bytes 8..15. The one thing it
// takes from the header is the code page of the script's texts, and only from a header that
// begins with this writer's mark (see kFormatMark). A container is
// used whole or not at all: when a record's data run past the end of the file, nothing of
// it is kept. A file that cannot be read (a failing disk) counts as unreadable.
#include "base/container.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <new>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <utility>
#include <vector>

namespace corvane {
namespace {

constexpr std::uint64_t kTrailerSize = 12;
constexpr std::size_t kHeaderSize = 96;
constexpr std::size_t kRecordHeaderSize = 16;
constexpr std::uint64_t kDefaultContainerStart = 8192;
constexpr std::uint32_t kEndRecord = 0;
constexpr std::uint32_t kLinesRecord = 1;

// What this writer puts where the reader looks at nothing: a mark and a format version at
// the start of the header and in trailer bytes 4..11, so that tools can recognise its
// containers. Header bytes 8..11 give the code page of the script's texts when it is not
// kDefaultCodePage; zero there, as in every container written before the page was recorded,
// stands for kDefaultCodePage, so a program packed in that page keeps its bytes. Readers that
// pass the header over unread still run the script. Record-header bytes 8..15 and the rest
// of the header are zero.
constexpr std::string_view kFormatMark = "CVSC";
constexpr std::uint32_t kFormatVersion = 1;
constexpr std::size_t kCodePageOffset = 8;

std::uint32_t LoadU32(const char* bytes) {
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i) {
        value = (value << 8) | static_cast<unsigned char>(bytes[i]);
    }
    return value;
}

void AppendU32(std::string& out, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) {
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
    }
}

enum class ReadStatus { Complete, Short, Failed };

ReadStatus ReadBytes(std::istream& file, char* bytes, std::size_t count) {
    file.read(bytes, static_cast<std::streamsize>(count));
    if (file.bad()) return ReadStatus::Failed;
    return static_cast<std::size_t>(file.gcount()) == count ? ReadStatus::Complete
                                                            : ReadStatus::Short;
}

// Sequential reads over the bytes from the current position to the end of the file, so
// that every length can be checked against what the file really holds before use.
class ByteCursor {
public:
    ByteCursor(std::istream& file, std::uint64_t remaining) : file_(file), remaining_(remaining) {}

    std::uint64_t Remaining() const { return remaining_; }

    ReadStatus Read(char* bytes, std::size_t count) {
        remaining_ -= std::min<std::uint64_t>(count, remaining_);
        return ReadBytes(file_, bytes, count);
    }

private:
    std::istream& file_;
    std::uint64_t remaining_;
};

ContainerResult ResultOfIncompleteRead(ReadStatus status) {
    return status == ReadStatus::Failed ? ContainerResult::Unreadable : ContainerResult::Missing;
}

bool SeekTo(std::istream& file, std::uint64_t offset) {
    return static_cast<bool>(file.seekg(static_cast<std::streamoff>(offset), std::ios::beg));
}

std::optional<std::uint64_t> MeasureSize(std::istream& file) {
    if (!file.seekg(0, std::ios::end)) return std::nullopt;
    const std::streamoff end = file.tellg();
    if (end < 0) return std::nullopt;
    return static_cast<std::uint64_t>(end);
}

// Each lines record is a block of lines that a zero byte ends each of (see LineBlock).
ContainerResult ReadRecords(ByteCursor& cursor, LineBlock& lines) {
    bool found = false;
    std::array<char, kRecordHeaderSize> header{};
    while (cursor.Remaining() >= kRecordHeaderSize) {
        const ReadStatus status = cursor.Read(header.data(), header.size());
        if (status == ReadStatus::Failed) return ContainerResult::Unreadable;
        if (status == ReadStatus::Short) break;
        const std::uint32_t type = LoadU32(header.data());
        if (type == kEndRecord) break;
        if (type != kLinesRecord) continue;
        const std::uint32_t length = LoadU32(header.data() + 4);
        if (length > cursor.Remaining() || std::uint64_t{length} > std::vector<char>().max_size()) {
            return ContainerResult::Missing;
        }
        std::vector<char> data;
        data.reserve(std::size_t{length} + 1);  // room for the zero byte that ends the last line
        data.resize(length);
        const ReadStatus dataStatus = cursor.Read(data.data(), data.size());
        if (dataStatus != ReadStatus::Complete) return ResultOfIncompleteRead(dataStatus);
        ScrambleBlock(reinterpret_cast<unsigned char*>(data.data()), data.size());
        lines.AppendBlock(std::move(data));
        found = true;
    }
    return found ? ContainerResult::Found : ContainerResult::Missing;
}

// The container start from the trailer, or nothing when the trailer points outside the file.
std::optional<std::uint64_t> ContainerStart(std::uint32_t length, std::uint64_t size) {
    if (length == 0) {
        if (kDefaultContainerStart > size) return std::nullopt;
        return kDefaultContainerStart;
    }
    if (length > size) return std::nullopt;
    return size - length;
}

// The page a header of this writer records; any other header, or a number there are no
// tables for, counts as recording none.
int RecordedCodePage(std::array<char, kHeaderSize> header) {
    ScrambleBlock(reinterpret_cast<unsigned char*>(header.data()), header.size());
    if (std::string_view(header.data(), kFormatMark.size()) != kFormatMark) return kDefaultCodePage;
    const std::uint32_t number = LoadU32(header.data() + kCodePageOffset);
    if (number == 0 || number > std::numeric_limits<int>::max()) return kDefaultCodePage;
    return FindCodePage(static_cast<int>(number)) != nullptr ? static_cast<int>(number)
                                                             : kDefaultCodePage;
}

ContainerResult ReadContainer(std::istream& file, LineBlock& lines, int& codePage) {
    const std::optional<std::uint64_t> size = MeasureSize(file);
    if (!size) return ContainerResult::Unreadable;
    if (*size < kTrailerSize) return ContainerResult::Missing;

    if (!SeekTo(file, *size - kTrailerSize)) return ContainerResult::Unreadable;
    std::array<char, 4> lengthBytes{};
    const ReadStatus trailerStatus = ReadBytes(file, lengthBytes.data(), lengthBytes.size());
    if (trailerStatus != ReadStatus::Complete) return ResultOfIncompleteRead(trailerStatus);

    const std::optional<std::uint64_t> start = ContainerStart(LoadU32(lengthBytes.data()), *size);
    if (!start) return ContainerResult::Missing;
    if (!SeekTo(file, *start)) return ContainerResult::Unreadable;

    ByteCursor cursor(file, *size - *start);
    std::array<char, kHeaderSize> header{};
    const ReadStatus headerStatus = cursor.Read(header.data(), header.size());
    if (headerStatus != ReadStatus::Complete) return ResultOfIncompleteRead(headerStatus);
    codePage = RecordedCodePage(header);
    return ReadRecords(cursor, lines);
}

std::string JoinLines(const std::vector<std::string>& lines) {
    std::size_t total = 0;
    for (const std::string& line : lines)
        total += line.size() + 1;
    std::string data;
    data.reserve(total);
    for (const std::string& line : lines) {
        if (line.find('\0') != std::string::npos) {
            throw std::invalid_argument("a script line contains a zero byte");
        }
        data += line;
        data.push_back('\0');
    }
    return data;
}

void AppendHeader(std::string& out, int codePage) {
    std::string header(kFormatMark);
    AppendU32(header, kFormatVersion);
    AppendU32(header, codePage == kDefaultCodePage ? 0 : static_cast<std::uint32_t>(codePage));
    header.resize(kHeaderSize, '\0');
    ScrambleBlock(reinterpret_cast<unsigned char*>(header.data()), header.size());
    out += header;
}

void AppendRecordHeader(std::string& out, std::uint32_t type, std::uint32_t length) {
    AppendU32(out, type);
    AppendU32(out, length);
    out.append(kRecordHeaderSize - 8, '\0');
}

void AppendTrailer(std::string& out, std::uint32_t containerLength) {
    AppendU32(out, containerLength);
    out += kFormatMark;
    AppendU32(out, kFormatVersion);
}

// Adds the lines read to those given, taking them over when none are.
void AppendScript(LineBlock& lines, LineBlock&& read) {
    if (lines.empty()) {
        lines = std::move(read);
        return;
    }
    for (const std::string_view line : read)
        lines.push_back(line);
}

}  // namespace

void ScrambleBlock(unsigned char* bytes, std::size_t count) {
    unsigned char key = kScrambleStart;
    for (std::size_t i = 1; i < count; ++i) {
        bytes[i] ^= key;
        key = static_cast<unsigned char>(key <= kScrambleThreshold ? key + kScrambleStep
                                                                   : key - kScrambleBack);
    }
}

ContainerResult ReadAttachedScript(std::istream& file, LineBlock& lines, int* codePage) {
    ContainerResult result = ContainerResult::Missing;
    int recordedPage = kDefaultCodePage;
    try {
        LineBlock read;
        result = ReadContainer(file, read, recordedPage);
        if (result == ContainerResult::Found) AppendScript(lines, std::move(read));
    } catch (const std::bad_alloc&) {
        result = ContainerResult::OutOfMemory;
    } catch (const std::length_error&) {
        result = ContainerResult::OutOfMemory;
    }
    if (result != ContainerResult::Found) recordedPage = kDefaultCodePage;
    if (codePage != nullptr) *codePage = recordedPage;
    return result;
}

std::string BuildContainer(const std::vector<std::string>& lines, int codePage) {
    std::string data = JoinLines(lines);
    const std::uint64_t containerLength =
        kHeaderSize + 2 * kRecordHeaderSize + data.size() + kTrailerSize;
    if (containerLength > std::numeric_limits<std::uint32_t>::max()) {
        throw std::length_error("the script is too large for a container");
    }
    std::string out;
    out.reserve(static_cast<std::size_t>(containerLength));
    AppendHeader(out, codePage);
    AppendRecordHeader(out, kLinesRecord, static_cast<std::uint32_t>(data.size()));
    ScrambleBlock(reinterpret_cast<unsigned char*>(data.data()), data.size());
    out += data;
    AppendRecordHeader(out, kEndRecord, 0);
    AppendTrailer(out, static_cast<std::uint32_t>(containerLength));
    return out;
}

}  // namespace corvane

#pragma once
// The container that carries a script at the end of a program file.
#include <cstddef>
#include <istream>
#include <string>
#include <vector>

#include "base/code_page.h"
#include "base/line_block.h"

namespace corvane {

// The byte scrambler of the container's header and line data; applying it twice restores
// the block. These constants are shared with every tool that writes containers.
inline constexpr unsigned char kScrambleStart = 0x3C;
inline constexpr unsigned char kScrambleThreshold = 0x9F;
inline constexpr unsigned char kScrambleStep = 0x2B;
inline constexpr unsigned char kScrambleBack = 0x71;
void ScrambleBlock(unsigned char* bytes, std::size_t count);

// OutOfMemory: the script is larger than this machine's memory can hold; nothing is wrong
// with the file for all the reader can tell.
enum class ContainerResult { Found, Unreadable, Missing, OutOfMemory };

// Appends the lines of the script attached to an opened program file (or any seekable
// stream of its bytes). When codePage is given, it receives the code page the container
// records for the script's texts, kDefaultCodePage when it records none.
// A script too large for the reader counts as out of memory; on any result but Found the
// lines are left as they were.
ContainerResult ReadAttachedScript(std::istream& file, LineBlock& lines, int* codePage = nullptr);

// The bytes to append to a copy of a runtime so that it carries the given script lines,
// written in the code page of that number. No line may contain a zero byte.
std::string BuildContainer(const std::vector<std::string>& lines, int codePage = kDefaultCodePage);

}  // namespace corvane

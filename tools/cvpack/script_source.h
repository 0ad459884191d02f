#pragma once
// Script sources: the text files people write scripts in before packing them.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace corvane::cvpack {

// Splits source text into script lines. Lines end at CR LF, LF or CR; a leading UTF-8 byte
// order mark is dropped; a final line end adds no empty line; every other byte is kept.
// A zero byte cannot be carried by a program: it is refused with a std::runtime_error that
// names the source and the line.
std::vector<std::string> SplitScriptSource(std::string_view text, std::string_view sourceName);

// Reads and splits a script source file; throws std::runtime_error when it cannot be read.
std::vector<std::string> LoadScriptSource(const std::filesystem::path& path);

}  // namespace corvane::cvpack

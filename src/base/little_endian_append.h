#pragma once
// Little-endian numbers appended to a byte string: the fields of the Windows file formats
// that the runtime writes (an icon file made from a program's icon) and that tests build.
#include <cstdint>
#include <string>

namespace corvane {

inline void PutU16(std::string& out, std::uint32_t value) {
    out += static_cast<char>(value & 0xFF);
    out += static_cast<char>((value >> 8) & 0xFF);
}

inline void PutU32(std::string& out, std::uint32_t value) {
    PutU16(out, value & 0xFFFF);
    PutU16(out, value >> 16);
}

}  // namespace corvane

// Reads and writes arbitrary INI texts: no input may crash the engine, and a value written
// is read back from the written text.
#include <cstddef>
#include <cstdint>
#include <string>

#include "base/ini_text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::size_t cut = text.find('\0');
    const std::string ini = text.substr(0, cut);
    const std::string name = cut == std::string::npos ? "k" : text.substr(cut + 1, 8);
    (void)corvane::FindIniValue(ini, name, name);
    const std::string written = corvane::SetIniValue(ini, "Fuzz", "key", "value");
    if (corvane::FindIniValue(written, "FUZZ", "KEY").value_or("") != "value") __builtin_trap();
    return 0;
}

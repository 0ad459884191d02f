/*
 * Converts settings between 32-bit numbers and the four-byte registry values that hold them,
 * lowest byte first whatever the machine's own order. A value of another type or size reads as
 * none.
 */
#include "platform/posix/registry_settings.h"

namespace corvane {
namespace {

constexpr std::size_t kReadRoom = 256;
constexpr std::size_t kNumberSize = 4;

}  // namespace

std::optional<std::uint32_t> RegistrySettings::ReadNumber(const std::string& key,
                                                          const std::string& name) {
    const std::optional<RegistryValue> value =
        registry_.ReadValue(RegistryRoot::CurrentUser, key, name, kReadRoom);
    if (!value || value->type != registry_type::kNumber || value->data.size() != kNumberSize)
        return std::nullopt;
    std::uint32_t number = 0;
    // Starts at the highest byte: 2, 1, 0, 0 gives 0, 0, 1, then 1 * 256 + 2 = 258. The unsigned
    // cast keeps bytes above 127 from turning negative and spoiling the higher bits.
    for (std::size_t i = kNumberSize; i-- > 0;)
        number = number << 8 | static_cast<unsigned char>(value->data[i]);
    return number;
}

void RegistrySettings::WriteNumber(const std::string& key, const std::string& name,
                                   std::uint32_t value) {
    RegistryValue number{registry_type::kNumber, std::string(kNumberSize, '\0')};
    for (std::size_t i = 0; i < kNumberSize; ++i)
        number.data[i] = static_cast<char>((value >> (8 * i)) & 0xFF);
    registry_.WriteValue(RegistryRoot::CurrentUser, key, name, number);
}

}  // namespace corvane

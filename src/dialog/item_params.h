#pragma once
// The parameters of one dialog item, separated by ";" and read in order.
#include <cstdint>
#include <string>
#include <string_view>

namespace corvane {

class ItemParams {
public:
    explicit ItemParams(std::string_view text) : rest_(text) {}

    bool Empty() const { return rest_.empty(); }
    // The text up to the next ";", blanks kept; the empty text when none remain.
    std::string NextParam();
    // NextParam without leading and trailing blanks and control characters, or the default
    // when that leaves nothing.
    std::string NextParamOr(std::string_view fallback);
    // NextParam read as an integer, or the default when it is empty or not a number.
    std::int32_t NextIntParam(std::int32_t fallback);
    // All that remains, consumed.
    std::string Rest();

private:
    std::string rest_;
};

}  // namespace corvane

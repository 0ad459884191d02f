/*
 * Consumes an item's text from the front, one parameter per read, so the order of the calls
 * decides which parameter a caller gets.
 */
#include "dialog/item_params.h"

#include "base/conversions.h"
#include "base/text.h"

namespace corvane {
namespace {
constexpr std::size_t kMaxRemainder = 1024;
}

std::string ItemParams::NextParam() {
    if (rest_.empty()) return {};
    const std::size_t semicolon = rest_.find(';');
    std::string param = rest_.substr(0, semicolon);
    // The separator goes too: "8;B" leaves "B", while "8" and "8;" both leave nothing.
    rest_.erase(0, semicolon == std::string::npos ? rest_.size() : semicolon + 1);
    // Text more than 1024 characters past this parameter is lost to later reads.
    if (rest_.size() > kMaxRemainder) rest_.resize(kMaxRemainder);
    return param;
}

std::string ItemParams::NextParamOr(std::string_view fallback) {
    const std::string param = NextParam();
    const std::string_view trimmed = TrimControls(param);
    return std::string(trimmed.empty() ? fallback : trimmed);
}

std::int32_t ItemParams::NextIntParam(std::int32_t fallback) {
    const std::string param = NextParam();
    if (param.empty()) return fallback;
    const std::int32_t value = ToInt(param);
    return value == kInvalidNumber ? fallback : value;
}

std::string ItemParams::Rest() {
    std::string all = std::move(rest_);
    // A moved-from string has no guaranteed content; clearing it makes Empty() hold.
    rest_.clear();
    return all;
}

}  // namespace corvane

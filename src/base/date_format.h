#pragma once
// The format language of DATETIME: letters for the parts of a date and time, the locale's
// separators, names and formats, quoted text.
#include <string>
#include <string_view>

#include "base/local_time.h"
#include "base/locale_settings.h"

namespace corvane {

std::string FormatDateTime(std::string_view format, const LocalTime& time,
                           const LocaleSettings& locale);

}  // namespace corvane

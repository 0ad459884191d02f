// Standard streams of the console runtime on Linux: bytes pass unchanged, the system says
// without waiting whether any have arrived on standard input, and the locale says whether a
// terminal on standard output shows UTF-8.
#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string_view>

#include "base/text.h"

#include "platform/console_streams.h"

namespace corvane {

void PrepareStandardStreams() {}

bool InputWaiting(std::FILE* stream) {
    pollfd watched{fileno(stream), POLLIN, 0};
    int ready = 0;
    do {
        ready = poll(&watched, 1, 0);
    } while (ready < 0 && errno == EINTR);
    return ready != 0;  // bytes, the end or an error: a read returns at once
}

bool StandardOutputShowsUtf8() {
    if (isatty(STDOUT_FILENO) == 0) return false;
    for (const char* name : {"LC_ALL", "LC_CTYPE", "LANG"}) {
        const char* value = std::getenv(name);
        if (value == nullptr || *value == '\0') continue;
        // language_TERRITORY.CODESET@modifier
        std::string_view locale = value;
        locale = locale.substr(0, locale.find('@'));
        const std::size_t dot = locale.find('.');
        if (dot == std::string_view::npos) return false;
        const std::string_view codeset = locale.substr(dot + 1);
        return EqualsIgnoringCase(codeset, "UTF-8") || EqualsIgnoringCase(codeset, "UTF8");
    }
    return false;
}

}  // namespace corvane

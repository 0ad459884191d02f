// Standard input of the console runtime on Linux: bytes pass unchanged, and the system says
// without waiting whether any have arrived.
#include <poll.h>

#include <cerrno>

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

}  // namespace corvane

// Standard streams of the console runtime on Windows: both in binary mode, so that bytes pass
// unchanged; and standard input looked at without waiting. A pipe is peeked at; a file or
// the null device always has its bytes or its end at hand. A console cannot be peeked at
// for whole lines (under Wine it takes no keys at all while nobody reads it), and Wine cannot
// peek at a pipe that comes from Linux: such an input is relayed, from the first look on,
// into a pipe of the program's own that takes the place of standard input. A thread of its
// own reads the input (a console with its echo and line editing, as a read by the program
// would), writes what it gets into the new pipe and closes that at the end of input. The
// relay starts only when asked for: under Wine, a thread that meets the end of its input
// while the program ends now and then crashes the program.
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include "platform/console_streams.h"

namespace corvane {
namespace {

struct Relay {
    bool tried = false;
    HANDLE source = nullptr;
    HANDLE sink = nullptr;
};

Relay relay;

DWORD WINAPI RelayInput(void*) {
    char buffer[4096];
    DWORD got = 0;
    while (ReadFile(relay.source, buffer, sizeof buffer, &got, nullptr) && got > 0) {
        DWORD written = 0;
        if (!WriteFile(relay.sink, buffer, got, &written, nullptr)) break;
    }
    CloseHandle(relay.sink);
    return 0;
}

// Puts a pipe fed by a thread of its own in place of the stream's input; false when that
// cannot be done, and the stream stays as it was.
bool RelayInputOf(std::FILE* stream, HANDLE input) {
    relay.tried = true;
    // The thread reads a handle of its own: the pipe put in place of the stream's input
    // closes the handle that was there.
    HANDLE process = GetCurrentProcess();
    if (!DuplicateHandle(process, input, process, &relay.source, 0, FALSE, DUPLICATE_SAME_ACCESS))
        return false;
    HANDLE readEnd = nullptr;
    if (!CreatePipe(&readEnd, &relay.sink, nullptr, 0)) {
        CloseHandle(relay.source);
        return false;
    }
    // The thread starts once its pipe is in place: only one of the two reads the given pipe.
    HANDLE thread = CreateThread(nullptr, 0, &RelayInput, nullptr, CREATE_SUSPENDED, nullptr);
    const int pipe = thread == nullptr ? -1
                                       : _open_osfhandle(reinterpret_cast<intptr_t>(readEnd),
                                                         _O_RDONLY | _O_BINARY);
    if (pipe < 0) CloseHandle(readEnd);
    const bool inPlace = pipe >= 0 && _dup2(pipe, _fileno(stream)) == 0;
    if (pipe >= 0) _close(pipe);
    if (!inPlace) {
        // A thread then finds no source, closes its end of the pipe and ends.
        CloseHandle(relay.source);
        relay.source = INVALID_HANDLE_VALUE;
    }
    if (thread == nullptr) {
        CloseHandle(relay.sink);
        return false;
    }
    ResumeThread(thread);
    CloseHandle(thread);
    return inPlace;
}

}  // namespace

void PrepareStandardStreams() {
    _setmode(_fileno(stdin), _O_BINARY);
    _setmode(_fileno(stdout), _O_BINARY);
}

// A Windows console shows the console's own code page; the transcript's bytes stay as they are.
bool StandardOutputShowsUtf8() {
    return false;
}

bool InputWaiting(std::FILE* stream) {
    const auto input = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(stream)));
    if (input == INVALID_HANDLE_VALUE) return true;
    DWORD available = 0, mode = 0;
    switch (GetFileType(input)) {
        case FILE_TYPE_PIPE:
            if (PeekNamedPipe(input, nullptr, 0, nullptr, &available, nullptr))
                return available > 0;
            // A pipe whose writer has gone fails to be peeked at too: its end is there.
            if (GetLastError() != ERROR_NOT_SUPPORTED) return true;
            break;
        case FILE_TYPE_CHAR:
            if (!GetConsoleMode(input, &mode)) return true;  // the null device
            break;
        default:
            return true;
    }
    // Without a relay, reading waits as it always did.
    if (relay.tried || !RelayInputOf(stream, input)) return true;
    return InputWaiting(stream);
}

}  // namespace corvane

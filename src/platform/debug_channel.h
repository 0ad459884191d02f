#pragma once
// The private channel between a runtime and its debug adapter: bytes both ways, read
// without waiting while the script runs and with a short wait while it is stopped.
#include <memory>
#include <string>
#include <string_view>

namespace corvane {

class DebugChannel {
public:
    virtual ~DebugChannel() = default;
    // Sends every byte; false when the peer has gone.
    virtual bool Send(std::string_view bytes) = 0;
    // Appends what has arrived to into, waiting up to timeoutMs for the first byte when
    // nothing is there yet (0: no wait). False when the peer has closed the channel.
    virtual bool Receive(std::string& into, int timeoutMs) = 0;
};

// The environment variable that asks a runtime for a debugger: "PORT:TOKEN", the adapter's
// port on the loopback address and the one-time token it expects first. A runtime started
// without it opens no channel.
inline constexpr std::string_view kDebugChannelVariable = "CORVANE_DEBUG";

// Connects to the adapter at "PORT:TOKEN" on 127.0.0.1 and presents the token as the first
// line; none when the address is malformed or nobody answers there. CORVANE_DEBUG is taken
// out of the process's environment, so that the programs a script starts run undebugged.
std::unique_ptr<DebugChannel> ConnectDebugChannel(std::string_view address);

}  // namespace corvane

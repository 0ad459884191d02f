#pragma once
// The private channel between a runtime and its debug adapter: bytes both ways, read
// without waiting while the script runs and with a short wait while it is stopped.
#include <charconv>
#include <memory>
#include <optional>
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

// The parts of "PORT:TOKEN": a port from 1 to 65535 and the token behind the colon; none
// when the address has another form.
struct DebugAddress {
    int port;
    std::string_view token;
};
inline std::optional<DebugAddress> ParseDebugAddress(std::string_view address) {
    const std::size_t colon = address.find(':');
    if (colon == std::string_view::npos) return std::nullopt;
    int port = 0;
    const char* end = address.data() + colon;
    const auto [stop, error] = std::from_chars(address.data(), end, port);
    if (error != std::errc{} || stop != end || port <= 0 || port > 65535) return std::nullopt;
    return DebugAddress{port, address.substr(colon + 1)};
}

// Connects to the adapter at "PORT:TOKEN" on 127.0.0.1 and presents the token as the first
// line; none when the address is malformed or nobody answers there. CORVANE_DEBUG is taken
// out of the process's environment, so that the programs a script starts run undebugged.
std::unique_ptr<DebugChannel> ConnectDebugChannel(std::string_view address);

}  // namespace corvane

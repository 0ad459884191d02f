/*
 * Carries debugger traffic over TCP on the loopback address. The listening side binds a port and
 * takes peers in turn until one sends the expected token and a newline; the connecting side sends
 * that line first, then uses the same channel type. The channel owns its descriptor from
 * construction, so dropping it on a failed step closes the connection.
 */
#include "platform/posix/socket_channel.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <stdexcept>

namespace corvane {
namespace {

constexpr int kTokenWaitMs = 5000;
constexpr std::size_t kTokenLimit = 256;

bool WaitReadable(int socket, int timeoutMs) {
    pollfd entry{socket, POLLIN, 0};
    int ready = 0;
    do {
        ready = ::poll(&entry, 1, timeoutMs);
    } while (ready < 0 && errno == EINTR);
    return ready > 0;
}

sockaddr_in Loopback(int port) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return address;
}

// The first line a new peer sends, read within a few seconds; nothing when it sends none.
std::string FirstLine(int socket) {
    std::string line;
    while (line.size() < kTokenLimit && WaitReadable(socket, kTokenWaitMs)) {
        char c = 0;
        if (::recv(socket, &c, 1, 0) != 1) break;
        if (c == '\n') return line;
        line += c;
    }
    return {};
}

// Compares in time that does not depend on where the texts differ.
bool SameToken(const std::string& given, const std::string& expected) {
    if (given.size() != expected.size()) return false;
    // Gathers the differing bits of every pair, so the loop runs to the end: 'a' against 'b'
    // leaves 3, and only equal texts leave 0.
    unsigned char difference = 0;
    for (std::size_t i = 0; i < given.size(); ++i)
        difference |= static_cast<unsigned char>(given[i] ^ expected[i]);
    return difference == 0;
}

}  // namespace

SocketChannel::~SocketChannel() {
    ::close(socket_);
}

bool SocketChannel::Send(std::string_view bytes) {
    while (!bytes.empty()) {
        // One call may take only part of the bytes, hence the loop. MSG_NOSIGNAL makes a closed
        // connection an ordinary false instead of a SIGPIPE that would end the process.
        const ssize_t sent = ::send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent < 0 && errno == EINTR) continue;
        if (sent <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(sent));
    }
    return true;
}

bool SocketChannel::Receive(std::string& into, int timeoutMs) {
    // A timeout is not an end: it returns true with nothing appended, and false is kept for a
    // closed or failed connection.
    if (!WaitReadable(socket_, timeoutMs)) return true;
    char buffer[4096];
    for (;;) {
        const ssize_t got = ::recv(socket_, buffer, sizeof buffer, MSG_DONTWAIT);
        if (got > 0) {
            into.append(buffer, static_cast<std::size_t>(got));
            // A short read means the socket is drained for now. With 5000 bytes waiting, the reads
            // give 4096 and 904; with exactly 4096, the second finds nothing and MSG_DONTWAIT
            // turns that into EAGAIN, also true, instead of blocking.
            if (static_cast<std::size_t>(got) < sizeof buffer) return true;
            continue;
        }
        if (got < 0 && errno == EINTR) continue;
        return got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK);
    }
}

LoopbackListener::LoopbackListener() {
    socket_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socket_ < 0) throw std::runtime_error("cannot open a socket for the debugger");
    // Port 0 lets the system choose; getsockname then overwrites address with the real port, which
    // port_ keeps in host byte order.
    sockaddr_in address = Loopback(0);
    socklen_t size = sizeof address;
    if (::bind(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(socket_, 4) != 0 ||
        ::getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
        // The destructor does not run when the constructor throws, so the socket is closed here.
        Close();
        throw std::runtime_error("cannot listen on the loopback address for the debugger");
    }
    port_ = ntohs(address.sin_port);
}

LoopbackListener::~LoopbackListener() {
    Close();
}

void LoopbackListener::Close() {
    if (socket_ >= 0) ::close(socket_);
    // Makes a second Close harmless and lets a later AcceptWithToken return null at once.
    socket_ = -1;
}

std::unique_ptr<SocketChannel> LoopbackListener::AcceptWithToken(const std::string& token,
                                                                 int timeoutMs) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (socket_ >= 0) {
        // Each round waits only for what remains: of 10000 ms, a peer refused after 3000 leaves
        // 7000 for the next.
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0 || !WaitReadable(socket_, static_cast<int>(left.count()))) break;
        sockaddr_in peer{};
        socklen_t size = sizeof peer;
        const int client =
            ::accept4(socket_, reinterpret_cast<sockaddr*>(&peer), &size, SOCK_CLOEXEC);
        if (client < 0) continue;
        // Owns the client from here on, so a refused peer is closed at the end of this round.
        auto channel = std::make_unique<SocketChannel>(client);
        const bool local =
            peer.sin_family == AF_INET && peer.sin_addr.s_addr == htonl(INADDR_LOOPBACK);
        if (local && SameToken(FirstLine(client), token)) {
            Close();
            return channel;
        }
    }
    return nullptr;
}

// The variable is removed from the environment first, even when the address does not parse, so
// programs started later do not inherit it.
std::unique_ptr<DebugChannel> ConnectDebugChannel(std::string_view address) {
    ::unsetenv(std::string(kDebugChannelVariable).c_str());
    const std::optional<DebugAddress> parts = ParseDebugAddress(address);
    if (!parts) return nullptr;
    const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socket < 0) return nullptr;
    auto channel = std::make_unique<SocketChannel>(socket);
    const sockaddr_in target = Loopback(parts->port);
    if (::connect(socket, reinterpret_cast<const sockaddr*>(&target), sizeof target) != 0)
        return nullptr;
    std::string hello(parts->token);
    hello += '\n';
    if (!channel->Send(hello)) return nullptr;
    return channel;
}

}  // namespace corvane

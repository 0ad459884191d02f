// The debug channel over a Winsock stream socket to the adapter on the loopback address.
#include <winsock2.h>
#include <ws2tcpip.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "platform/debug_channel.h"

namespace corvane {
namespace {

class WinsockChannel final : public DebugChannel {
public:
    explicit WinsockChannel(SOCKET socket) : socket_(socket) {}
    ~WinsockChannel() override {
        ::closesocket(socket_);
        ::WSACleanup();
    }
    WinsockChannel(const WinsockChannel&) = delete;
    WinsockChannel& operator=(const WinsockChannel&) = delete;

    bool Send(std::string_view bytes) override {
        while (!bytes.empty()) {
            const int sent = ::send(socket_, bytes.data(), static_cast<int>(bytes.size()), 0);
            if (sent <= 0) return false;
            bytes.remove_prefix(static_cast<std::size_t>(sent));
        }
        return true;
    }

    bool Receive(std::string& into, int timeoutMs) override {
        for (bool first = true;; first = false) {
            fd_set readable;
            FD_ZERO(&readable);
            FD_SET(socket_, &readable);
            timeval wait{first ? timeoutMs / 1000 : 0, first ? (timeoutMs % 1000) * 1000 : 0};
            if (::select(0, &readable, nullptr, nullptr, &wait) <= 0) return true;
            char buffer[4096];
            const int got = ::recv(socket_, buffer, sizeof buffer, 0);
            if (got <= 0) return false;
            into.append(buffer, static_cast<std::size_t>(got));
        }
    }

private:
    SOCKET socket_;
};

}  // namespace

std::unique_ptr<DebugChannel> ConnectDebugChannel(std::string_view address) {
    const std::string variable(kDebugChannelVariable);
    ::SetEnvironmentVariableA(variable.c_str(), nullptr);
    ::_putenv((variable + "=").c_str());
    const std::optional<DebugAddress> parts = ParseDebugAddress(address);
    if (!parts) return nullptr;
    WSADATA data;
    if (::WSAStartup(MAKEWORD(2, 2), &data) != 0) return nullptr;
    const SOCKET socket = ::socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
    if (socket == INVALID_SOCKET) {
        ::WSACleanup();
        return nullptr;
    }
    auto channel = std::make_unique<WinsockChannel>(socket);
    sockaddr_in target{};
    target.sin_family = AF_INET;
    target.sin_port = ::htons(static_cast<u_short>(parts->port));
    target.sin_addr.s_addr = ::htonl(INADDR_LOOPBACK);
    if (::connect(socket, reinterpret_cast<const sockaddr*>(&target), sizeof target) != 0)
        return nullptr;
    std::string hello(parts->token);
    hello += '\n';
    if (!channel->Send(hello)) return nullptr;
    return channel;
}

}  // namespace corvane

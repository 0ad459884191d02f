#pragma once
// The debug channel over a connected stream socket, and the loopback listener of the debug
// adapter that accepts the one runtime presenting its token.
#include <memory>
#include <string>

#include "platform/debug_channel.h"

namespace corvane {

class SocketChannel final : public DebugChannel {
public:
    explicit SocketChannel(int socket) : socket_(socket) {}
    ~SocketChannel() override;
    SocketChannel(const SocketChannel&) = delete;
    SocketChannel& operator=(const SocketChannel&) = delete;
    bool Send(std::string_view bytes) override;
    bool Receive(std::string& into, int timeoutMs) override;
    int Descriptor() const { return socket_; }

private:
    int socket_;
};

// Listens on 127.0.0.1 at a port the system chooses, for one peer.
class LoopbackListener {
public:
    // Throws std::runtime_error when no socket can be opened.
    LoopbackListener();
    ~LoopbackListener();
    LoopbackListener(const LoopbackListener&) = delete;
    LoopbackListener& operator=(const LoopbackListener&) = delete;
    int Port() const { return port_; }
    // Accepts peers until one presents the token as its first line within a few seconds;
    // every other peer is closed at once. Stops listening once one is taken. None when no
    // such peer comes within timeoutMs.
    std::unique_ptr<SocketChannel> AcceptWithToken(const std::string& token, int timeoutMs);

private:
    void Close();
    int socket_ = -1;
    int port_ = 0;
};

}  // namespace corvane

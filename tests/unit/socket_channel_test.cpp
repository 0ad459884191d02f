// The debugger's loopback channel: the listener takes the one peer that presents the token,
// closes every other, and listens no more once it has taken one.
#include "platform/posix/socket_channel.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace corvane {
namespace {

std::string Address(const LoopbackListener& listener, const std::string& token) {
    return std::to_string(listener.Port()) + ":" + token;
}

TEST(LoopbackListener, TakesOnlyThePeerWithTheToken) {
    LoopbackListener listener;
    // The wrong tokens connect first (the system queues them until the listener accepts).
    const auto wrong = ConnectDebugChannel(Address(listener, "guess"));
    const auto empty = ConnectDebugChannel(Address(listener, ""));
    const auto right = ConnectDebugChannel(Address(listener, "s3cret"));
    ASSERT_TRUE(wrong && empty && right);
    const std::unique_ptr<SocketChannel> taken = listener.AcceptWithToken("s3cret", 10000);
    ASSERT_TRUE(taken);

    std::string received;
    EXPECT_FALSE(wrong->Receive(received, 10000)) << "the peer without the token is closed";
    EXPECT_TRUE(taken->Send("hello"));
    EXPECT_TRUE(right->Receive(received, 10000));
    EXPECT_EQ(received, "hello");
    EXPECT_FALSE(ConnectDebugChannel(Address(listener, "s3cret"))) << "the listener has closed";
}

TEST(ConnectDebugChannel, TakesTheVariableOutOfTheEnvironment) {
    LoopbackListener listener;
    const std::string address = Address(listener, "s3cret");
    ::setenv("CORVANE_DEBUG", address.c_str(), 1);
    const auto channel = ConnectDebugChannel(address);
    EXPECT_TRUE(channel);
    EXPECT_EQ(std::getenv("CORVANE_DEBUG"), nullptr);
}

TEST(ConnectDebugChannel, RefusesMalformedAddresses) {
    for (const char* address : {"", "secret", ":secret", "0:x", "70000:x", "12a:x", "-5:x"})
        EXPECT_FALSE(ConnectDebugChannel(address)) << address;
}

}  // namespace
}  // namespace corvane

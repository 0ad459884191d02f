#pragma once
// The message step between script lines. Taking a message from the queue is costly (under
// Wine every look is a round trip to the server), so the queue is only looked at when a
// few milliseconds have passed since the last pass; the clock read before that costs next
// to nothing.

namespace corvane {

class MessagePump {
public:
    MessagePump();

    // Dispatches every waiting message when the last pass is at least the pump interval
    // ago; otherwise does nothing.
    void PassIfDue();

    // Dispatches every waiting message now, without waiting for new ones. Stops at the
    // request to quit, which stays for the application's message loop.
    void Pass();

    // True once the request to quit has been taken from the queue.
    bool QuitReceived() const { return quitReceived_; }

private:
    long long ticksPerInterval_ = 0;
    long long lastPass_ = 0;
    bool quitReceived_ = false;
};

}  // namespace corvane

#pragma once
// The message step between script lines. Taking a message from the queue is costly (under
// Wine every look is a round trip to the server), so the queue is only looked at when a
// few milliseconds have passed since the last pass. Even the clock costs more than a short
// script line under Wine, so it is read only every few lines: the stride adapts so that
// the clock is read about every half millisecond, whatever the lines cost.

namespace corvane {

class MessagePump {
public:
    MessagePump();

    // Called before every script line: dispatches every waiting message when the last pass
    // is at least the pump interval ago; otherwise does nothing.
    void PassIfDue();

    // Dispatches every waiting message now, without waiting for new ones. Stops at the
    // request to quit, which stays for the application's message loop.
    void Pass();

    // True once the request to quit has been taken from the queue.
    bool QuitReceived() const { return quitReceived_; }

private:
    void AdaptStride(long long sinceLastLook);

    long long ticksPerInterval_ = 0;  // clock ticks between two passes
    long long ticksPerLook_ = 0;      // clock ticks wanted between two looks at the clock
    long long lastPass_ = 0;
    long long lastLook_ = 0;
    int stride_ = 1;  // lines between two looks at the clock
    int linesUntilLook_ = 0;
    bool quitReceived_ = false;
};

}  // namespace corvane

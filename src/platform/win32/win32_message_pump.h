#pragma once
// The message step between script lines. Taking a message from the queue is costly (under
// Wine every look is a round trip to the server), and even reading the clock costs more
// than a short script line, so the line loop reads one flag only: a ticker thread raises
// it every few milliseconds, and the next line then dispatches every waiting message. The
// ticker touches nothing but the flag.
#include <atomic>

namespace corvane {

class MessagePump {
public:
    MessagePump();
    ~MessagePump();
    MessagePump(const MessagePump&) = delete;
    MessagePump& operator=(const MessagePump&) = delete;

    // Called before every script line: dispatches every waiting message when the ticker
    // has raised the flag since the last pass; otherwise does nothing.
    void PassIfDue() {
        if (due_.load(std::memory_order_relaxed)) Pass();
    }

    // Dispatches every waiting message now, without waiting for new ones. Stops at the
    // request to quit, which stays for the application's message loop.
    void Pass();

    // Up when the ticker asks for a pass.
    const std::atomic<bool>& Due() const { return due_; }

    // True once the request to quit has been taken from the queue.
    bool QuitReceived() const { return quitReceived_; }

private:
    static unsigned long __stdcall Tick(void* pump);

    // Up until the first pass; a pump whose ticker could not start keeps it up, so that
    // every line passes.
    std::atomic<bool> due_{true};
    void* stop_ = nullptr;    // the event that ends the ticker
    void* ticker_ = nullptr;  // the ticker's thread
    bool quitReceived_ = false;
};

}  // namespace corvane

#pragma once
// The message step between script lines. Looking at the queue costs a system call, and
// even reading the clock costs about as much as a short script line, so the line loop
// reads one flag only: a ticker thread raises it every few milliseconds, and the next
// line then dispatches every waiting event. The ticker touches nothing but the flag.
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace corvane {

class MessageStep {
public:
    MessageStep();
    ~MessageStep();
    MessageStep(const MessageStep&) = delete;
    MessageStep& operator=(const MessageStep&) = delete;

    // Called before every script line: dispatches when the flag is up.
    void PassIfDue() {
        if (due_.load(std::memory_order_relaxed)) Pass();
    }
    // Up when the ticker asks for a pass.
    const std::atomic<bool>& Due() const { return due_; }
    // Dispatches every waiting event now, without waiting for new ones.
    void Pass();

private:
    void Tick();

    std::atomic<bool> due_{true};
    std::mutex mutex_;
    std::condition_variable stopped_;
    bool stopping_ = false;
    std::thread ticker_;
};

}  // namespace corvane

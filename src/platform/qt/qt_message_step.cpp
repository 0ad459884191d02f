/*
 * Runs a ticker thread that keeps raising due_ until the destructor stops and joins it, while Pass
 * dispatches events on the caller's thread.
 */
#include "platform/qt/qt_message_step.h"

#include <QCoreApplication>
#include <chrono>

namespace corvane {
namespace {

// Events wait at most about this long while a script computes.
constexpr std::chrono::milliseconds kStepInterval{5};

}  // namespace

// ticker_ is the last member, so the thread starts after everything it uses exists.
MessageStep::MessageStep() : ticker_([this] { Tick(); }) {}

MessageStep::~MessageStep() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    stopped_.notify_one();
    ticker_.join();
}

void MessageStep::Tick() {
    std::unique_lock lock(mutex_);
    // A timeout gives false and raises the flag; a stop request ends the loop at once.
    while (!stopped_.wait_for(lock, kStepInterval, [this] { return stopping_; }))
        due_.store(true, std::memory_order_relaxed);
}

void MessageStep::Pass() {
    // Lowered before dispatching, so that a tick during a long dispatch still counts for the next
    // line.
    due_.store(false, std::memory_order_relaxed);
    if (QCoreApplication::instance() != nullptr)
        QCoreApplication::processEvents(QEventLoop::AllEvents);
}

}  // namespace corvane

// The virtual clock: time passes only by sleeping, and the calendar is the real clock's.
#include <gtest/gtest.h>

#include "platform/headless/virtual_clock.h"

namespace corvane {
namespace {

struct FixedCalendar : Clock {
    std::uint32_t Ticks() override { return 123456; }
    void Sleep(int) override { ADD_FAILURE() << "the virtual clock slept on the real one"; }
    int CurrentYear() override { return 2031; }
};

TEST(VirtualClock, TimePassesOnlyBySleeping) {
    FixedCalendar calendar;
    VirtualClock clock(calendar);
    EXPECT_EQ(clock.Ticks(), 0u);
    for (int milliseconds : {250, 0, -40, 750})
        clock.Sleep(milliseconds);
    EXPECT_EQ(clock.Ticks(), 1000u);
    EXPECT_EQ(clock.CurrentYear(), 2031);
}

}  // namespace
}  // namespace corvane

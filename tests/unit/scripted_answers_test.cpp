// The flags that describe a message box as it showed, which the parity mode writes to the
// transcript from the real box: every button set, icon and default button comes back as
// the flags that asked for it.
#include <gtest/gtest.h>

#include <vector>

#include "platform/scripted/scripted_answers.h"

namespace corvane {
namespace {

TEST(ShownMessageBoxFlags, GiveBackTheFlagsOfEveryBox) {
    for (const int buttons : {0, 1, 2, 3, 4, 5, 6}) {
        for (const int icon : {0, 16, 32, 48, 64}) {
            for (const int defaultIndex : {0, 1, 2}) {
                const int flags = buttons | icon | (defaultIndex << 8);
                const std::span<const int> shown = MessageBoxButtons(flags);
                if (defaultIndex >= static_cast<int>(shown.size())) continue;
                EXPECT_EQ(ShownMessageBoxFlags(shown, DefaultMessageBoxButton(flags), icon, flags),
                          flags);
            }
        }
    }
}

TEST(ShownMessageBoxFlags, TellWhatTheBoxShowedNotWhatWasAsked) {
    const struct {
        std::vector<int> buttons;
        int defaultButton, icon, asked, flags;
    } cases[] = {
        // A box that shows other buttons, icon or default than asked is written as it showed.
        {{1}, 1, 0, 80, 0},
        {{6, 7}, 7, 32, 4, 4 | 32 | 256},
        // A desktop that shows the buttons in an order of its own gives the same flags.
        {{7, 6}, 6, 32, 4, 4 | 32},
        {{4, 5, 3}, 3, 48, 2, 2 | 48},
        {{2, 1}, 2, 0, 1, 1 | 256},
        // The bits a box cannot show are the ones asked for.
        {{1, 2}, 1, 0, 4096 + 1, 4096 + 1},
        // Buttons that make no set keep the button bits asked for.
        {{6, 7, 3, 4, 1, 2, 5, 10, 11}, 6, 0, 7, 7},
    };
    for (const auto& [buttons, defaultButton, icon, asked, flags] : cases)
        EXPECT_EQ(ShownMessageBoxFlags(buttons, defaultButton, icon, asked), flags) << asked;
}

}  // namespace
}  // namespace corvane

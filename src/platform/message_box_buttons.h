#pragma once
// The buttons of a message box as its flags choose them (the low four bits), in the order
// they are shown, with the codes the box returns for them. Every user interface shows the
// same sets.
#include <array>
#include <span>

namespace corvane {

namespace box_button {
inline constexpr int kOk = 1, kCancel = 2, kAbort = 3, kRetry = 4, kIgnore = 5, kYes = 6, kNo = 7,
                     kTryAgain = 10, kContinue = 11;
}  // namespace box_button

inline std::span<const int> MessageBoxButtons(int flags) {
    using namespace box_button;
    static constexpr std::array<int, 1> kOkOnly{kOk};
    static constexpr std::array<int, 2> kOkCancel{kOk, kCancel};
    static constexpr std::array<int, 3> kAbortRetryIgnore{kAbort, kRetry, kIgnore};
    static constexpr std::array<int, 3> kYesNoCancel{kYes, kNo, kCancel};
    static constexpr std::array<int, 2> kYesNo{kYes, kNo};
    static constexpr std::array<int, 2> kRetryCancel{kRetry, kCancel};
    static constexpr std::array<int, 3> kCancelTryContinue{kCancel, kTryAgain, kContinue};
    switch (flags & 0xF) {
        case 1:
            return kOkCancel;
        case 2:
            return kAbortRetryIgnore;
        case 3:
            return kYesNoCancel;
        case 4:
            return kYesNo;
        case 5:
            return kRetryCancel;
        case 6:
            return kCancelTryContinue;
        default:
            return kOkOnly;
    }
}

}  // namespace corvane

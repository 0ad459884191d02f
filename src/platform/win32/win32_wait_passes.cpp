// The dialog window counts the passes in which the waiting script leaves the user a turn,
// in its window property "CorvaneWaitPasses". Tools that drive the window from outside (the
// end-to-end tests) read it to act only while the script waits for the user, as a person
// does, instead of guessing with delays.
#include <windows.h>

#include <cstdint>

#include "platform/win32/win32_dialog.h"

namespace corvane {
namespace {

constexpr char kWaitPassesProperty[] = "CorvaneWaitPasses";

}  // namespace

void Win32Dialog::LetUserAct(bool) {
    if (!countsWaitPasses_ || window_ == nullptr) return;
    const auto passes = reinterpret_cast<std::uintptr_t>(GetPropA(window_, kWaitPassesProperty));
    SetPropA(window_, kWaitPassesProperty, reinterpret_cast<HANDLE>(passes + 1));
}

void Win32Dialog::ForgetWaitPasses() {
    if (countsWaitPasses_) RemovePropA(window_, kWaitPassesProperty);
}

}  // namespace corvane

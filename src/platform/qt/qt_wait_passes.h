#pragma once
// The dialog window counts the passes in which the waiting script leaves the user a turn,
// in its X property _CORVANE_WAIT_PASSES (a CARDINAL). Tools that drive the window from
// outside (the end-to-end tests) read it to act only while the script waits for the user,
// as a person does, instead of guessing with delays. Without X11 nothing is counted.

class QWidget;

namespace corvane {

void CountWaitPass(QWidget& window, unsigned long passes);

}  // namespace corvane

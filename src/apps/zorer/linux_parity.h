#pragma once
// The parity mode of zorer (ZORER_SCRIPTED_USER=1): the console runtime's scripted user on
// standard input acts on the real window and answers the real boxes, and the transcript on
// standard output is the console runtime's (docs/parity-mode.md).

namespace corvane {

// Runs the program in the parity mode and returns its exit status.
int RunLinuxParity(int argc, char** argv);

}  // namespace corvane

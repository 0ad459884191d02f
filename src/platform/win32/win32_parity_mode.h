#pragma once
// The parity mode of zorer.exe (ZORER_SCRIPTED_USER=1): the console runtime's scripted user
// on standard input acts on the real window and answers the real boxes, and the transcript
// on standard output is the console runtime's (docs/parity-mode.md). zorer.exe's wiring
// (src/apps/zorer) runs it.

namespace corvane {

// Connects the standard streams of the GUI program: those its starter handed it (a pipe, a
// file, or under Wine the terminal it was started from), or else the console of the
// program that started it, if that has one.
void ConnectStandardStreams();

}  // namespace corvane

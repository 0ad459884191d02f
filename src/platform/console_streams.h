#pragma once
// Standard input and output of the console runtime: prepared for the transcript (bytes pass
// through unchanged), and standard input looked at without waiting.
#include <cstdio>

namespace corvane {

void PrepareStandardStreams();

// True when reading the stream would not wait: it holds bytes, has ended or failed. For a
// console, a line counts once its Enter key is in. The stream must be unbuffered: what a
// buffer held would go unseen.
bool InputWaiting(std::FILE* stream);

}  // namespace corvane

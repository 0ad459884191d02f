#pragma once
// Standard input and output of the console runtime: prepared for the transcript (bytes pass
// through unchanged), standard input looked at without waiting, and whether standard output
// is a terminal that shows UTF-8.
#include <cstdio>

namespace corvane {

void PrepareStandardStreams();

// True when reading the stream would not wait: it holds bytes, has ended or failed. For a
// console, a line counts once its Enter key is in. The stream must be unbuffered: what a
// buffer held would go unseen.
bool InputWaiting(std::FILE* stream);

// True when standard output is a terminal and the locale (LC_ALL, LC_CTYPE or LANG, the
// first one set) names UTF-8 as its character set: Linux only. A file, a pipe and a Windows
// console get the transcript's bytes as they are.
bool StandardOutputShowsUtf8();

}  // namespace corvane

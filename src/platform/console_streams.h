#pragma once
// Prepares standard input and output for the transcript: bytes pass through unchanged.

namespace corvane {

void PrepareStandardStreams();

}  // namespace corvane

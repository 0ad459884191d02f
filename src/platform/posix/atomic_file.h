#pragma once
// Replacing a whole file so that a crash at any moment leaves either the old or the new
// content, never a mixture: the data goes to a temporary file beside it, which is flushed
// to the disk and then renamed over the old name. A read-only file (no write permission for
// its owner) is left as it is and the call fails.
#include <string>

namespace corvane {

bool ReplaceFileAtomically(const std::string& name, const std::string& data);

}  // namespace corvane

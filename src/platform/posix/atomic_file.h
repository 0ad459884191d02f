#pragma once
// Replacing a whole file so that a crash at any moment leaves either the old or the new
// content, never a mixture: the data goes to a temporary file beside it, which is flushed
// to the disk and then renamed over the old name.
//
// - A symbolic link is followed to the file it names (through any chain of links), and that
//   file is replaced; the link stays a link. A link to nothing makes the file it names.
// - The new file takes over the old one's permissions, without set-user-ID and
//   set-group-ID, and its owner and group where the system lets it.
// - The old file is replaced by another one: a hard link to it elsewhere keeps the old
//   content.
// - A read-only file (no write permission for its owner) is left as it is, and so is
//   anything that is not a regular file (a FIFO, a device, a directory); the call fails.
// - The temporary file is named after the file, NAME.corvane-XXXXXX.tmp, and is locked
//   while its writer lives. One left behind by a writer that was killed is removed by the
//   next replacement of the same file.
#include <string>

namespace corvane {

bool ReplaceFileAtomically(const std::string& name, const std::string& data);

}  // namespace corvane

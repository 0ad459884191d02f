#pragma once
// The framing of the protocol: each message is a header ("Content-Length: N", a blank line)
// and N bytes of JSON.
#include <cstddef>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

namespace corvane::cvls {

// The largest message taken; a longer one is skipped and reported as unreadable.
inline constexpr std::size_t kMaxMessage = 256u << 20;

// Reads the next message's body from the stream, or nothing at its end. A header without
// a length, one too long to be a header, or a body too large give an empty body: the
// caller answers it as unreadable, and reading goes on behind it.
std::optional<std::string> ReadMessage(std::FILE* in);

// A message with its header, ready to be written.
std::string Framed(std::string_view body);

}  // namespace corvane::cvls

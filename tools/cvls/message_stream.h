#pragma once
// The framing of the protocol: each message is a header ("Content-Length: N", a blank line)
// and N bytes of JSON. Bytes come in as they arrive; whole messages come out.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace corvane::cvls {

class MessageReader {
public:
    // The largest message taken; a longer one is skipped and reported as unreadable.
    static constexpr std::size_t kMaxMessage = 256u << 20;

    void Append(std::string_view bytes) { buffer_.append(bytes); }

    // The next whole message's body, or nothing while it is incomplete. A header without a
    // length, or with one too large, gives an empty body: the caller answers it as
    // unreadable and the reader goes on behind the header.
    std::optional<std::string> Take();

private:
    std::string buffer_;
    std::size_t skip_ = 0;  // bytes of an oversized body still to drop
};

// A message with its header, ready to be written.
std::string Framed(std::string_view body);

}  // namespace corvane::cvls

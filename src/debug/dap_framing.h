#pragma once
// The framing of debug protocol messages: a "Content-Length: N" header, an empty line, and
// N bytes of JSON.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace corvane {

// Gathers the bytes of a stream and cuts them into message bodies.
class DapReader {
public:
    // A body longer than this is no message of a debugger's.
    static constexpr std::size_t kLargestBody = 16u << 20;

    void Add(std::string_view bytes) { buffer_.append(bytes); }
    // The next whole body, or nothing until one has arrived. A header without a usable
    // length is dropped up to its empty line, and the body is given as the empty text, so
    // that the caller answers it as a malformed message.
    std::optional<std::string> Next();

private:
    std::string buffer_;
};

// The body with its header.
std::string Framed(std::string_view body);

}  // namespace corvane

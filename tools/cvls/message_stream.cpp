/*
 * Reads and writes messages framed by a length header. ReadMessage gathers the header up to its
 * blank line, has ContentLength find the size in it and then takes that many bytes as the body;
 * Framed builds the same form for output. Nothing is kept between calls but the position of the
 * stream.
 */
#include "message_stream.h"

#include <charconv>

#include "base/text.h"

namespace corvane::cvls {
namespace {

// In bytes; it bounds what ReadMessage gathers while it waits for a blank line.
constexpr std::size_t kMaxHeader = 65536;

// The value of the Content-Length field of a header, or nothing.
std::optional<std::size_t> ContentLength(std::string_view header) {
    std::size_t start = 0;
    while (start < header.size()) {
        std::size_t end = header.find("\r\n", start);
        if (end == std::string_view::npos) end = header.size();
        const std::string_view field = header.substr(start, end - start);
        const std::size_t colon = field.find(':');
        if (colon != std::string_view::npos) {
            std::string name(field.substr(0, colon));
            // Upper-cased so that the field is found in whatever case the client writes it.
            UpperCase(name);
            std::string_view value = field.substr(colon + 1);
            while (!value.empty() && value.front() == ' ')
                value.remove_prefix(1);
            std::size_t length = 0;
            const auto [ptr, ec] =
                std::from_chars(value.data(), value.data() + value.size(), length);
            // The digits must fill the whole value: "42" gives 42, while "42x" or a number too
            // large for size_t is passed over and the search goes on with the next field.
            if (name == "CONTENT-LENGTH" && ec == std::errc() && ptr == value.data() + value.size())
                return length;
        }
        // Behind the last field this lies past the end of the header, which ends the loop.
        start = end + 2;
    }
    return std::nullopt;
}

// Drops bytes of the stream; false at its end.
bool Skip(std::FILE* in, std::size_t count) {
    char buffer[65536];
    while (count > 0) {
        // Never asks for more than is left, or the start of the next message would be lost.
        const std::size_t got = std::fread(buffer, 1, std::min(count, sizeof buffer), in);
        if (got == 0) return false;
        count -= got;
    }
    return true;
}

}  // namespace

std::optional<std::string> ReadMessage(std::FILE* in) {
    std::string header;
    for (;;) {
        const int c = std::getc(in);
        if (c == EOF) return std::nullopt;
        header.push_back(static_cast<char>(c));
        if (header.ends_with("\r\n\r\n")) break;
        // No header grows this long: what stands there is none. Reading goes on behind it.
        if (header.size() > kMaxHeader) return std::string();
    }
    const std::optional<std::size_t> length =
        ContentLength(std::string_view(header).substr(0, header.size() - 4));
    if (!length) return std::string();
    // Checked before the body is allocated, so a huge length costs no memory.
    if (*length > kMaxMessage) {
        if (!Skip(in, *length)) return std::nullopt;
        return std::string();
    }
    std::string body(*length, '\0');
    // A short read means that the stream ended within the body; the part that came is dropped.
    if (std::fread(body.data(), 1, body.size(), in) != body.size()) return std::nullopt;
    return body;
}

std::string Framed(std::string_view body) {
    // The length counts bytes, not characters.
    return "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + std::string(body);
}

}  // namespace corvane::cvls

/*
 * Cuts a byte stream into the JSON bodies of debug protocol messages and puts the header before
 * those that go out. Add appends whatever arrived, and the caller then takes bodies from Next
 * until it gives nothing; the bytes of an unfinished message stay in buffer_ for a later call.
 */
#include "debug/dap_framing.h"

#include <charconv>

#include "base/text.h"

namespace corvane {
namespace {

constexpr std::string_view kHeaderEnd = "\r\n\r\n";
constexpr std::string_view kLengthField = "Content-Length:";

// The length the header gives, or nothing when it gives none that can be used.
std::optional<std::size_t> BodyLength(std::string_view header) {
    std::size_t at = 0;
    while (at < header.size()) {
        std::size_t end = header.find("\r\n", at);
        if (end == std::string_view::npos) end = header.size();
        const std::string_view field = header.substr(at, end - at);
        at = end + 2;
        if (field.size() < kLengthField.size() ||
            !EqualsIgnoringCase(field.substr(0, kLengthField.size()), kLengthField))
            continue;
        std::string_view value = field.substr(kLengthField.size());
        while (!value.empty() && value.front() == ' ')
            value.remove_prefix(1);
        std::size_t length = 0;
        const auto [stop, error] =
            std::from_chars(value.data(), value.data() + value.size(), length);
        // The digits must fill the value: "12" is taken, "12a" and an empty value are not.
        if (error != std::errc{} || stop != value.data() + value.size() ||
            length > DapReader::kLargestBody)
            return std::nullopt;
        return length;
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> DapReader::Next() {
    const std::size_t headerEnd = buffer_.find(kHeaderEnd);
    if (headerEnd == std::string::npos) {
        // A stream that sends no header end in this much is not speaking the protocol.
        if (buffer_.size() > 4096) {
            buffer_.clear();
            return std::string();
        }
        return std::nullopt;
    }
    const std::optional<std::size_t> length =
        BodyLength(std::string_view(buffer_).substr(0, headerEnd));
    const std::size_t bodyStart = headerEnd + kHeaderEnd.size();
    if (!length) {
        buffer_.erase(0, bodyStart);
        return std::string();
    }
    // Nothing is erased before the body is whole, so the header is read again on the next call.
    // "Content-Length: 10" puts bodyStart at 22, and 32 bytes are needed.
    if (buffer_.size() - bodyStart < *length) return std::nullopt;
    std::string body = buffer_.substr(bodyStart, *length);
    buffer_.erase(0, bodyStart + *length);
    return body;
}

// The length counts bytes, not characters, as Next does when it cuts a body.
std::string Framed(std::string_view body) {
    std::string message = "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n";
    message += body;
    return message;
}

}  // namespace corvane

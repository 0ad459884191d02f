#include "message_stream.h"

#include <charconv>

#include "base/text.h"

namespace corvane::cvls {
namespace {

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
            UpperCase(name);
            std::string_view value = field.substr(colon + 1);
            while (!value.empty() && value.front() == ' ')
                value.remove_prefix(1);
            std::size_t length = 0;
            const auto [ptr, ec] =
                std::from_chars(value.data(), value.data() + value.size(), length);
            if (name == "CONTENT-LENGTH" && ec == std::errc() && ptr == value.data() + value.size())
                return length;
        }
        start = end + 2;
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> MessageReader::Take() {
    if (skip_ > 0) {
        const std::size_t dropped = std::min(skip_, buffer_.size());
        buffer_.erase(0, dropped);
        skip_ -= dropped;
        if (skip_ > 0) return std::nullopt;
    }
    const std::size_t end = buffer_.find("\r\n\r\n");
    if (end == std::string::npos) {
        // A header never grows this long: what stands there is no header.
        if (buffer_.size() > 65536) {
            buffer_.clear();
            return std::string();
        }
        return std::nullopt;
    }
    const std::optional<std::size_t> length =
        ContentLength(std::string_view(buffer_).substr(0, end));
    const std::size_t bodyStart = end + 4;
    if (!length) {
        buffer_.erase(0, bodyStart);
        return std::string();
    }
    if (*length > kMaxMessage) {
        buffer_.erase(0, bodyStart);
        skip_ = *length;
        return std::string();
    }
    if (buffer_.size() - bodyStart < *length) return std::nullopt;
    std::string body = buffer_.substr(bodyStart, *length);
    buffer_.erase(0, bodyStart + *length);
    return body;
}

std::string Framed(std::string_view body) {
    return "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + std::string(body);
}

}  // namespace corvane::cvls

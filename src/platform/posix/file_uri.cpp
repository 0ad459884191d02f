/*
 * Turns file addresses into local paths and back. For a list, each line is cut out and trimmed,
 * then checked for scheme and host, and what remains of it is decoded byte by byte; a line that
 * fails any check yields no path and the rest of the list goes on. The opposite direction escapes
 * bytes so that decoding gives the same path again. Nothing here touches the file system, so a
 * returned path need not exist.
 */
#include "platform/posix/file_uri.h"

namespace corvane {
namespace {

char Lower(char c) {
    // Only ASCII letters change ('A' is 65, 'a' is 97), whatever the locale; bytes of UTF-8 text
    // pass through untouched.
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c;
}

bool SameWithoutCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (Lower(a[i]) != Lower(b[i])) return false;
    }
    return true;
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    c = Lower(c);
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// The path part of a file address with its escapes decoded; none for a broken escape, a
// NUL, a query or a fragment.
std::optional<std::string> DecodedPath(std::string_view path) {
    std::string bytes;
    for (std::size_t i = 0; i < path.size(); ++i) {
        const char c = path[i];
        if (c == '\0' || c == '?' || c == '#') return std::nullopt;
        if (c != '%') {
            bytes += c;
            continue;
        }
        // Both digits must lie inside the text: for "%4" at the end, high and low stay -1 and the
        // whole address is refused.
        const int high = i + 2 < path.size() ? HexValue(path[i + 1]) : -1;
        const int low = high >= 0 ? HexValue(path[i + 2]) : -1;
        if (low < 0 || (high == 0 && low == 0)) return std::nullopt;
        // "%C3" gives 12 * 16 + 3 = 195, one raw byte; no character set is applied.
        bytes += static_cast<char>(high * 16 + low);
        i += 2;
    }
    return bytes;
}

bool Unreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_' || c == '~' || c == '/';
}

}  // namespace

std::optional<std::string> LocalFilePath(std::string_view uri) {
    constexpr std::string_view kScheme = "file:";
    if (uri.size() < kScheme.size() || !SameWithoutCase(uri.substr(0, kScheme.size()), kScheme))
        return std::nullopt;
    std::string_view rest = uri.substr(kScheme.size());
    if (rest.starts_with("//")) {
        // The search starts behind the two slashes. In "//localhost/a%20b" it finds 11, so the
        // host is the 9 characters from 2 and the rest, its slash kept, is "/a%20b". In "///a" it
        // finds 2 and the host is empty.
        const std::size_t slash = rest.find('/', 2);
        if (slash == std::string_view::npos) return std::nullopt;
        const std::string_view host = rest.substr(2, slash - 2);
        if (!host.empty() && !SameWithoutCase(host, "localhost")) return std::nullopt;
        rest = rest.substr(slash);
    }
    // A path that begins with two slashes is a share on another machine (file:////host/share).
    if (!rest.starts_with('/') || rest.starts_with("//")) return std::nullopt;
    return DecodedPath(rest);
}

std::vector<std::string> LocalFilesOfUriList(std::string_view list) {
    std::vector<std::string> files;
    while (!list.empty()) {
        const std::size_t end = list.find('\n');
        std::string_view line = list.substr(0, end);
        // A last line without LF empties the list, which ends the loop after that line is handled.
        list = end == std::string_view::npos ? std::string_view() : list.substr(end + 1);
        if (line.ends_with('\r')) line.remove_suffix(1);
        if (line.empty() || line.starts_with('#')) continue;
        if (std::optional<std::string> file = LocalFilePath(line)) files.push_back(*file);
    }
    return files;
}

std::string UriListOfFiles(const std::vector<std::string>& paths) {
    constexpr char kHex[] = "0123456789ABCDEF";
    std::string list;
    for (const std::string& path : paths) {
        list += "file://";
        for (const char c : path) {
            // Unsigned, so that the shift below gives an index from 0 to 15 for bytes above 127
            // too: 0xE9 becomes "%E9".
            const auto byte = static_cast<unsigned char>(c);
            if (Unreserved(byte)) {
                list += c;
            } else {
                list += '%';
                list += kHex[byte >> 4];
                list += kHex[byte & 0xF];
            }
        }
        list += "\r\n";
    }
    return list;
}

}  // namespace corvane

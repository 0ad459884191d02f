#pragma once
// File addresses (file: URIs) as the desktop's drag and drop hands them over, in lists of
// the text/uri-list form: one address a line, lines ended by CR LF (or LF alone), lines
// beginning with "#" comments.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace corvane {

// The absolute path of a file on this machine that an address names, its escapes decoded
// to the bytes the file system holds: file:///path, file://localhost/path or file:/path.
// None for an address of another scheme, another host (file:////host/share too), a
// relative name, a query or a fragment, a broken escape, or a NUL anywhere in the name.
std::optional<std::string> LocalFilePath(std::string_view uri);

// The local files a text/uri-list names, in its order; the other addresses are left out.
std::vector<std::string> LocalFilesOfUriList(std::string_view list);

// The text/uri-list of absolute paths, each byte that is not a letter, a digit, "/" or one
// of "-._~" escaped: what LocalFilesOfUriList reads back as the same paths.
std::string UriListOfFiles(const std::vector<std::string>& paths);

}  // namespace corvane

// The addresses of dropped files: which ones name a local file, and the bytes of its name.
#include "platform/posix/file_uri.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace corvane {
namespace {

// A path is taken only with no host or with localhost, in any case, and it must be absolute.
// Escapes are decoded to raw bytes without a check for UTF-8.
TEST(FileUri, LocalFilesOnly) {
    struct Case {
        std::string uri;
        const char* path;  // null: not taken
    };
    // The row with a NUL gives its length, 15, because a string made from the bare literal would
    // end at that byte. Escaped or not, a NUL refuses the address, as do a broken escape, a query
    // and a fragment.
    const Case cases[] = {
        {"file:///home/ada/notes.txt", "/home/ada/notes.txt"},
        {"file://localhost/home/ada/notes.txt", "/home/ada/notes.txt"},
        {"FILE://LocalHost/tmp/x", "/tmp/x"},
        {"file:/tmp/x", "/tmp/x"},
        {"file:///", "/"},
        {"file:///tmp/a%20b%25c", "/tmp/a b%c"},
        {"file:///tmp/caf%C3%A9", "/tmp/caf\xC3\xA9"},
        {"file:///tmp/caf%e9", "/tmp/caf\xE9"},  // not UTF-8: the file system's own bytes
        {"file:///tmp/a%2Fb", "/tmp/a/b"},
        {"file:///tmp/new%0Aline", "/tmp/new\nline"},
        {"file://otherhost/tmp/x", nullptr},
        {"file://localhost.example/tmp/x", nullptr},
        {"file://localhost:80/tmp/x", nullptr},
        {"file:////server/share/x", nullptr},
        {"file://", nullptr},
        {"file://localhost", nullptr},
        {"file:relative.txt", nullptr},
        {"file:", nullptr},
        {"file:///tmp/a%00b", nullptr},
        {std::string("file:///tmp/a\0b", 15), nullptr},
        {"file:///tmp/a%", nullptr},
        {"file:///tmp/a%4", nullptr},
        {"file:///tmp/a%G0", nullptr},
        {"file:///tmp/x?query", nullptr},
        {"file:///tmp/x#part", nullptr},
        {"http://example.org/x", nullptr},
        {"/tmp/x", nullptr},
        {"", nullptr},
    };
    for (const Case& c : cases) {
        const std::optional<std::string> path = LocalFilePath(c.uri);
        if (c.path == nullptr) {
            EXPECT_FALSE(path.has_value()) << c.uri << " gave " << path.value_or("");
        } else {
            EXPECT_EQ(path.value_or("(none)"), c.path) << c.uri;
        }
    }
}

TEST(FileUri, ListsOfAddresses) {
    // Comments, blank lines and addresses that name no local file are skipped without ending the
    // list.
    EXPECT_EQ(LocalFilesOfUriList("# dragged\r\nfile:///a\r\nhttp://x/y\r\n\r\nfile:///b%20c\r\n"),
              (std::vector<std::string>{"/a", "/b c"}));
    // A bare newline also separates addresses, and the last one needs no line end.
    EXPECT_EQ(LocalFilesOfUriList("file:///a\nfile:///b"), (std::vector<std::string>{"/a", "/b"}));
    EXPECT_TRUE(LocalFilesOfUriList("").empty());
    // Every byte but NUL goes there and back.
    std::string all;
    // The counter is an int because a single byte could never reach 256.
    for (int byte = 1; byte < 256; ++byte)
        all += static_cast<char>(byte);
    const std::vector<std::string> paths{"/tmp/" + all, "/tmp/a b%#?.txt", "/"};
    // The first path holds line ends, % and #, which must be escaped or the list would be cut in
    // the wrong places.
    EXPECT_EQ(LocalFilesOfUriList(UriListOfFiles(paths)), paths);
    EXPECT_EQ(UriListOfFiles({"/a b/c~d"}), "file:///a%20b/c~d\r\n");
}

}  // namespace
}  // namespace corvane

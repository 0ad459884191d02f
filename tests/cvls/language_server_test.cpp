// The language server's answers to messages that are no well-formed request, and to
// requests in the wrong state: each a message and the error code of its answer.
#include "language_server.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace corvane::cvls {
namespace {

using nlohmann::json;

// A hover sent before this request is answered with -32002, so each test sends an initialize
// before the requests it wants handled.
constexpr const char* kInitialize =
    R"({"jsonrpc":"2.0","id":1,"method":"initialize","params":{"capabilities":{}}})";

// Gives 0 for no answer, for several answers and for a single answer without an error. An expected
// 0 therefore shows only that no lone error came back, not that there was a result.
int ErrorCode(const std::vector<std::string>& answers) {
    if (answers.size() != 1) return 0;
    const json answer = json::parse(answers.front());
    return answer.contains("error") ? answer["error"]["code"].get<int>() : 0;
}

TEST(LanguageServer, AnswersWhatIsNoRequestWithAnError) {
    struct Case {
        std::string message;
        int code;
    };
    // The codes are those of JSON-RPC: -32700 for text that does not parse, -32600 for JSON that
    // is no valid request, -32601 for an unknown method, -32602 for bad parameters. Empty hover
    // parameters give -32602, but a position whose line is a string is expected to give no error.
    const std::vector<Case> cases = {
        {"{\"jsonrpc\":", -32700},
        {"\xFF\xFE", -32700},
        {R"({"jsonrpc":"2.0","id":"\xFF"})", -32700},
        {R"([1,2])", -32600},
        {R"({"jsonrpc":"2.0","id":{"a":1},"method":"shutdown"})", -32600},
        {R"({"jsonrpc":"2.0","id":2,"method":"corvane/none"})", -32601},
        {R"({"jsonrpc":"2.0","id":3,"method":"textDocument/hover","params":{}})", -32602},
        {R"({"jsonrpc":"2.0","id":4,"method":"textDocument/hover",
            "params":{"textDocument":{"uri":"file:///x"},"position":{"line":"a"}}})",
         0},
    };
    for (const Case& c : cases) {
        // A new server for each case keeps one malformed message from influencing the next.
        LanguageServer server;
        server.Handle(kInitialize, 0);
        EXPECT_EQ(ErrorCode(server.Handle(c.message, 0)), c.code) << c.message;
    }
}

TEST(LanguageServer, RequestsInTheWrongStateAndCancelled) {
    LanguageServer server;
    const std::string hover = R"({"jsonrpc":"2.0","id":7,"method":"textDocument/hover",
        "params":{"textDocument":{"uri":"file:///x"},"position":{"line":0,"character":0}}})";
    EXPECT_EQ(ErrorCode(server.Handle(hover, 0)), -32002);
    server.Handle(kInitialize, 0);
    // Without an id this is a notification, which gets no answer even for an unknown method; the
    // same method with an id gets -32601 above.
    EXPECT_TRUE(server.Handle(R"({"jsonrpc":"2.0","method":"corvane/none"})", 0).empty());
    // The cancellation arrives before its request and is used up by it: the first hover with id 7
    // gives -32800, the second with the same id is handled.
    server.Cancel(7);
    EXPECT_EQ(ErrorCode(server.Handle(hover, 0)), -32800);
    EXPECT_EQ(ErrorCode(server.Handle(hover, 0)), 0);
    server.Handle(R"({"jsonrpc":"2.0","id":8,"method":"shutdown"})", 0);
    EXPECT_EQ(ErrorCode(server.Handle(hover, 0)), -32600);
    server.Handle(R"({"jsonrpc":"2.0","method":"exit"})", 0);
    EXPECT_TRUE(server.Exited());
    // By the protocol, the exit code is 0 only when a shutdown came before the exit.
    EXPECT_EQ(server.ExitCode(), 0);
}

// The test passes the times in as numbers, so nothing here sleeps. With a debounce of 100, the
// edit at 2000 is due at 2100: nothing at 2050, one message at exactly 2100.
TEST(LanguageServer, PublishesDiagnosticsOnceTheEditsPause) {
    LanguageServer server;
    server.Handle(R"({"jsonrpc":"2.0","id":1,"method":"initialize",
        "params":{"capabilities":{},"initializationOptions":{"debounce":100}}})",
                  0);
    server.Handle(R"({"jsonrpc":"2.0","method":"textDocument/didOpen","params":{"textDocument":
        {"uri":"file:///a.cvs","languageId":"corvane","version":1,"text":"INFOO x"}}})",
                  1000);
    EXPECT_EQ(server.PublishDue(1000).size(), 1u);  // an opened document at once
    server.Handle(R"({"jsonrpc":"2.0","method":"textDocument/didChange","params":{"textDocument":
        {"uri":"file:///a.cvs","version":2},"contentChanges":[{"text":"INFO x"}]}})",
                  2000);
    EXPECT_TRUE(server.PublishDue(2050).empty());
    EXPECT_EQ(server.NextDue(), 2100);
    const std::vector<std::string> published = server.PublishDue(2100);
    // Must stop the test on failure, since front() on an empty vector is undefined.
    ASSERT_EQ(published.size(), 1u);
    EXPECT_TRUE(json::parse(published.front())["params"]["diagnostics"].empty());
}

}  // namespace
}  // namespace corvane::cvls

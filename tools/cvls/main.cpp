// cvls: the language server of Corvane scripts, speaking the Language Server Protocol over
// standard input and output.
#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "language_server.h"
#include "message_stream.h"

namespace {

using corvane::cvls::LanguageServer;
using Clock = std::chrono::steady_clock;

constexpr std::string_view kUsage =
    "Usage: cvls --stdio\n"
    "  The language server of Corvane scripts (Language Server Protocol over standard\n"
    "  input and output), for editors; docs/editors.md says how to set one up.\n";

LanguageServer::Milliseconds Now() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(Clock::now().time_since_epoch()).count();
}

// The messages read so far, filled by the thread that reads standard input: the server
// goes on publishing diagnostics while no message comes.
struct Inbox {
    std::mutex mutex;
    std::condition_variable arrived;
    std::deque<std::string> messages;
    bool closed = false;
};

void ReadInput(Inbox& inbox) {
    for (;;) {
        std::optional<std::string> body = corvane::cvls::ReadMessage(stdin);
        const std::lock_guard lock(inbox.mutex);
        if (!body) {
            inbox.closed = true;
        } else {
            inbox.messages.push_back(std::move(*body));
        }
        inbox.arrived.notify_one();
        if (!body) return;
    }
}

bool Send(const std::vector<std::string>& messages) {
    for (const std::string& message : messages) {
        const std::string framed = corvane::cvls::Framed(message);
        if (std::fwrite(framed.data(), 1, framed.size(), stdout) != framed.size()) return false;
    }
    return std::fflush(stdout) == 0;
}

// Cancellations of requests that wait in the batch still take effect.
void MarkCancelled(const std::deque<std::string>& batch, LanguageServer& server) {
    std::set<std::string> waiting;
    for (const std::string& body : batch) {
        const nlohmann::json message = nlohmann::json::parse(body, nullptr, false);
        if (!message.is_object()) continue;
        if (message.value("method", "") == "$/cancelRequest") {
            const nlohmann::json id = message.value("/params/id"_json_pointer, nlohmann::json());
            if (waiting.contains(id.dump())) server.Cancel(id);
        } else if (message.contains("id") && message.contains("method")) {
            waiting.insert(message["id"].dump());
        }
    }
}

int Serve() {
    LanguageServer server;
    Inbox inbox;
    // The reader may be blocked in a read when the server ends: it ends with the process.
    std::thread(ReadInput, std::ref(inbox)).detach();
    for (;;) {
        std::deque<std::string> batch;
        bool closed = false;
        {
            std::unique_lock lock(inbox.mutex);
            const auto ready = [&] { return !inbox.messages.empty() || inbox.closed; };
            if (const auto due = server.NextDue()) {
                const auto wait = std::chrono::milliseconds(
                    std::max<LanguageServer::Milliseconds>(0, *due - Now()));
                inbox.arrived.wait_for(lock, wait, ready);
            } else {
                inbox.arrived.wait(lock, ready);
            }
            batch.swap(inbox.messages);
            closed = inbox.closed;
        }
        MarkCancelled(batch, server);
        for (const std::string& body : batch) {
            if (!Send(server.Handle(body, Now()))) return 1;
            if (server.Exited()) return server.ExitCode();
        }
        if (!Send(server.PublishDue(Now()))) return 1;
        if (closed) return server.ExitCode();  // the client went away
    }
}

}  // namespace

int main(int argc, char** argv) {
    const std::string_view option = argc == 2 ? argv[1] : "";
    if (option == "--stdio") {
        const int status = Serve();
        // Without running the exit handlers, which would wait for the reader's stream.
        std::fflush(stdout);
        std::_Exit(status);
    }
    if (option == "--help" || option == "-h") {
        std::fputs(kUsage.data(), stdout);
        return 0;
    }
    std::fputs(kUsage.data(), stderr);
    return 2;
}

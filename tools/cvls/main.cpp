// cvls: the language server of Corvane scripts, speaking the Language Server Protocol over
// standard input and output.
#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <deque>
#include <set>
#include <string>
#include <string_view>

#include "language_server.h"
#include "message_stream.h"

namespace {

using corvane::cvls::LanguageServer;
using corvane::cvls::MessageReader;

constexpr std::string_view kUsage =
    "usage: cvls --stdio\n"
    "  The language server of Corvane scripts (Language Server Protocol over standard\n"
    "  input and output), for editors; docs/editors.md says how to set one up.\n";

LanguageServer::Milliseconds Now() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

bool WriteAll(std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(STDOUT_FILENO, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

bool Send(const std::vector<std::string>& messages) {
    for (const std::string& message : messages) {
        if (!WriteAll(corvane::cvls::Framed(message))) return false;
    }
    return true;
}

// Cancellations of requests that wait in the queue still take effect.
void MarkCancelled(const std::deque<std::string>& queue, LanguageServer& server) {
    std::set<std::string> waiting;
    for (const std::string& body : queue) {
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
    MessageReader reader;
    std::deque<std::string> queue;
    char buffer[65536];
    while (!server.Exited()) {
        int timeout = -1;
        if (const auto due = server.NextDue())
            timeout = static_cast<int>(std::max<LanguageServer::Milliseconds>(0, *due - Now()));
        pollfd input{STDIN_FILENO, POLLIN, 0};
        const int ready = poll(&input, 1, timeout);
        if (ready < 0 && errno != EINTR) return 1;
        if (ready > 0) {
            const ssize_t got = read(STDIN_FILENO, buffer, sizeof buffer);
            if (got < 0 && errno == EINTR) continue;
            if (got <= 0) return server.ExitCode();  // the client went away
            reader.Append(std::string_view(buffer, static_cast<std::size_t>(got)));
            while (auto body = reader.Take())
                queue.push_back(std::move(*body));
            MarkCancelled(queue, server);
            while (!queue.empty() && !server.Exited()) {
                if (!Send(server.Handle(queue.front(), Now()))) return 1;
                queue.pop_front();
            }
        }
        if (!Send(server.PublishDue(Now()))) return 1;
    }
    return server.ExitCode();
}

}  // namespace

int main(int argc, char** argv) {
    const std::string_view option = argc == 2 ? argv[1] : "";
    if (option == "--stdio") return Serve();
    if (option == "--help" || option == "-h") {
        std::fputs(kUsage.data(), stdout);
        return 0;
    }
    std::fputs(kUsage.data(), stderr);
    return 2;
}

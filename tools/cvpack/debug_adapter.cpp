/*
 * Relays debug protocol messages between a client on standard input and output and a runtime
 * started as a child, which connects back over a loopback socket. One loop polls the client, the
 * channel and the child's output pipes, so the handlers share their state without locks. Requests
 * are answered here while there is no channel; once it is open, all but initialize and launch are
 * passed on. Everything for the client leaves through one function that numbers it. The exit is
 * reported once both output pipes have closed and the child has been reaped. On Windows the
 * command prints a message and fails.
 */
#include "debug_adapter.h"

#ifdef _WIN32

#include <iostream>

namespace corvane::cvpack {

int RunDebugAdapter() {
    std::cerr << "cvpack: dap runs on Linux; zorer.exe is debugged under Wine from there\n";
    return 1;
}

}  // namespace corvane::cvpack

#else

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "base/code_page.h"
#include "base/text.h"
#include "build_program.h"
#include "check/source_encoding.h"
#include "debug/dap_framing.h"
#include "debug/debugger.h"
#include "platform/posix/socket_channel.h"
#include "run_program.h"
#include "runtime_location.h"
#include "script_source.h"
#include "temporary_files.h"

// Handed to posix_spawnp, so that the child gets this process's environment with the channel
// variable in it.
extern char** environ;

namespace corvane::cvpack {
namespace {

using nlohmann::json;

constexpr int kConnectWaitMs = 60000;  // Wine may take its time to start
// How long a child may take to end by itself once the client has gone, before it is killed.
constexpr int kEndWaitMs = 3000;

// 32 hexadecimal digits of four random bits each, 128 bits in all, by which the listener tells the
// started program from another local process that connects to the port.
std::string Token() {
    std::random_device source;
    static constexpr char kHex[] = "0123456789abcdef";
    std::string token;
    for (int i = 0; i < 32; ++i)
        token += kHex[source() % 16];
    return token;
}

// A write to a pipe may take only part of the bytes, so the rest is tried again, as is a call a
// signal interrupted. False means the reader is gone or the write failed.
bool WriteAll(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// The running program: its process and the pipes of its standard streams.
struct Child {
    // -1 means no process here and no open stream below; Serve polls, reaps and closes by these
    // marks.
    pid_t pid = -1;
    int input = -1, output = -1, errors = -1;
};

class Adapter {
public:
    int Serve();

private:
    void FromClient(const std::string& body);
    void Launch(const json& request);
    Child Start(const json& arguments, const std::filesystem::path& program);
    void FromRuntime(const std::string& body);
    void ChildStream(int& descriptor, std::string& pending, const char* category);
    void EndSession(int status);
    void Respond(const json& request, bool success, std::string_view message = {},
                 json body = json::object());
    void SendEvent(std::string_view event, json body = json::object());
    void Send(json message);

    DapReader client_, runtime_;
    // Set from a successful launch until the runtime hangs up or the session ends. FromClient
    // decides by it whether to forward a request or answer it.
    std::unique_ptr<SocketChannel> channel_;
    // Holds the folder of a program built from a script. As a member it outlasts Launch, so the
    // file is there while the child runs.
    std::unique_ptr<TemporaryDirectory> folder_;
    Child child_;
    // The beginning of a line whose end has not been read yet, one for each stream.
    std::string childOutput_, childErrors_;
    std::int64_t seq_ = 0;
    bool launched_ = false, ended_ = false, done_ = false, disconnecting_ = false;
};

int Adapter::Serve() {
    std::string bytes;
    while (!done_) {
        // The list is built anew each round because the channel and the pipes come and go.
        std::vector<pollfd> watched{{0, POLLIN, 0}};
        if (channel_) watched.push_back({channel_->Descriptor(), POLLIN, 0});
        if (child_.output >= 0) watched.push_back({child_.output, POLLIN, 0});
        if (child_.errors >= 0) watched.push_back({child_.errors, POLLIN, 0});
        // The timeout brings the loop round without input, so that a child which ends some time
        // after closing its pipes is still noticed. An interrupted poll leaves revents at 0, and
        // the round handles nothing.
        if (::poll(watched.data(), watched.size(), 200) < 0 && errno != EINTR) break;
        for (const pollfd& entry : watched) {
            if (entry.revents == 0) continue;
            if (entry.fd == 0) {
                char buffer[4096];
                const ssize_t got = ::read(0, buffer, sizeof buffer);
                // End of input stops the loop after this round, but complete messages already in
                // the reader are still handled.
                if (got <= 0) done_ = true;
                if (got > 0) client_.Add(std::string_view(buffer, static_cast<std::size_t>(got)));
                while (auto body = client_.Next())
                    FromClient(*body);
            } else if (channel_ && entry.fd == channel_->Descriptor()) {
                bytes.clear();
                // Whatever Receive put into bytes is still read after the channel is dropped, so
                // the runtime's last messages reach the client.
                if (!channel_->Receive(bytes, 0)) channel_.reset();
                runtime_.Add(bytes);
                while (auto body = runtime_.Next())
                    FromRuntime(*body);
            } else if (entry.fd == child_.output) {
                ChildStream(child_.output, childOutput_, "stdout");
            } else if (entry.fd == child_.errors) {
                ChildStream(child_.errors, childErrors_, "stderr");
            }
        }
        int status = 0;
        // The child is reaped only after both pipes are at their end; otherwise the exit could be
        // reported ahead of its last output.
        if (child_.pid > 0 && child_.output < 0 && child_.errors < 0 &&
            ::waitpid(child_.pid, &status, WNOHANG) == child_.pid) {
            child_.pid = -1;
            // A signal gives 128 plus its number, as in a shell: SIGKILL, 9, gives 137.
            EndSession(WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status));
        }
    }
    // The loop ended with the child still there. Losing the channel and its standard input gives
    // it the chance to end by itself.
    if (child_.pid > 0) {
        channel_.reset();
        if (child_.input >= 0) ::close(child_.input);
        for (int waited = 0; waited < kEndWaitMs && ::waitpid(child_.pid, nullptr, WNOHANG) == 0;
             waited += 50)
            ::usleep(50000);
        // If the loop above has reaped the child, this call returns -1 and not 0, so only a child
        // still running is killed.
        if (::waitpid(child_.pid, nullptr, WNOHANG) == 0) {
            ::kill(child_.pid, SIGKILL);
            ::waitpid(child_.pid, nullptr, 0);
        }
    }
    return 0;
}

void Adapter::FromClient(const std::string& body) {
    // With exceptions off, bad JSON gives a discarded value, which is no object and so fails the
    // next test.
    json request = json::parse(body, nullptr, false);
    if (!request.is_object() || request.value("type", json()) != "request" ||
        !request.contains("command") || !request["command"].is_string()) {
        Respond({{"seq", 0}, {"command", ""}}, false, "malformed message");
        return;
    }
    const std::string command = request["command"];
    if (command == "initialize") {
        // Answered here because the client asks before there is a runtime to ask.
        Respond(request, true, {}, DebuggerCapabilities());
    } else if (command == "launch") {
        Launch(request);
    } else if (channel_) {
        // Noted before forwarding, since the runtime answers the request itself and EndSession
        // needs to know that no further one will come.
        disconnecting_ = disconnecting_ || command == "disconnect";
        channel_->Send(Framed(body));
    } else if (command == "disconnect" || command == "terminate") {
        Respond(request, true);
        // After terminate the loop goes on, as the client may still send disconnect.
        if (command == "disconnect") done_ = true;
    } else {
        Respond(request, false, launched_ ? "the program has ended" : "launch the program first");
    }
}

void Adapter::Launch(const json& request) {
    if (launched_) {
        Respond(request, false, "the program has been launched already");
        return;
    }
    try {
        const json arguments = request.value("arguments", json::object());
        const std::string program = arguments.value("program", "");
        if (program.empty()) throw std::runtime_error("launch needs a program");
        std::filesystem::path toRun = program;
        if (EqualsIgnoringCase(std::filesystem::path(program).extension().string(), ".cvs")) {
            const std::filesystem::path runtime = arguments.contains("runtime")
                                                      ? NamedRuntime(arguments.value("runtime", ""))
                                                      : DefaultRuntime();
            const check::ScriptText text = check::PrepareScriptText(
                LoadScriptSource(program), *FindCodePage(kDefaultCodePage));
            folder_ = std::make_unique<TemporaryDirectory>();
            std::string name = ProgramNameFor(program);
            // Start chooses Wine by the extension, so a program made from an .exe runtime has to
            // carry it too.
            if (EqualsIgnoringCase(runtime.extension().string(), ".exe") &&
                !EqualsIgnoringCase(std::filesystem::path(name).extension().string(), ".exe"))
                name += ".exe";
            toRun = folder_->path() / name;
            BuildProgram(text.lines, kDefaultCodePage, runtime, toRun);
        }
        // The listener exists before the child starts, so its port can be told to the child.
        LoopbackListener listener;
        const std::string token = Token();
        ::setenv(std::string(kDebugChannelVariable).c_str(),
                 (std::to_string(listener.Port()) + ":" + token).c_str(), 1);
        child_ = Start(arguments, toRun);
        ::unsetenv(std::string(kDebugChannelVariable).c_str());
        // Set only after Start, so a launch that fails before the child exists can be tried again.
        launched_ = true;
        channel_ = listener.AcceptWithToken(token, kConnectWaitMs);
        if (!channel_) throw std::runtime_error("the program did not connect to the debugger");
        const std::string user = arguments.value("scriptedUser", "");
        // The text gets a final newline if it lacks one, so that its last line is complete: "yes"
        // is sent as "yes\n".
        if (!user.empty()) WriteAll(child_.input, user.back() == '\n' ? user : user + "\n");
        // The runtime gets the launch request itself and answers it, which is why success sends no
        // response here.
        channel_->Send(Framed(request.dump()));
    } catch (const std::exception& error) {
        Respond(request, false, error.what());
        SendEvent("terminated");
    }
}

Child Adapter::Start(const json& arguments, const std::filesystem::path& program) {
    std::vector<std::string> command;
    if (EqualsIgnoringCase(program.extension().string(), ".exe")) command.push_back("wine");
    command.push_back(program.string());
    for (const json& argument : arguments.value("args", json::array()))
        if (argument.is_string()) command.push_back(argument.get<std::string>());
    int input[2], output[2], errors[2];
    // Close-on-exec keeps the adapter's ends out of the child. A child holding the write end of
    // its own input would not see that input end. The copies dup2 makes on 0, 1 and 2 lack the
    // flag and stay open.
    if (::pipe2(input, O_CLOEXEC) != 0 || ::pipe2(output, O_CLOEXEC) != 0 ||
        ::pipe2(errors, O_CLOEXEC) != 0)
        throw std::runtime_error("cannot make the program's pipes");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, input[0], 0);
    posix_spawn_file_actions_adddup2(&actions, output[1], 1);
    posix_spawn_file_actions_adddup2(&actions, errors[1], 2);
    const std::string cwd = arguments.value("cwd", "");
    if (!cwd.empty()) posix_spawn_file_actions_addchdir_np(&actions, cwd.c_str());
    // The pointers lead into the strings of command, which must stay unchanged until the spawn.
    std::vector<char*> argv;
    for (std::string& part : command)
        argv.push_back(part.data());
    argv.push_back(nullptr);
    Child child;
    // The search through PATH finds wine by its bare name. The error comes back as the result and
    // not in errno.
    const int failed = ::posix_spawnp(&child.pid, argv[0], &actions, nullptr, argv.data(), environ);
    // The child's ends are closed here as well: while this process held a write end, reading that
    // pipe would not come to its end.
    posix_spawn_file_actions_destroy(&actions);
    ::close(input[0]);
    ::close(output[1]);
    ::close(errors[1]);
    child.input = input[1];
    child.output = output[0];
    child.errors = errors[0];
    if (failed != 0) throw std::runtime_error("cannot start " + command.front());
    return child;
}

void Adapter::FromRuntime(const std::string& body) {
    json message = json::parse(body, nullptr, false);
    // The message is parsed and not passed on as bytes because Send has to renumber it. Anything
    // but an object is dropped.
    if (message.is_object()) Send(std::move(message));
}

// Each line the program writes is an output event of the category.
void Adapter::ChildStream(int& descriptor, std::string& pending, const char* category) {
    char buffer[4096];
    const ssize_t got = ::read(descriptor, buffer, sizeof buffer);
    if (got <= 0) {
        ::close(descriptor);
        // The reference leads to the member of child_, so -1 takes the stream out of the poll and
        // lets Serve reap once both are closed.
        descriptor = -1;
        if (!pending.empty())
            SendEvent("output", {{"category", category}, {"output", pending + "\n"}});
        pending.clear();
        return;
    }
    pending.append(buffer, static_cast<std::size_t>(got));
    std::size_t end;
    // One read may bring several lines or a part of one: "ab\ncd" sends "ab\n" and keeps "cd" for
    // the next read.
    while ((end = pending.find('\n')) != std::string::npos) {
        SendEvent("output", {{"category", category}, {"output", pending.substr(0, end + 1)}});
        pending.erase(0, end + 1);
    }
}

void Adapter::EndSession(int status) {
    if (ended_) return;
    ended_ = true;
    channel_.reset();
    SendEvent("exited", {{"exitCode", status}});
    SendEvent("terminated");
    // Without a disconnect passed on earlier, the loop keeps running so that the client's own
    // disconnect still gets its answer.
    done_ = disconnecting_;
}

void Adapter::Respond(const json& request, bool success, std::string_view message, json body) {
    json response{{"type", "response"},
                  {"request_seq", request.value("seq", json(0))},
                  {"command", request.value("command", json(""))},
                  {"success", success},
                  {"body", std::move(body)}};
    if (!message.empty()) response["message"] = message;
    Send(std::move(response));
}

void Adapter::SendEvent(std::string_view event, json body) {
    Send({{"type", "event"}, {"event", event}, {"body", std::move(body)}});
}

void Adapter::Send(json message) {
    // Overwrites the runtime's own number, so its messages and the adapter's form one rising
    // sequence. The request_seq of a forwarded response stays, as it refers to the client's
    // numbering.
    message["seq"] = ++seq_;
    // Program output need not be valid UTF-8, on which dump would throw by default; bad bytes
    // become the replacement character instead.
    WriteAll(1, Framed(message.dump(-1, ' ', false, json::error_handler_t::replace)));
}

}  // namespace

// With SIGPIPE ignored, a write to a closed pipe fails with an error WriteAll can return, where
// the signal would end the adapter.
int RunDebugAdapter() {
    ::signal(SIGPIPE, SIG_IGN);
    Adapter adapter;
    return adapter.Serve();
}

}  // namespace corvane::cvpack

#endif

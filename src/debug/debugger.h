#pragma once
// The debugger of a run: it speaks the debug protocol with the adapter over the channel,
// stops the run at breakpoints, steps, pauses and run-time errors, and shows the run's
// state while it is stopped. Every runtime runs this one implementation.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "debug/breakpoints.h"
#include "debug/dap_framing.h"
#include "interp/debug_observer.h"
#include "interp/interpreter.h"
#include "platform/debug_channel.h"

namespace corvane {

// What a runtime gives its debugger.
struct DebugServices {
    // Opens the channel that CORVANE_DEBUG names; none where the runtime cannot be debugged.
    std::function<std::unique_ptr<DebugChannel>(std::string_view address)> connect;
    // Takes a text typed in the debug console as an action of the scripted user, when it is
    // one; false otherwise. None where the runtime has no scripted user.
    std::function<bool(const std::string& text)> userAction;
    // Keeps the windows painted and answering while the run is held, raising no events.
    std::function<void()> keepAlive;
};

// What the adapter tells the client about the debugger before a runtime runs.
nlohmann::json DebuggerCapabilities();

class Debugger final : public DebugObserver {
public:
    Debugger(Interpreter& in, DebugChannel& channel, DebugServices services);

    // Answers the requests until the client has configured the session; false when it went
    // away or ended the session first.
    bool Configure();

    // A line without breakpoints, while no step goes on, costs a byte and a count; the
    // channel is looked at every kPollLines lines.
    bool BeforeLine() override {
        const auto line = static_cast<std::size_t>(in_.CurrentLine);
        if (breakpoints_.Flags(line) == 0 && step_ == Step::None && --pollCountdown_ > 0)
            return true;
        return LookAtLine(line);
    }
    bool Waiting() override;
    void Failed() override;

private:
    enum class Step : unsigned char { None, In, Over, Out };
    enum class State : unsigned char { Configuring, Running, Stopped, Ended };
    static constexpr int kPollLines = 1024;

    bool LookAtLine(std::size_t line);
    bool StepEnds() const;
    // Whether one of the line's breakpoints stops the run; logpoints log on the way.
    bool BreakpointStops(std::size_t line, nlohmann::json& ids, bool& onLabel);
    bool ConditionHolds(const std::string& condition);
    void Stop(std::size_t line, std::string_view reason, std::string_view description,
              const nlohmann::json& extra = nullptr);
    void Poll(int timeoutMs);
    void Handle(const std::string& body);
    void Serve(const nlohmann::json& request);
    bool ServeWhileStopped(const std::string& command, const nlohmann::json& request);
    bool ServeSetup(const std::string& command, const nlohmann::json& request);
    void Resume(Step step);
    nlohmann::json SetLineBreakpoints(const nlohmann::json& arguments);
    nlohmann::json SetLabelBreakpoints(const nlohmann::json& arguments);
    void SetExceptionFilters(const nlohmann::json& arguments);
    nlohmann::json StackTrace() const;
    nlohmann::json Evaluate(const nlohmann::json& arguments);
    nlohmann::json Source() const;
    std::string ScriptText() const;
    void Respond(const nlohmann::json& request, nlohmann::json body = nlohmann::json::object());
    void Refuse(const nlohmann::json& request, std::string_view message);
    void SendEvent(std::string_view event, nlohmann::json body = nlohmann::json::object());
    void Send(nlohmann::json message);

    Interpreter& in_;
    DebugChannel& channel_;
    DebugServices services_;
    DapReader reader_;
    Breakpoints breakpoints_;
    State state_ = State::Configuring;
    Step step_ = Step::None;
    int stepDepth_ = 0;
    int pollCountdown_ = kPollLines;
    bool pausePending_ = false;
    bool stopOnEntry_ = false;
    bool stopOnErrors_ = false;
    std::vector<std::int32_t> stopErrors_;  // the errors that stop; empty: all
    std::size_t stopLine_ = 0;
    std::string program_;
    std::int64_t seq_ = 0;
};

}  // namespace corvane

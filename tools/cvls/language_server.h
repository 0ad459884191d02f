#pragma once
// The language server: takes the client's messages one at a time and gives the messages to
// send back. It keeps no clock of its own: the loop around it says what time it is, so that
// diagnostics are published once the edits have paused for the debounce.
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "text_document.h"

namespace corvane::cvls {

class LanguageServer {
public:
    using Milliseconds = std::int64_t;
    static constexpr Milliseconds kDefaultDebounce = 150;

    // Handles one message's body; returns the bodies to send.
    std::vector<std::string> Handle(const std::string& body, Milliseconds now);
    // Ids of requests that are cancelled before they are handled (from messages read ahead).
    void Cancel(const nlohmann::json& id) { cancelled_.insert(id.dump()); }

    // When the next diagnostics are due, if any are waiting.
    std::optional<Milliseconds> NextDue() const;
    // The diagnostics due by now.
    std::vector<std::string> PublishDue(Milliseconds now);

    bool Exited() const { return exited_; }
    // What the process exits with after "exit": 0 after a shutdown request, 1 without.
    int ExitCode() const { return shutdown_ ? 0 : 1; }

private:
    nlohmann::json Dispatch(const std::string& method, const nlohmann::json& params);
    void Notify(const std::string& method, const nlohmann::json& params, Milliseconds now);
    nlohmann::json Initialize(const nlohmann::json& params);
    const TextDocument* Find(const nlohmann::json& params) const;
    void Changed(const std::string& uri, Milliseconds now);
    nlohmann::json Published(const std::string& uri);

    std::map<std::string, TextDocument> documents_;
    std::map<std::string, Milliseconds> due_;  // documents whose diagnostics are waiting
    std::vector<std::string> closed_;          // documents whose diagnostics are to be cleared
    std::set<std::string> cancelled_;
    Milliseconds debounce_ = kDefaultDebounce;
    int codePage_ = 1252;
    bool initialized_ = false;
    bool shutdown_ = false;
    bool exited_ = false;
};

}  // namespace corvane::cvls

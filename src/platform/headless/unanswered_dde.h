#pragma once
// DDE where no server ever accepts a conversation (Linux, which has no DDE, and the console
// runtime): every request fails.
#include "platform/dde.h"

namespace corvane {

class UnansweredDde : public DdeClient {
public:
    bool Connect(const std::string&, const std::string&) override { return false; }
    bool Poke(const std::string&, const std::string&) override { return false; }
    bool Execute(const std::string&) override { return false; }
    std::optional<std::string> Request(const std::string&) override { return std::nullopt; }
    void Disconnect() override {}
};

}  // namespace corvane

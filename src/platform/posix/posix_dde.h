#pragma once
// Linux has no DDE: no server ever accepts a conversation, and nothing is recorded.
#include "platform/dde.h"

namespace corvane {

class PosixDde : public DdeClient {
public:
    bool Connect(const std::string&, const std::string&) override { return false; }
    bool Poke(const std::string&, const std::string&) override { return false; }
    bool Execute(const std::string&) override { return false; }
    std::optional<std::string> Request(const std::string&) override { return std::nullopt; }
    void Disconnect() override {}
};

}  // namespace corvane

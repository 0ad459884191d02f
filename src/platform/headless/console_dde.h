#pragma once
// The console runtime has no DDE peers: no server ever accepts a conversation, and every
// DDE request of the script becomes one transcript line showing what would have been sent.
#include "platform/dde.h"

namespace corvane {

class ConsoleDde : public DdeClient {
public:
    bool Connect(const std::string&, const std::string&) override { return false; }
    bool Poke(const std::string&, const std::string&) override { return false; }
    bool Execute(const std::string&) override { return false; }
    std::optional<std::string> Request(const std::string&) override { return std::nullopt; }
    void Disconnect() override {}

    void Record(std::string_view operation,
                std::initializer_list<std::string_view> arguments) override;
};

}  // namespace corvane

#pragma once
// The console runtime has no DDE peers: no server ever accepts a conversation, and every
// DDE request of the script becomes one transcript line showing what would have been sent.
#include "platform/headless/unanswered_dde.h"

namespace corvane {

class ConsoleDde : public UnansweredDde {
public:
    void Record(std::string_view operation,
                std::initializer_list<std::string_view> arguments) override;
};

}  // namespace corvane

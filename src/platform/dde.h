#pragma once
// The script's one DDE client conversation with another program acting as a DDE server.
// Data travels as plain text.
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace corvane {

class DdeClient {
public:
    virtual ~DdeClient() = default;

    // Opens a conversation with the service and topic, closing any open one first; true
    // when the server accepted it.
    virtual bool Connect(const std::string& service, const std::string& topic) = 0;
    // Sends text data to an item of the open conversation; true when the server accepted it.
    virtual bool Poke(const std::string& item, const std::string& data) = 0;
    // Sends a command string to the server; true when the server accepted it.
    virtual bool Execute(const std::string& command) = 0;
    // An item's data as text; none when there is no conversation or the server refused.
    virtual std::optional<std::string> Request(const std::string& item) = 0;
    // Closes the open conversation; nothing happens when none is open.
    virtual void Disconnect() = 0;

    // A request a script made, told to a host without DDE peers so that it can write down
    // what would have been sent: the operation word and its arguments. Other hosts ignore it.
    virtual void Record(std::string_view operation,
                        std::initializer_list<std::string_view> arguments) {
        (void)operation, (void)arguments;
    }
};

}  // namespace corvane

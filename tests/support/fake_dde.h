#pragma once
// A DDE server for in-process tests: it accepts the service "Server" with the topic
// "Topic", offers the items the test puts in, takes pokes into them, refuses the command
// "refuse" and logs what reaches it.
#include <map>
#include <string>
#include <vector>

#include "platform/dde.h"

namespace corvane::testing {

class FakeDde : public DdeClient {
public:
    std::map<std::string, std::string> items;
    std::vector<std::string> log;
    bool connected = false;

    bool Connect(const std::string& service, const std::string& topic) override {
        Disconnect();
        log.push_back("connect " + service + " " + topic);
        connected = service == "Server" && topic == "Topic";
        return connected;
    }
    bool Poke(const std::string& item, const std::string& data) override {
        if (!connected) return false;
        log.push_back("poke " + item + " " + data);
        items[item] = data;
        return true;
    }
    bool Execute(const std::string& command) override {
        if (!connected) return false;
        log.push_back("execute " + command);
        return command != "refuse";
    }
    std::optional<std::string> Request(const std::string& item) override {
        if (!connected) return std::nullopt;
        const auto found = items.find(item);
        if (found == items.end()) return std::nullopt;
        return found->second;
    }
    void Disconnect() override {
        if (connected) log.push_back("disconnect");
        connected = false;
    }
};

}  // namespace corvane::testing

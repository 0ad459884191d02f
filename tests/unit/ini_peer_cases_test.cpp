// The INI engine against the table of what the Windows profile services do (see
// peer/ini_cases.h, which ini_peer.exe runs against Wine).
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "base/ini_text.h"
#include "peer/ini_cases.h"

namespace corvane {
namespace {

using ini_peer::IniAction;
using ini_peer::IniCase;
using ini_peer::kIniCases;

std::string Outcome(const IniCase& c) {
    std::optional<std::string> before;
    if (c.before) before = std::string(*c.before);
    if (c.action == IniAction::Read) return ReadIniValue(before, c.section, c.key, c.text);
    return SetIniValue(before.value_or(std::string()), c.section, c.key, c.text);
}

TEST(IniPeerCases, EngineDoesWhatTheProfileServicesDo) {
    for (const IniCase& c : kIniCases)
        EXPECT_EQ(Outcome(c), std::string(c.expected)) << c.name;
}

}  // namespace
}  // namespace corvane

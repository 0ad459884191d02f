// Writes numbered values into an INI file and into the registry store, one after the
// other, and prints each number once both are written. The crash test kills it while it
// writes and then checks that every printed value is there and nothing is half-written.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/posix/posix_ini_files.h"
#include "platform/posix/posix_registry.h"

namespace {

std::string ValueFor(int i) {
    return "value" + std::to_string(i) + std::string(static_cast<std::size_t>(100 + i % 50), 'x');
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: crash_writer INI-FILE REGISTRY-DB COUNT\n");
        return 2;
    }
    corvane::PosixIniFiles profiles;
    corvane::PosixRegistry registry(argv[2]);
    const int count = std::atoi(argv[3]);
    for (int i = 0; i < count; ++i) {
        const std::string key = "k" + std::to_string(i);
        const std::string section = "S" + std::to_string(i % 5);
        if (!profiles.WriteValue(argv[1], section, key, ValueFor(i))) return 1;
        const corvane::RegistryValue value{corvane::registry_type::kString, ValueFor(i) + '\0'};
        if (!registry.WriteValue(corvane::RegistryRoot::CurrentUser, "Software\\Crash\\" + section,
                                 key, value))
            return 1;
        std::printf("%d\n", i);
        std::fflush(stdout);
    }
    return 0;
}

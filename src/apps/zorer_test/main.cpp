// The desktop runtime for the end-to-end tests: the same runtime, except that the dialog
// window counts WAIT's passes for the driver and EXITWIN never ends the session. EXITWIN appends
// "exitwin", the flags and the reason, separated by tabs, as one line to the file that the
// environment variable CORVANE_EXITWIN_LOG names (nothing without it).
#include <cstdio>
#include <cstdlib>

#include "apps/zorer/desktop_runtime.h"

namespace {

class RecordedSession : public corvane::Session {
public:
    explicit RecordedSession(corvane::Session& desktop) : desktop_(desktop) {}

    bool RunHelpMacro(const std::string& helpFile, const std::string& macro) override {
        return desktop_.RunHelpMacro(helpFile, macro);
    }
    void ExitSession(unsigned flags, unsigned reason) override {
        const char* log = std::getenv("CORVANE_EXITWIN_LOG");
        if (log == nullptr) return;
        if (std::FILE* out = std::fopen(log, "a")) {
            std::fprintf(out, "exitwin\t%u\t%u\n", flags, reason);
            std::fclose(out);
        }
    }

private:
    corvane::Session& desktop_;
};

}  // namespace

int main(int argc, char** argv) {
    const std::unique_ptr<corvane::Session> desktop = corvane::DesktopSession();
    RecordedSession session(*desktop);
    return corvane::RunDesktopRuntime(argc, argv, {session, true});
}

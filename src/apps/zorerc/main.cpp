// zorerc and zorerc.exe, the console runtime.
#include "apps/zorerc/console_runtime.h"
#include "platform/console_streams.h"

int main(int argc, char** argv) {
    corvane::PrepareStandardStreams();
    return corvane::RunConsoleRuntime(argc, argv);
}

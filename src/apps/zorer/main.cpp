// zorer.exe, the desktop runtime.
#include "apps/zorer/desktop_runtime.h"

int main(int argc, char** argv) {
    const std::unique_ptr<corvane::Session> session = corvane::DesktopSession();
    return corvane::RunDesktopRuntime(argc, argv, {*session});
}

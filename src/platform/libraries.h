#pragma once
// Loading external command libraries and calling into them without trusting them.
#include <stdexcept>
#include <string>

namespace corvane {

// What Load throws when a library's initialisation never finishes and keeps the system's
// loader taken for good: the process can then make no window and start no thread, and
// even its ordinary exit would wait. The run reports it and ends with EndAtOnce.
class LoaderHeldForGood : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Libraries {
public:
    virtual ~Libraries() = default;
    // Loads a library by file name (the platform's search order applies to a name without
    // a path); an opaque handle, or null when it cannot be loaded. Never unloaded.
    virtual void* Load(const std::string& file) = 0;
    // The address of an exported entry, or null when the library has none of that name.
    virtual void* FindEntry(void* library, const char* name) = 0;
    // Runs call(context). A fault raised inside it (an access violation included) abandons
    // the call and gives false; the process carries on. The call must own nothing that
    // needs destroying: it is left without unwinding.
    virtual bool CallGuarded(void (*call)(void* context), void* context) = 0;
    // The handle of the application's window handed to a library; null where there is none.
    virtual void* ApplicationWindow() = 0;
    // Ends the process with the status at once, without the system's exit.
    [[noreturn]] virtual void EndAtOnce(int status) = 0;
};

}  // namespace corvane

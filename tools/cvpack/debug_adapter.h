#pragma once
// cvpack dap: the debug adapter. It speaks the debug protocol on standard input and output,
// starts the program in the runtime the launch request chooses with a private channel,
// and relays the protocol between the client and the runtime, which does the debugging.
namespace corvane::cvpack {

// Serves one session; returns the exit status of cvpack.
int RunDebugAdapter();

}  // namespace corvane::cvpack

/* The interface between the Corvane runtime and an external command library.
 *
 * A script loads one library with EXTERNAL file [, parameter]. The runtime looks up the four
 * entries below by these exact names (undecorated: declare them with CORVANE_ENTRY) and
 * calls "Init" once. "Init" returns the name the library registers (the runtime keeps its
 * first 11 characters). From then on a script line whose command word is that name goes to
 * "CommandProc", and a function call @name(...) goes to "FuncProc" followed by "StatProc".
 *
 * The argument block: ExtBufSize bytes holding the arguments of the line or the call one
 * after the other, each as its characters and one zero byte. At least one and at most
 * ExtMaxArgs arguments are written; arguments missing in the script are empty (a single
 * zero byte). Nothing is written beyond the block: an argument that does not fit is cut,
 * and the arguments after it are left out. The block lives for the one call.
 *
 * Statuses: 0 or more is success (the script's OK is true), a negative status is failure
 * without an error (OK false); a status above 0 also stops the script with that run-time
 * error code. A fault inside an entry (an access violation, an illegal instruction, a
 * division by zero) stops the script with run-time error 27; the runtime survives it.
 *
 * Calling convention: cdecl. On 32-bit Windows all arguments and results are 32 bits
 * wide. On Linux the library is a shared object with the same entry names and the
 * platform's C calling convention: addresses are pointer-sized, statuses are int32_t.
 *
 * The callback hands the text of an event to the script: the next WAIT returns it, as it
 * returns the dialog's own events. Call it only on the thread that called your entries.
 */
#ifndef CORVANE_EXTERNAL_H
#define CORVANE_EXTERNAL_H

#include <stdint.h>

#if defined(_WIN32)
#define CORVANE_CALL __cdecl
#define CORVANE_EXPORT __declspec(dllexport)
#else
#define CORVANE_CALL
#define CORVANE_EXPORT __attribute__((visibility("default")))
#endif

#ifdef __cplusplus
#define CORVANE_ENTRY extern "C" CORVANE_EXPORT
extern "C" {
#else
#define CORVANE_ENTRY CORVANE_EXPORT
#endif

/* Stores a copy of the text as the script's pending event. */
typedef void(CORVANE_CALL* CorvaneEventCallback)(const char* event);

/* "Init": the application's window handle (may be null where the host has no window), the
 * callback, the parameter text of EXTERNAL (empty when absent), and where to store the
 * number of arguments per call and the size of the argument block (both must be positive).
 * Returns the name to register; an empty name makes EXTERNAL fail with error 28. */
typedef const char*(CORVANE_CALL* CorvaneInitEntry)(void* window, CorvaneEventCallback callback,
                                                    const char* parameter, int32_t* maxArgs,
                                                    int32_t* bufSize);

/* "CommandProc": the argument block of a command line; returns its status. */
typedef int32_t(CORVANE_CALL* CorvaneCommandEntry)(const char* block);

/* "FuncProc": the argument block of a function call; returns the result text, which must
 * stay valid until the entry is called again (the runtime copies it at once). */
typedef const char*(CORVANE_CALL* CorvaneFunctionEntry)(const char* block);

/* "StatProc": the status of the last "FuncProc" call. */
typedef int32_t(CORVANE_CALL* CorvaneStatusEntry)(void);

/* The library's own entries, declared here so that the compiler checks their types. The
 * runtime, which only calls them through the types above, leaves them out. */
#ifndef CORVANE_RUNTIME
CORVANE_EXPORT const char* CORVANE_CALL Init(void* window, CorvaneEventCallback callback,
                                             const char* parameter, int32_t* maxArgs,
                                             int32_t* bufSize);
CORVANE_EXPORT int32_t CORVANE_CALL CommandProc(const char* block);
CORVANE_EXPORT const char* CORVANE_CALL FuncProc(const char* block);
CORVANE_EXPORT int32_t CORVANE_CALL StatProc(void);
#endif

#ifdef __cplusplus
}
#endif

#endif /* CORVANE_EXTERNAL_H */

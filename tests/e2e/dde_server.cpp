// A DDE server for the DDE cases: cvddeserver.exe SERVICE LOGFILE offers the service with the
// topic "Data". Its items start with "Greeting" (the text "Hello from DDE"); a poke stores
// the text under its item, except under "Locked", which refuses every poke; a request gives
// the stored text (an unknown item is refused). An execute is accepted, except "[refuse]".
// It answers the DDE messages itself, from its one window, titled "SERVICE server" (class
// CvDdeServer), which it opens once it is ready; it ends when that window is closed. It
// appends one line per conversation, poke and execute to the log file, before it answers:
//   connect TOPIC        a conversation was opened
//   poke ITEM TEXT       a poke
//   execute COMMAND      an execute
#include <windows.h>
// after windows.h, whose types it uses
#include <dde.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <string>

namespace {

constexpr char kTopic[] = "Data";
constexpr char kLockedItem[] = "Locked";
constexpr WORD kAcknowledged = 0x8000;

std::string service;
std::FILE* logFile = nullptr;
std::map<std::string, std::string> items{{"Greeting", "Hello from DDE"}};

void Log(const char* word, const std::string& first, const std::string& second = {}) {
    std::fprintf(logFile, "%s %s%s%s\n", word, first.c_str(), second.empty() ? "" : " ",
                 second.c_str());
    std::fflush(logFile);
}

std::string AtomText(ATOM atom) {
    char text[256] = {};
    GlobalGetAtomNameA(atom, text, sizeof text);
    return text;
}

HWND Sender(WPARAM wParam) {
    return reinterpret_cast<HWND>(wParam);
}

void Initiate(HWND window, HWND client, LPARAM lParam) {
    const std::string application = AtomText(LOWORD(lParam)), topic = AtomText(HIWORD(lParam));
    if (lstrcmpiA(application.c_str(), service.c_str()) != 0 ||
        lstrcmpiA(topic.c_str(), kTopic) != 0)
        return;
    Log("connect", kTopic);
    SendMessageA(client, WM_DDE_ACK, reinterpret_cast<WPARAM>(window),
                 MAKELPARAM(GlobalAddAtomA(service.c_str()), GlobalAddAtomA(kTopic)));
}

void Acknowledge(HWND window, HWND client, bool accepted, UINT_PTR second) {
    PostMessageA(client, WM_DDE_ACK, reinterpret_cast<WPARAM>(window),
                 PackDDElParam(WM_DDE_ACK, accepted ? kAcknowledged : 0, second));
}

void Request(HWND window, HWND client, LPARAM lParam) {
    const auto item = static_cast<ATOM>(HIWORD(lParam));
    const auto found = items.find(AtomText(item));
    if (LOWORD(lParam) != CF_TEXT || found == items.end()) {
        Acknowledge(window, client, false, item);
        return;
    }
    const std::string& text = found->second;
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE | GMEM_DDESHARE, sizeof(DDEDATA) + text.size() + 1);
    auto* data = static_cast<DDEDATA*>(GlobalLock(memory));
    data->fResponse = 1;
    data->fRelease = 1;
    data->fAckReq = 0;
    data->cfFormat = CF_TEXT;
    std::memcpy(data->Value, text.c_str(), text.size() + 1);
    GlobalUnlock(memory);
    PostMessageA(client, WM_DDE_DATA, reinterpret_cast<WPARAM>(window),
                 PackDDElParam(WM_DDE_DATA, reinterpret_cast<UINT_PTR>(memory), item));
}

void Poke(HWND window, HWND client, LPARAM lParam) {
    UINT_PTR memory = 0, item = 0;
    UnpackDDElParam(WM_DDE_POKE, lParam, &memory, &item);
    FreeDDElParam(WM_DDE_POKE, lParam);
    auto* poke = static_cast<DDEPOKE*>(GlobalLock(reinterpret_cast<HGLOBAL>(memory)));
    const bool text = poke != nullptr && poke->cfFormat == CF_TEXT;
    bool accepted = false;
    if (text) {
        const std::string name = AtomText(static_cast<ATOM>(item));
        const std::string value = reinterpret_cast<const char*>(poke->Value);
        Log("poke", name, value);
        accepted = name != kLockedItem;
        if (accepted) items[name] = value;
    }
    const bool release = poke != nullptr && poke->fRelease;
    GlobalUnlock(reinterpret_cast<HGLOBAL>(memory));
    // The client frees the data of a poke that is refused.
    if (accepted && release) GlobalFree(reinterpret_cast<HGLOBAL>(memory));
    Acknowledge(window, client, accepted, item);
}

void Execute(HWND window, HWND client, LPARAM lParam) {
    const auto memory = reinterpret_cast<HGLOBAL>(lParam);
    const std::string command = static_cast<const char*>(GlobalLock(memory));
    GlobalUnlock(memory);
    Log("execute", command);
    Acknowledge(window, client, command != "[refuse]", reinterpret_cast<UINT_PTR>(memory));
}

LRESULT CALLBACK WindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_DDE_INITIATE:
            Initiate(window, Sender(wParam), lParam);
            return 0;
        case WM_DDE_REQUEST:
            Request(window, Sender(wParam), lParam);
            return 0;
        case WM_DDE_POKE:
            Poke(window, Sender(wParam), lParam);
            return 0;
        case WM_DDE_EXECUTE:
            Execute(window, Sender(wParam), lParam);
            return 0;
        case WM_DDE_TERMINATE:
            PostMessageA(Sender(wParam), WM_DDE_TERMINATE, reinterpret_cast<WPARAM>(window), 0);
            return 0;
        case WM_DESTROY:
            PostQuitMessage(0);
            return 0;
        default:
            return DefWindowProcA(window, message, wParam, lParam);
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) return 2;
    service = argv[1];
    logFile = std::fopen(argv[2], "a");
    if (logFile == nullptr) return 3;
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = WindowProcedure;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.lpszClassName = "CvDdeServer";
    RegisterClassA(&windowClass);
    const std::string title = service + " server";
    if (CreateWindowA("CvDdeServer", title.c_str(), WS_OVERLAPPEDWINDOW, 0, 0, 200, 100, nullptr,
                      nullptr, windowClass.hInstance, nullptr) == nullptr)
        return 4;
    MSG message;
    while (GetMessageA(&message, nullptr, 0, 0) > 0)
        DispatchMessageA(&message);
    std::fclose(logFile);
    return 0;
}

#include "platform/win32/win32_dde.h"

#include <windows.h>
// after windows.h, whose types it uses
#include <ddeml.h>

#include <cstring>
#include <vector>

namespace corvane {
namespace {

// How long a transaction may wait for the server's answer.
constexpr DWORD kTransactionTimeout = 10000;

// A client only: nothing the server sends back unasked is needed.
HDDEDATA CALLBACK IgnoreServerNotices(UINT, UINT, HCONV, HSZ, HSZ, HDDEDATA, ULONG_PTR, ULONG_PTR) {
    return nullptr;
}

// A string handle of the library, freed with the object.
class DdeString {
public:
    DdeString(DWORD instance, const std::string& text)
        : instance_(instance),
          handle_(DdeCreateStringHandleA(instance, text.c_str(), CP_WINANSI)) {}
    DdeString(const DdeString&) = delete;
    DdeString& operator=(const DdeString&) = delete;
    ~DdeString() {
        if (handle_ != nullptr) DdeFreeStringHandle(instance_, handle_);
    }
    HSZ Handle() const { return handle_; }

private:
    DWORD instance_;
    HSZ handle_;
};

HCONV Conversation(void* conversation) {
    return static_cast<HCONV>(conversation);
}

// Sends a text with its closing NUL; true when the server accepted it. A transaction that
// went through is not enough: a refusal goes through too (so Wine has it), and only the
// DDE_FACK flag of the transaction's result word tells acceptance.
bool SendText(HCONV conversation, HSZ item, UINT format, UINT type, const std::string& text) {
    std::vector<BYTE> data(text.begin(), text.end());
    data.push_back(0);
    DWORD result = 0;
    const HDDEDATA done =
        DdeClientTransaction(data.data(), static_cast<DWORD>(data.size()), conversation, item,
                             format, type, kTransactionTimeout, &result);
    return done != nullptr && (result & DDE_FACK) != 0;
}

}  // namespace

Win32Dde::~Win32Dde() {
    Disconnect();
    if (instance_ != 0) DdeUninitialize(instance_);
}

bool Win32Dde::Initialized() {
    if (instance_ != 0) return true;
    DWORD instance = 0;
    if (DdeInitializeA(&instance, IgnoreServerNotices, APPCMD_CLIENTONLY, 0) != DMLERR_NO_ERROR)
        return false;
    instance_ = instance;
    return true;
}

bool Win32Dde::Connect(const std::string& service, const std::string& topic) {
    Disconnect();
    if (!Initialized()) return false;
    const DdeString serviceName(instance_, service), topicName(instance_, topic);
    conversation_ = DdeConnect(instance_, serviceName.Handle(), topicName.Handle(), nullptr);
    return conversation_ != nullptr;
}

bool Win32Dde::Poke(const std::string& item, const std::string& data) {
    if (conversation_ == nullptr) return false;
    const DdeString itemName(instance_, item);
    return SendText(Conversation(conversation_), itemName.Handle(), CF_TEXT, XTYP_POKE, data);
}

bool Win32Dde::Execute(const std::string& command) {
    if (conversation_ == nullptr) return false;
    return SendText(Conversation(conversation_), nullptr, 0, XTYP_EXECUTE, command);
}

std::optional<std::string> Win32Dde::Request(const std::string& item) {
    if (conversation_ == nullptr) return std::nullopt;
    const DdeString itemName(instance_, item);
    DWORD result = 0;
    const HDDEDATA data =
        DdeClientTransaction(nullptr, 0, Conversation(conversation_), itemName.Handle(), CF_TEXT,
                             XTYP_REQUEST, kTransactionTimeout, &result);
    if (data == nullptr) return std::nullopt;
    std::string text(DdeGetData(data, nullptr, 0, 0), '\0');
    DdeGetData(data, reinterpret_cast<LPBYTE>(text.data()), static_cast<DWORD>(text.size()), 0);
    DdeFreeDataHandle(data);
    text.resize(std::strlen(text.c_str()));  // the text ends at its NUL
    return text;
}

void Win32Dde::Disconnect() {
    if (conversation_ == nullptr) return;
    DdeDisconnect(Conversation(conversation_));
    conversation_ = nullptr;
}

}  // namespace corvane

/*
 * Turns the body of one JSON-RPC message at a time into the bodies to send back. Handle sorts
 * messages: a request goes to Initialize or Dispatch and yields one answer, a notification goes to
 * Notify, which changes the open documents and yields none. An edit leaves a due time in due_ and
 * a closing leaves a name in closed_; the caller's loop asks NextDue how long it may wait and
 * PublishDue for the diagnostics that are ripe. Requests before "initialize" or after "shutdown"
 * are refused, while notifications are taken in either state.
 */
#include "language_server.h"

#include "code_actions.h"
#include "diagnostics.h"
#include "reference_requests.h"
#include "requests.h"
#include "semantic_tokens.h"

namespace corvane::cvls {
namespace {

using nlohmann::json;

// The error codes of JSON-RPC and of the protocol.
constexpr int kParseError = -32700;
constexpr int kInvalidRequest = -32600;
constexpr int kMethodNotFound = -32601;
constexpr int kInvalidParams = -32602;
constexpr int kInternalError = -32603;
constexpr int kServerNotInitialized = -32002;
// The answer to a request whose id was given to Cancel before Handle came to it.
constexpr int kRequestCancelled = -32800;

// Clients are told to send edits as ranges; Notify also takes a change without a range, as the
// whole new text.
constexpr int kIncrementalSync = 2;

// Text that came in as JSON is valid UTF-8, but a message may quote a script that is not:
// such bytes go out as U+FFFD rather than stopping the answer.
std::string Written(const json& message) {
    // -1 asks for the compact form on one line. The default error handler would throw at a bad
    // byte.
    return message.dump(-1, ' ', false, json::error_handler_t::replace);
}

// The id is null where none could be read from the message, as after a parse error.
std::string ErrorAnswer(const json& id, int code, const std::string& message) {
    return Written(
        {{"jsonrpc", "2.0"}, {"id", id}, {"error", {{"code", code}, {"message", message}}}});
}

std::string Answer(const json& id, json result) {
    return Written({{"jsonrpc", "2.0"}, {"id", id}, {"result", std::move(result)}});
}

// Null, fractions, arrays and objects are refused as ids.
bool ValidId(const json& id) {
    return id.is_number_integer() || id.is_string();
}

}  // namespace

std::vector<std::string> LanguageServer::Handle(const std::string& body, Milliseconds now) {
    // With exceptions switched off, malformed text gives a discarded value. The empty body that
    // ReadMessage returns for an unreadable message ends here too, since empty text is no JSON.
    json message = json::parse(body, nullptr, false);
    if (message.is_discarded())
        return {ErrorAnswer(nullptr, kParseError, "the message is no JSON")};
    // contains must come before the operator[], which would add a missing "method" as null and so
    // make the test for an answer below fail.
    if (!message.is_object() || !message.contains("method") || !message["method"].is_string()) {
        // An answer to a request of ours, or nothing the protocol knows.
        if (message.is_object() && message.contains("id") && !message.contains("method") &&
            (message.contains("result") || message.contains("error")))
            return {};
        return {ErrorAnswer(message.is_object() && message.contains("id") ? message["id"] : json(),
                            kInvalidRequest, "the message is no request or notification")};
    }
    const std::string method = message["method"].get<std::string>();
    // Missing params read as an empty object, so a field that a handler asks for with at() is
    // reported like any other bad parameter.
    const json params = message.value("params", json::object());
    if (!message.contains("id")) {
        Notify(method, params, now);
        return {};
    }
    const json id = message["id"];
    if (!ValidId(id))
        return {ErrorAnswer(nullptr, kInvalidRequest, "the request's id is no number or text")};
    // erase tests the mark and uses it up in one step, so a later request with the same id is
    // served. The dumped form keeps the number 7 and the text "7" apart, and Cancel stores its ids
    // in the same form.
    if (cancelled_.erase(id.dump()) > 0) return {ErrorAnswer(id, kRequestCancelled, "cancelled")};
    if (!initialized_ && method != "initialize")
        return {ErrorAnswer(id, kServerNotInitialized, "the server is not initialized yet")};
    if (shutdown_) return {ErrorAnswer(id, kInvalidRequest, "the server is shut down")};
    try {
        if (method == "initialize") return {Answer(id, Initialize(params))};
        if (method == "shutdown") {
            // The flag refuses all later requests and also makes ExitCode return 0 instead of 1.
            shutdown_ = true;
            return {Answer(id, nullptr)};
        }
        json result = Dispatch(method, params);
        // A discarded value is how Dispatch says that it has no such method; null could not say
        // it, being a proper result of many requests.
        if (result.is_discarded()) return {ErrorAnswer(id, kMethodNotFound, "no method " + method)};
        return {Answer(id, std::move(result))};
    } catch (const RequestRefused& refused) {
        // Thrown by the handlers themselves with a code of their choice, as LineAt does for a line
        // beyond the end.
        return {ErrorAnswer(id, refused.code, refused.message)};
    } catch (const json::exception& error) {
        // json::exception derives from std::exception, so this clause has to stand ahead of the
        // next, or a missing or ill-typed parameter would be answered as an internal error.
        return {ErrorAnswer(id, kInvalidParams,
                            std::string("the parameters do not fit: ") + error.what())};
    } catch (const std::exception& error) {
        return {ErrorAnswer(id, kInternalError, error.what())};
    }
}

json LanguageServer::Initialize(const json& params) {
    initialized_ = true;
    const json options = params.value("initializationOptions", json::object());
    if (options.is_object()) {
        // value() hands back its second argument when the key is missing, so an option that is
        // left out keeps its present setting: 150 ms and code page 1252 at first.
        debounce_ = options.value("debounce", debounce_);
        codePage_ = options.value("codePage", codePage_);
    }
    // What is offered here has to agree with the handlers in Dispatch and the notifications in
    // Notify, since clients go by it. With "utf-16" the characters of a position count UTF-16
    // units, not bytes, which is why the handlers convert them.
    return {
        {"capabilities",
         {{"positionEncoding", "utf-16"},
          {"textDocumentSync", {{"openClose", true}, {"change", kIncrementalSync}}},
          {"completionProvider", {{"triggerCharacters", {"@", "%", ",", " "}}}},
          {"hoverProvider", true},
          {"signatureHelpProvider", {{"triggerCharacters", {"(", ",", ";"}}}},
          {"definitionProvider", true},
          {"referencesProvider", true},
          {"renameProvider", {{"prepareProvider", true}}},
          {"documentSymbolProvider", true},
          {"codeActionProvider", {{"codeActionKinds", {"quickfix"}}}},
          {"foldingRangeProvider", true},
          {"semanticTokensProvider", {{"legend", SemanticTokensLegend()}, {"full", true}}}}},
        {"serverInfo", {{"name", "cvls"}}},
    };
}

// Throws json::exception when the params name no document; nullptr means the name is there but not
// open.
const TextDocument* LanguageServer::Find(const json& params) const {
    const auto found = documents_.find(params.at("textDocument").at("uri").get<std::string>());
    return found == documents_.end() ? nullptr : &found->second;
}

// A request about a document the client never opened is answered with nothing.
json LanguageServer::Dispatch(const std::string& method, const json& params) {
    using Handler = json (*)(const TextDocument&, const json&);
    // Built once, at the first request. The lambdas capture nothing, so they convert to the plain
    // function pointer; they fit functions that need no params to the common signature.
    static const std::map<std::string, Handler> handlers = {
        {"textDocument/completion", Completion},
        {"textDocument/hover", Hover},
        {"textDocument/signatureHelp", SignatureHelp},
        {"textDocument/codeAction", CodeActions},
        {"textDocument/definition", Definition},
        {"textDocument/references", References},
        {"textDocument/rename", Rename},
        {"textDocument/prepareRename", PrepareRename},
        {"textDocument/documentSymbol",
         [](const TextDocument& document, const json&) { return DocumentSymbols(document); }},
        {"textDocument/semanticTokens/full",
         [](const TextDocument& document, const json&) { return SemanticTokens(document); }},
        {"textDocument/foldingRange",
         [](const TextDocument& document, const json&) { return FoldingRanges(document); }},
    };
    const auto handler = handlers.find(method);
    // Decided before the params are looked at, so an unknown method is reported as such whatever
    // its params are.
    if (handler == handlers.end()) return json(json::value_t::discarded);
    const TextDocument* document = Find(params);
    if (document == nullptr) {
        // These four methods answer with a list, so their "nothing" is an empty array; the others
        // give null.
        const bool listed =
            method == "textDocument/references" || method == "textDocument/codeAction" ||
            method == "textDocument/documentSymbol" || method == "textDocument/foldingRange";
        return listed ? json::array() : json(nullptr);
    }
    return handler->second(*document, params);
}

void LanguageServer::Notify(const std::string& method, const json& params, Milliseconds now) {
    try {
        if (method == "exit") {
            exited_ = true;
        } else if (method == "$/cancelRequest") {
            // Requests are answered in order as they come, so only one read ahead can be
            // cancelled still; the loop marks those before handling them.
        } else if (method == "textDocument/didOpen") {
            const json& item = params.at("textDocument");
            const std::string uri = item.at("uri").get<std::string>();
            // Opening a document that is already open replaces its text and version.
            documents_.insert_or_assign(
                uri, TextDocument(item.at("text").get<std::string>(), item.value("version", 0LL)));
            // Changed adds the debounce again, so the two cancel out: at 1000 with a debounce of
            // 150 it is given 850 and stores 1000, which PublishDue already counts as due.
            Changed(uri, now - debounce_);  // an opened document is checked at once
        } else if (method == "textDocument/didChange") {
            const std::string uri = params.at("textDocument").at("uri").get<std::string>();
            const auto found = documents_.find(uri);
            if (found == documents_.end()) return;
            // The changes are applied in the order sent, because each range refers to the text as
            // the change before it left it.
            for (const json& change : params.at("contentChanges")) {
                const std::string text = change.at("text").get<std::string>();
                if (!change.contains("range")) {
                    found->second.ReplaceAll(text);
                    continue;
                }
                const json& range = change.at("range");
                found->second.Replace({{range.at("start").at("line").get<std::size_t>(),
                                        range.at("start").at("character").get<std::size_t>()},
                                       {range.at("end").at("line").get<std::size_t>(),
                                        range.at("end").at("character").get<std::size_t>()}},
                                      text);
            }
            // Published sends this version with the diagnostics, which tells the client which text
            // they belong to.
            found->second.SetVersion(params.at("textDocument").value("version", 0LL));
            Changed(uri, now);
        } else if (method == "textDocument/didClose") {
            const std::string uri = params.at("textDocument").at("uri").get<std::string>();
            // The waiting check has to be dropped with the document: Published looks the document
            // up with at(), which would throw for one that is gone.
            if (documents_.erase(uri) > 0) {
                // Its diagnostics go with it.
                due_.erase(uri);
                closed_.push_back(uri);
            }
        }
    } catch (const json::exception&) {
        // A notification gets no answer, not even about its parameters.
    }
}

void LanguageServer::Changed(const std::string& uri, Milliseconds now) {
    // Overwriting the old time is what makes the debounce: edits at 1000 and 1100 with a debounce
    // of 150 leave one check, due at 1250.
    due_[uri] = now + debounce_;
}

std::optional<LanguageServer::Milliseconds> LanguageServer::NextDue() const {
    // Zero lies in the past of the loop's clock, so the clearing goes out without a wait. An empty
    // result, in contrast, lets the loop sleep until a message comes.
    if (!closed_.empty()) return 0;
    std::optional<Milliseconds> next;
    for (const auto& [uri, at] : due_) {
        if (!next || at < *next) next = at;
    }
    return next;
}

std::vector<std::string> LanguageServer::PublishDue(Milliseconds now) {
    std::vector<std::string> messages;
    // The empty lists go out before the fresh ones, so a document closed and opened again in
    // between ends up with its new diagnostics and not with none.
    for (const std::string& uri : closed_) {
        messages.push_back(Written({{"jsonrpc", "2.0"},
                                    {"method", "textDocument/publishDiagnostics"},
                                    {"params", {{"uri", uri}, {"diagnostics", json::array()}}}}));
    }
    closed_.clear();
    for (auto it = due_.begin(); it != due_.end();) {
        if (it->second > now) {
            ++it;
            continue;
        }
        messages.push_back(Written(Published(it->first)));
        // erase returns the following entry; the old iterator is no longer valid. The message is
        // built first because it reads the key of the entry.
        it = due_.erase(it);
    }
    return messages;
}

json LanguageServer::Published(const std::string& uri) {
    // at() relies on each name in due_ being an open document: Notify calls Changed just after
    // storing or finding it, and a closing removes both.
    const TextDocument& document = documents_.at(uri);
    return {{"jsonrpc", "2.0"},
            {"method", "textDocument/publishDiagnostics"},
            {"params",
             {{"uri", uri},
              {"version", document.Version()},
              {"diagnostics", Diagnose(document.Lines(), codePage_)}}}};
}

}  // namespace corvane::cvls

// The grammar written as JSON and as an XML property list.
#include <string_view>

#include "grammar.h"

namespace corvane::grammar {
namespace {

// The quote and the backslash get a backslash in front, so the pattern \b is written as \\b; other
// bytes are copied as they are. JSON allows control characters such as a line break only in
// escaped form, so the texts must not contain them.
std::string JsonString(std::string_view text) {
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out + "\"";
}

// Appends the value with no indent before it and no line break behind it, because the caller has
// already written the indent or the key. At depth 1 the entries are indented by 4 blanks and the
// closing bracket by 2.
void Json(const Node& node, int depth, std::string& out) {
    const std::string indent(static_cast<std::size_t>(depth + 1) * 2, ' ');
    const std::string closing(static_cast<std::size_t>(depth) * 2, ' ');
    switch (node.kind) {
        case Node::Kind::Text:
            out += JsonString(node.text);
            return;
        case Node::Kind::Array:
            out += "[\n";
            for (std::size_t i = 0; i < node.items.size(); ++i) {
                out += indent;
                Json(node.items[i], depth + 1, out);
                // JSON forbids a comma behind the last entry, so that one gets a bare line break.
                out += i + 1 < node.items.size() ? ",\n" : "\n";
            }
            out += closing + "]";
            return;
        case Node::Kind::Dictionary:
            out += "{\n";
            // The keys set the count and the values are read at the same index, so items must be
            // at least as long as keys.
            for (std::size_t i = 0; i < node.keys.size(); ++i) {
                out += indent + JsonString(node.keys[i]) + ": ";
                Json(node.items[i], depth + 1, out);
                out += i + 1 < node.keys.size() ? ",\n" : "\n";
            }
            out += closing + "}";
            return;
    }
}

// Escapes in a single pass over the input, so the & of an entity just written is not escaped
// again: a<b&c becomes a&lt;b&amp;c. Quotes may stay, as the text goes between tags and not into
// an attribute.
std::string XmlText(std::string_view text) {
    std::string out;
    for (const char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

// Unlike Json, this writes the indent and the line break itself, since a value stands on its own
// line below its key.
void PropertyList(const Node& node, int depth, std::string& out) {
    const std::string indent(static_cast<std::size_t>(depth) * 2, ' ');
    switch (node.kind) {
        case Node::Kind::Text:
            out += indent + "<string>" + XmlText(node.text) + "</string>\n";
            return;
        case Node::Kind::Array:
            out += indent + "<array>\n";
            for (const Node& item : node.items)
                PropertyList(item, depth + 1, out);
            out += indent + "</array>\n";
            return;
        case Node::Kind::Dictionary:
            out += indent + "<dict>\n";
            for (std::size_t i = 0; i < node.keys.size(); ++i) {
                // The two extra blanks put the key at the depth its value is written with.
                out += indent + "  <key>" + XmlText(node.keys[i]) + "</key>\n";
                PropertyList(node.items[i], depth + 1, out);
            }
            out += indent + "</dict>\n";
            return;
    }
}

}  // namespace

std::string WriteJson(const Node& grammar) {
    std::string out;
    Json(grammar, 0, out);
    return out + "\n";
}

std::string WritePropertyList(const Node& grammar) {
    std::string out =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
        "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
        "<plist version=\"1.0\">\n";
    PropertyList(grammar, 0, out);
    return out + "</plist>\n";
}

}  // namespace corvane::grammar

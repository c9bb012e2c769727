/*
 * Writes a form's accessible tree as one compact JSON text, each node appending itself and then
 * its children, depth first, to a single shared string.
 */
#include "gui/web/treejson.h"

#include "model/cp1252.h"

#include <cstdio>

namespace {

const char* RoleName(TRole role) {
    switch (role) {
    case TRole::Window:
        return "window";
    case TRole::Picture:
        return "picture";
    case TRole::List:
        return "list";
    case TRole::ListItem:
        return "item";
    case TRole::PushButton:
        return "button";
    case TRole::Label:
        return "label";
    case TRole::StatusBar:
        return "status";
    }
    // Reached only by a value outside the enumerators, which then still gets a valid role.
    return "picture";
}

// A JSON string of Windows-1252 text.
void AppendString(std::string& out, const std::string& text) {
    out += '"';
    // Converted before escaping, so the loop sees UTF-8 bytes; those from 0x80 up pass through
    // unchanged.
    for (const char c : Utf8FromCp1252(text)) {
        // Where char is signed, a byte such as 0xC3 is negative and would pass for a control
        // character without the cast.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (byte < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", byte);
            out += escaped;
        } else {
            out += c;
        }
    }
    out += '"';
}

void AppendNode(std::string& out, const TAccessibleNode& node) {
    const TRect& b = node.Bounds;
    out += "{\"c\":" + std::to_string(node.Id.Control) + ",\"i\":" + std::to_string(node.Id.Item) +
           ",\"r\":\"" + RoleName(node.Role) + "\",\"n\":";
    AppendString(out, node.Name);
    out += ",\"d\":";
    AppendString(out, node.Description);
    out += ",\"s\":" + std::to_string(node.States.Bits()) +
           ",\"k\":" + (node.Clickable ? "1" : "0") + ",\"b\":[" + std::to_string(b.Left) + "," +
           std::to_string(b.Top) + "," + std::to_string(b.Right) + "," + std::to_string(b.Bottom) +
           "],\"ch\":[";
    // The comma goes before each child but the first, so an empty list gives [].
    for (std::size_t i = 0; i < node.Children.size(); ++i) {
        if (i)
            out += ',';
        AppendNode(out, node.Children[i]);
    }
    out += "]}";
}

} // namespace

std::string TreeJson(const TAccessibleNode& node) {
    std::string out;
    AppendNode(out, node);
    return out;
}

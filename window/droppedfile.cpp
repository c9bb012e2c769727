/*
 * Turns a dropped URI list into a local path and reads the file at that path. The list is cut down
 * to its first URI, then the scheme and host are checked and removed, and only then are the
 * escapes decoded. Both public functions return none on failure, but only the reading gives a
 * reason.
 */
#include "window/droppedfile.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

// Larger than any photo a camera takes: a larger file is no photo to read here.
constexpr std::uintmax_t kMostBytes = 256u << 20;

int HexValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// %XX escapes decoded; none for a broken escape or one that makes a NUL.
std::optional<std::string> Unescaped(std::string_view s) {
    std::string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] != '%') {
            out += s[i];
            continue;
        }
        // Both digits must lie inside the text, so a "%4" at its end counts as broken. "%41" gives
        // 4 * 16 + 1 = 65, the letter A.
        const int high = i + 2 < s.size() ? HexValue(s[i + 1]) : -1;
        const int low = high >= 0 ? HexValue(s[i + 2]) : -1;
        // A bad first digit also ends here, because low is then -1.
        if (low < 0 || (high == 0 && low == 0))
            return std::nullopt;
        out += static_cast<char>(high * 16 + low);
        i += 2;
    }
    return out;
}

// The first line that is no comment, without its line end.
std::string_view FirstUri(std::string_view list) {
    while (!list.empty()) {
        const std::size_t end = list.find('\n');
        std::string_view line = list.substr(0, end);
        // Without the test for npos, end + 1 would wrap to 0 and a last line that is a comment
        // would be read again forever.
        list = end == std::string_view::npos ? std::string_view{} : list.substr(end + 1);
        // Lines of a URI list end in CR LF, and the search stops only at the LF.
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (!line.empty() && line.front() != '#')
            return line;
    }
    return {};
}

} // namespace

// file:///path, file://localhost/path and the older file:/path.
std::optional<std::string> LocalPathOf(std::string_view uriList) {
    std::string_view uri = FirstUri(uriList);
    constexpr std::string_view scheme = "file:";
    if (uri.substr(0, scheme.size()) != scheme)
        return std::nullopt;
    uri.remove_prefix(scheme.size());
    if (uri.substr(0, 2) == "//") {
        uri.remove_prefix(2);
        const std::size_t slash = uri.find('/');
        const std::string_view host = uri.substr(0, slash);
        if (slash == std::string_view::npos || !(host.empty() || host == "localhost"))
            return std::nullopt;
        // The slash itself stays, as it begins the absolute path.
        uri.remove_prefix(slash);
    }
    if (uri.empty() || uri.front() != '/')
        return std::nullopt;
    // Decoding comes last, so that an escaped slash (%2F) cannot shift where the host ends.
    return Unescaped(uri);
}

std::optional<std::string> ReadDroppedFile(const std::string& path, std::string& why) {
    std::error_code error;
    // With the error code passed in, a missing path gives false here and does not throw. Folders
    // are turned away too.
    if (!std::filesystem::is_regular_file(path, error)) {
        why = "what was dropped is no file";
        return std::nullopt;
    }
    // Checked before reading, so that an oversized file never fills memory. A file of exactly
    // kMostBytes still passes, while a failed size query returns the largest value and is refused.
    if (std::filesystem::file_size(path, error) > kMostBytes) {
        why = "the file is too large for a photo";
        return std::nullopt;
    }
    std::ifstream file(path, std::ios::binary);
    std::string bytes{std::istreambuf_iterator<char>(file), {}};
    // Catches a file that could not be opened. An empty file is no failure and gives an empty
    // string.
    if (!file && !file.eof()) {
        why = std::string("the file cannot be read: ") + std::strerror(errno);
        return std::nullopt;
    }
    return bytes;
}

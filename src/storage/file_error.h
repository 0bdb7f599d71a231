// FileError: a file that cannot be read, created or written, with the text for the general error box.
#pragma once

#include <cstdio>
#include <stdexcept>
#include <string>
#include <string_view>

namespace pipkorn {

class FileError : public std::runtime_error {
public:
    // message is what the player sees ("Unable to write to /path/Pipkorn.INI"); detail is the
    // system's reason, kept apart so the box can add it on a line of its own.
    explicit FileError(const std::string& message, std::string detail = {})
        : std::runtime_error(message), detail_(std::move(detail)) {}
    const std::string& detail() const { return detail_; }

private:
    std::string detail_;
};

// A text, such as a file name, as a one-line message shows it: control characters written as
// escapes ("\n", "\x01"), so a newline in a name cannot break the message's lines.
inline std::string EscapeControls(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte != 0x7F) {
            out += c;
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\r') {
            out += "\\r";
        } else if (c == '\t') {
            out += "\\t";
        } else {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02X", byte);
            out += hex;
        }
    }
    return out;
}

}  // namespace pipkorn

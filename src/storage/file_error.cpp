// Names and arguments made safe for a one-line message.
#include "storage/file_error.h"

#include <algorithm>
#include <cstdio>

#include "core/texts.h"
#include "storage/cp1251.h"

namespace pipkorn {

namespace {

// What a terminal or a text layout obeys instead of showing: C0, DEL, C1, and the line and
// paragraph separators, on which a message box breaks the line.
bool isControl(char32_t ch) { return ch < 0x20 || (ch >= 0x7F && ch <= 0x9F) || ch == 0x2028 || ch == 0x2029; }

}  // namespace

std::string EscapeControls(std::string_view text, std::size_t maxChars) {
    std::string out;
    out.reserve(std::min(text.size(), maxChars) + 8);
    std::size_t shown = 0;  // characters in out
    std::size_t cutAt = 0;  // out's size at the last character that leaves room for the mark
    char buf[16];
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t start = i;
        char32_t ch = 0;
        if (!NextUtf8(text, i, ch)) {
            // Byte by byte: the rest of a malformed sequence is shown the same way on the next turns.
            i = start + 1;
            std::snprintf(buf, sizeof buf, "\\x%02X", static_cast<unsigned char>(text[start]));
            out += buf;
            shown += 4;
        } else if (ch == '\n') {
            out += "\\n";
            shown += 2;
        } else if (ch == '\r') {
            out += "\\r";
            shown += 2;
        } else if (ch == '\t') {
            out += "\\t";
            shown += 2;
        } else if (isControl(ch)) {
            // ASCII ones as the byte; the rest as the code point, unlike a lone byte of bad UTF-8.
            const int n = ch < 0x80 ? std::snprintf(buf, sizeof buf, "\\x%02X", static_cast<unsigned>(ch))
                                    : std::snprintf(buf, sizeof buf, "\\u%04X", static_cast<unsigned>(ch));
            out += buf;
            shown += static_cast<std::size_t>(n);
        } else {
            out.append(text.substr(start, i - start));
            shown += 1;
        }
        if (shown > maxChars) {
            out.resize(cutAt);
            out += text::CutMark;
            return out;
        }
        if (shown < maxChars) cutAt = out.size();
    }
    return out;
}

}  // namespace pipkorn

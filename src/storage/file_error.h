// FileError: a file that cannot be read, created or written, with the text for the general error box.
#pragma once

#include <cstddef>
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

// A text, such as a file name or an argument, as a one-line message shows it: valid UTF-8 as it is;
// control characters (C0, DEL, C1, and U+2028/U+2029, which break a line in a message box) as
// escapes ("\n", "\x01", "\u009B"), and each byte of malformed UTF-8 as "\xNN", so a name can
// neither break the message's lines nor drive the terminal. With more than maxChars characters to
// show (an escape counts as its length), the text is cut on a character's boundary to maxChars - 1
// and "…" follows.
std::string EscapeControls(std::string_view text, std::size_t maxChars = std::string_view::npos);

// A path in a message: any a player is likely to have shows whole; only a runaway one is cut.
inline constexpr std::size_t kShownPathChars = 300;

}  // namespace pipkorn

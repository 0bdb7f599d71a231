// FileError: a file that cannot be read, created or written, with the text for the general error box.
#pragma once

#include <stdexcept>
#include <string>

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

}  // namespace pipkorn

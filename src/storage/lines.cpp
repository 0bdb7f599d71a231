// The one line splitter of the file readers.
#include "storage/lines.h"

namespace pipkorn {

std::vector<std::string_view> SplitLines(std::string_view bytes, std::size_t limit) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < bytes.size() && lines.size() < limit; ++i) {
        if (bytes[i] != '\r' && bytes[i] != '\n') continue;
        lines.push_back(bytes.substr(start, i - start));
        if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
        start = i + 1;
    }
    if (start < bytes.size() && lines.size() < limit) lines.push_back(bytes.substr(start));
    return lines;
}

}  // namespace pipkorn

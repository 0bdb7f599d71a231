// Splitting a file's bytes into lines, the same way for every reader.
#pragma once

#include <cstddef>
#include <limits>
#include <string_view>
#include <vector>

namespace pipkorn {

// CR LF, LF alone and CR alone all end a line; a last line without an end still counts.
// At most limit lines are kept; the rest of the bytes is not looked at.
std::vector<std::string_view> SplitLines(std::string_view bytes,
                                         std::size_t limit = std::numeric_limits<std::size_t>::max());

}  // namespace pipkorn

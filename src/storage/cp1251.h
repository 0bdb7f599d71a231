// Windows-1251 <-> UTF-8, the code page of the settings file; and the one UTF-8 decoder.
#pragma once

#include <string>
#include <string_view>

namespace pipkorn {

// Every byte has a meaning except 0x98, which becomes U+FFFD.
std::string Cp1251ToUtf8(std::string_view bytes);
// Characters the code page has no byte for, and malformed UTF-8, become '?'.
std::string Utf8ToCp1251(std::string_view utf8);
// True when every character of valid UTF-8 text has a byte in Windows-1251, so it survives the file.
bool FitsCp1251(std::string_view utf8);
// The same test for one character (a Unicode code point).
bool FitsCp1251(char32_t ch);

// The code point of UTF-8 text at i (i < size), and i moved past it. False for a malformed
// sequence (overlong, a surrogate, past U+10FFFF, cut off), with i moved at least one byte on.
bool NextUtf8(std::string_view s, std::size_t& i, char32_t& ch);

}  // namespace pipkorn

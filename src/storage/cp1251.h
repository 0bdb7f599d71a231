// Windows-1251 <-> UTF-8, the code page of the settings file.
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

}  // namespace pipkorn

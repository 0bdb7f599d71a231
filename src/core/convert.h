// Text-to-number conversions shared by the game and the readers of its files.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace pipkorn {

// A text that is no whole number where one is read; the message is fit to show the player.
class ConvertError : public std::runtime_error {
public:
    explicit ConvertError(std::string_view text);
};

// Whole decimal number with an optional sign and leading blanks, as a snapshot line is read.
int StrToInt(std::string_view text);
// The digits of a cell text, in order; "0" when it has none ("7h" -> "7", "+" -> "0").
std::string LeaveDigits(std::string_view text);

}  // namespace pipkorn

// Text-to-number conversions: the strict whole-number reader and the digit filter.
#include "core/convert.h"

#include <climits>

namespace pipkorn {

namespace {
std::string convertMessage(std::string_view text) {
    // Built by appending: g++ 12 warns falsely on "'" + std::string at -O2.
    std::string message = "'";
    message.append(text);
    message.append("' is not a valid integer value");
    return message;
}
}  // namespace

ConvertError::ConvertError(std::string_view text) : std::runtime_error(convertMessage(text)) {}

int StrToInt(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
    if (i == text.size()) throw ConvertError(text);
    long long value = 0;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c < '0' || c > '9') throw ConvertError(text);
        value = value * 10 + (c - '0');
        if (value > static_cast<long long>(INT_MAX) + 1) throw ConvertError(text);
    }
    if (negative) value = -value;
    if (value > INT_MAX || value < INT_MIN) throw ConvertError(text);
    return static_cast<int>(value);
}

std::string LeaveDigits(std::string_view text) {
    std::string digits;
    for (char c : text)
        if (c >= '0' && c <= '9') digits += c;
    return digits.empty() ? "0" : digits;
}

}  // namespace pipkorn

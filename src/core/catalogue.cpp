#include "core/catalogue.h"

#include <utility>

namespace pipkorn::text {

namespace {

Translator& installed() {
    static Translator translator;
    return translator;
}

std::optional<std::string> translated(const char* context, const char* source, int n) {
    const Translator& translator = installed();
    if (!translator) return std::nullopt;
    return translator(context, source, n);
}

void replaceCount(std::string& s, int n) {
    const std::string number = std::to_string(n);
    for (std::size_t at = s.find("%n"); at != std::string::npos; at = s.find("%n", at + number.size()))
        s.replace(at, 2, number);
}

// Russian's three forms: one (1, 21, 101...), a few (2-4, 22-24...) and many (the rest, 11-14 too).
int russianForm(int n) {
    const int tens = (n < 0 ? -n : n) % 100;
    const int ones = tens % 10;
    if (tens >= 11 && tens <= 14) return 2;
    if (ones == 1) return 0;
    if (ones >= 2 && ones <= 4) return 1;
    return 2;
}

}  // namespace

void SetTranslator(Translator translator) { installed() = std::move(translator); }

std::string Text::str() const { return translated(context, source, -1).value_or(source); }

std::string Count(const Counting& counting, int n) {
    std::string s;
    if (auto t = translated(counting.context, counting.forms, n)) {
        s = std::move(*t);
    } else {
        const std::string forms = counting.forms;
        std::size_t begin = 0;
        for (int form = russianForm(n); form > 0 && forms.find('|', begin) != std::string::npos; --form)
            begin = forms.find('|', begin) + 1;
        s = forms.substr(begin, forms.find('|', begin) - begin);
    }
    replaceCount(s, n);
    return s;
}

std::string Format(const std::string& pattern, std::initializer_list<std::string> args) {
    std::string out;
    out.reserve(pattern.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        if (c == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' && pattern[i + 1] <= '9') {
            const std::size_t k = static_cast<std::size_t>(pattern[i + 1] - '1');
            if (k < args.size()) {
                out += *(args.begin() + k);
                ++i;
                continue;
            }
        }
        out += c;
    }
    return out;
}

}  // namespace pipkorn::text

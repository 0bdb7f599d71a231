// The core's side of the translation catalogue. A text is its Russian words, the program's own,
// marked for Qt Linguist's lupdate with a context; the program that shows texts installs a
// translator that gives them in the chosen language. The core itself knows no Qt.
#pragma once

#include <functional>
#include <initializer_list>
#include <optional>
#include <ostream>
#include <string>

// lupdate reads PIPKORN_TEXT as QT_TRANSLATE_NOOP and PIPKORN_COUNTED as QT_TRANSLATE_N_NOOP
// (the aliases are given in src/lang/CMakeLists.txt).
#define PIPKORN_TEXT(context, source) (::pipkorn::text::Text{context, source})
#define PIPKORN_COUNTED(context, forms) (::pipkorn::text::Counting{context, forms})

namespace pipkorn::text {

// A text's translation in the chosen language, or nothing where the catalogue has none (the
// Russian then stands). n is the count of a counted text, -1 for any other.
using Translator = std::function<std::optional<std::string>(const char* context, const char* source, int n)>;

// Installed by the program that shows the texts, on the thread that shows them; an empty one
// (the default) leaves every text in Russian.
void SetTranslator(Translator translator);

// A text of the catalogue; it is put into the chosen language whenever it is read.
struct Text {
    const char* context;
    const char* source;

    std::string str() const;
    operator std::string() const { return str(); }
    // A text is a caption of its own (see Caption).
    std::string operator()() const { return str(); }

    friend bool operator==(const std::string& s, const Text& t) { return s == t.str(); }
    friend std::string operator+(const Text& t, const std::string& s) { return t.str() + s; }
    friend std::string operator+(const std::string& s, const Text& t) { return s + t.str(); }
    friend std::ostream& operator<<(std::ostream& out, const Text& t) { return out << t.str(); }
};

// A count and its noun, in one text per language: the Russian source holds its three forms,
// "%n пара|%n пары|%n пар" (one, a few, many); a translation holds its language's forms, which
// the catalogue chooses by its own plural rules. %n stands for the number.
struct Counting {
    const char* context;
    const char* forms;
};
std::string Count(const Counting& counting, int n);

// pattern with %1..%9 replaced by the arguments in one pass, so that an argument's own "%2"
// stays as it is.
std::string Format(const std::string& pattern, std::initializer_list<std::string> args);

// A text shown over time (the status line, the lamp's words): made again when the language changes.
using Caption = std::function<std::string()>;

}  // namespace pipkorn::text

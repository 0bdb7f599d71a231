// The window tests' program: `ui_tests CLASS [Qt Test options]` runs one registered test class
// the way QTEST_MAIN would run it in a program of its own.
#include <QApplication>
#include <QTest>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "support/test_classes.h"

namespace {

std::map<std::string, testclasses::Make>& registry() {
    static std::map<std::string, testclasses::Make> classes;
    return classes;
}

}  // namespace

bool testclasses::add(const char* name, Make make) {
    registry().emplace(name, make);
    return true;
}

int main(int argc, char* argv[]) {
    const auto found = argc > 1 ? registry().find(argv[1]) : registry().end();
    if (found == registry().end()) {
        std::fprintf(stderr, "usage: %s CLASS [Qt Test options]; the classes:\n", argv[0]);
        for (const auto& [name, make] : registry()) std::fprintf(stderr, "  %s\n", name.c_str());
        return 2;
    }
    // Qt Test sees the program's name and its own options, as in a program of one class.
    std::vector<char*> args{argv[0]};
    args.insert(args.end(), argv + 2, argv + argc);
    int count = static_cast<int>(args.size());
    args.push_back(nullptr);
    QApplication app(count, args.data());
    app.setAttribute(Qt::AA_Use96Dpi, true);
    std::unique_ptr<QObject> test = found->second();
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(test.get(), count, args.data());
}

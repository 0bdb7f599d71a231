// The window tests are one program: each test class registers itself under its own name, and
// ctest starts the program once a class, so every class still begins in a fresh application.
#pragma once

#include <QObject>
#include <memory>

namespace testclasses {

using Make = std::unique_ptr<QObject> (*)();

// Returns true so that registration can initialise a namespace-scope constant.
bool add(const char* name, Make make);

}  // namespace testclasses

// Takes the place of QTEST_MAIN in a test file.
#define PIPKORN_TEST_CLASS(TestObject)                                                          \
    namespace {                                                                                 \
    [[maybe_unused]] const bool TestObject##Registered =                                        \
        testclasses::add(#TestObject, [] { return std::unique_ptr<QObject>(new TestObject); }); \
    }

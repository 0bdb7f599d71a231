// Property checks for fuzz targets: a broken property says which, then stops as a crash so the
// fuzzer keeps the input.
#pragma once

#include <cstdio>
#include <cstdlib>

#define check(ok)                                                                           \
    do {                                                                                    \
        if (!(ok)) {                                                                        \
            std::fprintf(stderr, "%s:%d: property failed: %s\n", __FILE__, __LINE__, #ok); \
            std::abort();                                                                   \
        }                                                                                   \
    } while (false)

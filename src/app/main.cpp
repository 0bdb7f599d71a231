// Pipkorn: start-up of the game window.
#include <cstdio>

int main() {
    std::puts("Pipkorn: the window is not built yet.");
    return 0;
}

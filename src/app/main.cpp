#include <cstdio>

int main() {
    std::fprintf(stderr, "forecourt: the game is being assembled\n");
    return 2;
}

// Run by the sanitizer build to show that its checkers are really on: a suite that passes
// under sanitizers means nothing if a leak or undefined behaviour would not have been reported.
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

int main(int argc, char** argv)
{
    if (argc == 2 && std::strcmp(argv[1], "leak") == 0) {
        void* volatile lost = std::malloc(64);
        lost = nullptr;
        return lost == nullptr ? 0 : 1;
    }
    if (argc == 2 && std::strcmp(argv[1], "overflow") == 0) {
        volatile int big = INT_MAX;
        const int wrapped = big + 1;
        std::printf("%d\n", wrapped);
        return 0;
    }
    std::fprintf(stderr, "usage: sanitizer_canary leak|overflow\n");
    return 2;
}

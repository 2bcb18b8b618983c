// sample-data DIR: writes a whole data tree for the game, the same bytes each time.

#include "base/fatal.h"
#include "sample_data/sample_tree.h"

#include <cstdio>
#include <filesystem>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: sample-data DIR\n", stderr);
        return 2;
    }
    std::error_code error;
    std::filesystem::create_directories(argv[1], error);
    if (!error) std::filesystem::current_path(argv[1], error);
    if (error) {
        std::fprintf(stderr, "sample-data: %s: %s\n", argv[1], error.message().c_str());
        return 1;
    }
    // The engine's routines print progress lines, which are of no interest here.
    SetFatalHandler([](const char* text) { std::fprintf(stderr, "sample-data: %s\n", text); });
    if (!std::freopen("/dev/null", "w", stdout)) return 1;
    sample::WriteSampleTree();
}

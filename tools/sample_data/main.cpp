// sample-data DIR: writes a whole data tree for the game, the same bytes each time.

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
    sample::WriteSampleTree();
}

#include "fuzz/trial.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

// A folder for each reader, with the inputs that once found faults in it.
const fs::path kKeptInputs = KEPT_INPUTS;

std::vector<std::string> ReadersWithInputs() {
    std::vector<std::string> names;
    for (const auto& folder : fs::directory_iterator(kKeptInputs)) names.push_back(folder.path().filename());
    return names;
}

class Replay : public testing::TestWithParam<std::string> {};

} // namespace

TEST_P(Replay, InputsThatFoundFaultsFindNone) {
    const auto reader = std::ranges::find(kReaders, GetParam(), &Reader::Name);
    ASSERT_NE(reader, kReaders.end());
    reader->Stage([&] {
        for (const auto& file : fs::directory_iterator(kKeptInputs / reader->Name)) {
            std::ifstream stream(file.path(), std::ios::binary);
            Trial trial(*reader);
            const auto fault = trial.FindFault(Bytes(std::istreambuf_iterator<char>(stream), {}));
            EXPECT_FALSE(fault) << file.path() << ": " << *fault;
            // A damaged cache must not even end the game.
            EXPECT_FALSE(GetParam() == "caches" && trial.HasRefused()) << file.path() << ": " << trial.Report();
        }
    });
}

INSTANTIATE_TEST_SUITE_P(Fuzz, Replay, testing::ValuesIn(ReadersWithInputs()),
                         [](const auto& row) { return row.param; });

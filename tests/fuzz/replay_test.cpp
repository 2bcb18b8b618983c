#include "fuzz/trial.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// A folder for each reader, with the inputs that once found faults in it.
const fs::path kKeptInputs = KEPT_INPUTS;

std::vector<std::string> ReadersWithInputs() {
    std::vector<std::string> names;
    for (const auto& folder : fs::directory_iterator(kKeptInputs)) names.push_back(folder.path().filename());
    return names;
}

const Reader& ReaderNamed(const std::string& name) {
    const auto reader = std::ranges::find(kReaders, name, &Reader::Name);
    if (reader == kReaders.end()) throw std::invalid_argument("No reader " + name);
    return *reader;
}

Bytes ReadAll(const fs::path& path) {
    std::ifstream stream(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(stream), {});
}

// The smallest seed of each format, made as the fuzzer makes them: in a process of their own, since a process can
// hold one stage only.
Inputs SmallestSeeds(const Reader& reader) {
    std::string folder = fs::temp_directory_path() / "varnok-seeds-XXXXXX";
    if (!mkdtemp(folder.data())) throw std::runtime_error("No folder for the seeds");
    std::fflush(nullptr);
    const pid_t maker = fork();
    if (maker == 0) {
        reader.SeedStage([&] {
            std::vector<Bytes> smallest(reader.Formats.size());
            for (Bytes& seed : MakeSeeds(reader)) {
                Bytes& kept = smallest[seed.front()];
                if (kept.empty() || seed.size() < kept.size()) kept = std::move(seed);
            }
            for (size_t format = 0; format < smallest.size(); ++format) {
                std::ofstream(fs::path(folder) / std::to_string(format), std::ios::binary)
                    .write(reinterpret_cast<const char*>(smallest[format].data()), std::ssize(smallest[format]));
            }
        });
        _exit(EXIT_SUCCESS);
    }
    int status = 0;
    waitpid(maker, &status, 0);
    Inputs seeds;
    for (size_t format = 0; format < reader.Formats.size(); ++format) {
        if (fs::exists(fs::path(folder) / std::to_string(format)))
            seeds.push_back(ReadAll(fs::path(folder) / std::to_string(format)));
    }
    fs::remove_all(folder);
    return seeds;
}

std::vector<std::string> AllReaders() {
    std::vector<std::string> names;
    for (const Reader& reader : kReaders) names.emplace_back(reader.Name);
    return names;
}

class Replay : public testing::TestWithParam<std::string> {};
class Seeds : public testing::TestWithParam<std::string> {};

} // namespace

TEST_P(Replay, InputsThatFoundFaultsFindNone) {
    const Reader& reader = ReaderNamed(GetParam());
    reader.Stage([&] {
        for (const auto& file : fs::directory_iterator(kKeptInputs / reader.Name)) {
            Trial trial(reader);
            const auto fault = trial.FindFault(ReadAll(file.path()));
            EXPECT_FALSE(fault) << file.path() << ": " << *fault;
            // A damaged cache must not even end the game.
            EXPECT_FALSE(GetParam() == "caches" && trial.HasRefused()) << file.path() << ": " << trial.Report();
        }
    });
}

// The fuzzer starts from these. Some end in a fatal error by design, such as a call of a built-in that scripts must not
// make.
TEST_P(Seeds, OfEveryFormatFindNoFault) {
    const Reader& reader = ReaderNamed(GetParam());
    const Inputs seeds = SmallestSeeds(reader);
    ASSERT_EQ(seeds.size(), reader.Formats.size());
    reader.Stage([&] {
        for (const Bytes& seed : seeds) {
            Trial trial(reader);
            const auto fault = trial.FindFault(seed);
            EXPECT_FALSE(fault) << reader.Formats[seed.front()].File << ": " << *fault;
        }
    });
}

INSTANTIATE_TEST_SUITE_P(Fuzz, Replay, testing::ValuesIn(ReadersWithInputs()),
                         [](const auto& row) { return row.param; });
INSTANTIATE_TEST_SUITE_P(Fuzz, Seeds, testing::ValuesIn(AllReaders()), [](const auto& row) { return row.param; });

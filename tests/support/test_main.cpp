// The entry of every test program. A test expects a process of its own, as ctest gives it: a process holds one game
// only, and nothing resets the world's tables. So a run that selects more than one test, or one test more than once,
// starts this program again for each test with that test alone, and gathers what they report.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

struct Outcome {
    std::string Suite, Name;
    bool Passed = false;
    std::string Failure; // why it did not pass, when its own report cannot say
    double Seconds = 0;
    std::string Entry; // its part of the report file
};

// Runs gtest's listing, which applies the filter, the rule for disabled tests and sharding, and takes what it chose.
std::vector<std::pair<std::string, std::string>> SelectedTests() {
    const std::string output = GTEST_FLAG_GET(output);
    GTEST_FLAG_SET(list_tests, true);
    GTEST_FLAG_SET(output, "");
    std::fflush(stdout);
    const int terminal = dup(STDOUT_FILENO);
    const int nowhere = open("/dev/null", O_WRONLY);
    dup2(nowhere, STDOUT_FILENO);
    std::ignore = RUN_ALL_TESTS();
    std::fflush(stdout);
    dup2(terminal, STDOUT_FILENO);
    close(nowhere);
    close(terminal);
    GTEST_FLAG_SET(list_tests, false);
    GTEST_FLAG_SET(output, output);

    std::vector<std::pair<std::string, std::string>> tests;
    const testing::UnitTest& unit = *testing::UnitTest::GetInstance();
    for (int i = 0; i < unit.total_test_suite_count(); ++i) {
        const testing::TestSuite& suite = *unit.GetTestSuite(i);
        for (int j = 0; j < suite.total_test_count(); ++j) {
            if (suite.GetTestInfo(j)->should_run()) tests.emplace_back(suite.name(), suite.GetTestInfo(j)->name());
        }
    }
    return tests;
}

// A filter without patterns names at most one test, which then runs here as it always has.
bool RunsHere() {
    const std::string filter = GTEST_FLAG_GET(filter);
    const bool oneTest = filter.find_first_of("*?:-") == std::string::npos;
    return GTEST_FLAG_GET(list_tests) || !GTEST_FLAG_GET(internal_run_death_test).empty() ||
           (oneTest && GTEST_FLAG_GET(repeat) == 1);
}

// The report file that --gtest_output asks for, as gtest names it: its format and path, or none.
std::pair<std::string, fs::path> ReportFile(const std::string& program) {
    const std::string flag = GTEST_FLAG_GET(output);
    const size_t colon = flag.find(':');
    const std::string format = flag.substr(0, colon);
    if (format != "xml" && format != "json") return {};
    if (colon == std::string::npos) return {format, "test_detail." + format};
    const std::string path = flag.substr(colon + 1);
    if (path.ends_with('/')) return {format, path + fs::path(program).filename().string() + "." + format};
    return {format, path};
}

std::string ReadWhole(const fs::path& path) {
    std::ifstream file(path);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// The suites of a child's report, without the document around them.
std::string SuitesOf(const std::string& report, const std::string& format) {
    const std::string open = format == "xml" ? "<testsuites " : "\"testsuites\": [";
    const std::string close = format == "xml" ? "</testsuites>" : "\n  ]";
    const size_t from = report.find('\n', report.find(open));
    const size_t to = report.rfind(close);
    if (from == std::string::npos || to == std::string::npos || to <= from) return {};
    std::string suites = report.substr(from + 1, to - from - 1);
    while (!suites.empty() && (suites.back() == '\n' || suites.back() == ' ')) suites.pop_back();
    return suites.find_first_not_of(" \n") == std::string::npos ? std::string() : suites;
}

// An entry for a test that ended before it could write its report.
std::string EntryFor(const Outcome& outcome, const std::string& format) {
    const char* form =
        format == "xml"
            ? "  <testsuite name=\"%s\" tests=\"1\" failures=\"1\" disabled=\"0\" skipped=\"0\" errors=\"0\" "
              "time=\"%.3f\">\n"
              "    <testcase name=\"%s\" status=\"run\" result=\"completed\" time=\"%.3f\" classname=\"%s\">\n"
              "      <failure message=\"%s\" type=\"\"></failure>\n"
              "    </testcase>\n"
              "  </testsuite>"
            : "    {\n      \"name\": \"%s\",\n      \"tests\": 1,\n      \"failures\": 1,\n"
              "      \"disabled\": 0,\n      \"errors\": 0,\n      \"time\": \"%.3fs\",\n"
              "      \"testsuite\": [\n        {\n          \"name\": \"%s\",\n          \"status\": \"RUN\",\n"
              "          \"result\": \"COMPLETED\",\n          \"time\": \"%.3fs\",\n"
              "          \"classname\": \"%s\",\n          \"failures\": [\n            {\n"
              "              \"failure\": \"%s\",\n              \"type\": \"\"\n            }\n"
              "          ]\n        }\n      ]\n    }";
    const auto print = [&](char* to, size_t size) {
        return std::snprintf(to, size, form, outcome.Suite.c_str(), outcome.Seconds, outcome.Name.c_str(),
                             outcome.Seconds, outcome.Suite.c_str(), outcome.Failure.c_str());
    };
    std::string text(static_cast<size_t>(print(nullptr, 0)), '\0');
    print(text.data(), text.size() + 1);
    return text;
}

void WriteReport(const fs::path& path, const std::string& format, const std::vector<Outcome>& outcomes) {
    int failures = 0;
    double seconds = 0;
    std::string suites;
    for (const Outcome& outcome : outcomes) {
        failures += outcome.Passed ? 0 : 1;
        seconds += outcome.Seconds;
        if (outcome.Entry.empty()) continue;
        if (!suites.empty()) suites += format == "xml" ? "\n" : ",\n";
        suites += outcome.Entry;
    }
    if (!suites.empty()) suites += "\n";
    const int tests = static_cast<int>(outcomes.size());
    std::ofstream file(path);
    if (format == "xml") {
        file << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<testsuites tests=\"" << tests << "\" failures=\""
             << failures << "\" disabled=\"0\" errors=\"0\" time=\"" << seconds << "\" name=\"AllTests\">\n"
             << suites << "</testsuites>\n";
    } else {
        file << "{\n  \"tests\": " << tests << ",\n  \"failures\": " << failures
             << ",\n  \"disabled\": 0,\n  \"errors\": 0,\n  \"time\": \"" << seconds
             << "s\",\n  \"name\": \"AllTests\",\n  \"testsuites\": [\n"
             << suites << "  ]\n}\n";
    }
    if (!file.flush()) std::fprintf(stderr, "Could not write %s\n", path.c_str());
}

std::string Verdict(int status) {
    if (WIFSIGNALED(status)) {
        const int signal = WTERMSIG(status);
        return "crashed with signal " + std::to_string(signal) + " (" + strsignal(signal) + ")";
    }
    if (!WIFEXITED(status)) return "could not be run";
    if (WEXITSTATUS(status) == 0) return {};
    if (WEXITSTATUS(status) == 1) return "failed";
    return "ended with exit status " + std::to_string(WEXITSTATUS(status));
}

// Runs the test alone in a new process of this program, with the flags of this run but for those that this run
// handles itself. Its temporary folder is one of its own, removed afterwards, so that a test that crashes leaves
// nothing behind either.
Outcome RunAlone(std::vector<std::string> arguments, const std::pair<std::string, std::string>& test,
                 const std::string& format) {
    Outcome outcome{.Suite = test.first, .Name = test.second};
    std::string folder = fs::temp_directory_path() / "varnok-test-XXXXXX";
    if (!mkdtemp(folder.data())) {
        outcome.Failure = "could not be given a temporary folder";
        return outcome;
    }
    const fs::path report = fs::path(folder) / ("report." + format);
    arguments.push_back("--gtest_filter=" + test.first + "." + test.second);
    arguments.push_back("--gtest_repeat=1");
    arguments.push_back("--gtest_shuffle=0");
    arguments.push_back("--gtest_output=" + (format.empty() ? "" : format + ":" + report.string()));
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);

    const auto start = std::chrono::steady_clock::now();
    std::fflush(nullptr);
    const pid_t id = fork();
    if (id == 0) {
        setenv("TMPDIR", folder.c_str(), 1);
        // Sharding has been applied already; in the child it would leave its one test out.
        unsetenv("GTEST_TOTAL_SHARDS");
        unsetenv("GTEST_SHARD_INDEX");
        execv("/proc/self/exe", argv.data());
        std::perror("Could not start the test");
        _exit(127);
    }
    int status = 0;
    bool waited = id > 0;
    while (waited && waitpid(id, &status, 0) < 0) waited = errno == EINTR;
    outcome.Seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    outcome.Failure = waited ? Verdict(status) : "could not be run";
    outcome.Passed = outcome.Failure.empty();
    // gtest has said why a test failed; a test that ended otherwise has said nothing.
    if (!outcome.Passed && outcome.Failure != "failed") {
        std::printf("[  FAILED  ] %s.%s: %s\n", test.first.c_str(), test.second.c_str(), outcome.Failure.c_str());
    }
    if (!format.empty()) {
        outcome.Entry = SuitesOf(ReadWhole(report), format);
        if (outcome.Entry.empty() && !outcome.Passed) outcome.Entry = EntryFor(outcome, format);
    }
    std::error_code ignored;
    fs::remove_all(folder, ignored);
    return outcome;
}

const char* Tests(size_t count) { return count == 1 ? "test" : "tests"; }

bool RunEachAlone(const std::vector<std::string>& arguments) {
    std::vector<std::pair<std::string, std::string>> tests = SelectedTests();
    const auto [format, reportPath] = ReportFile(arguments.front());

    bool allPassed = true;
    const int repeat = GTEST_FLAG_GET(repeat);
    // As gtest: a seed of 0 is taken from the clock, and each repetition takes the next.
    constexpr int kMostSeed = 99999;
    int seed = GTEST_FLAG_GET(random_seed);
    if (seed <= 0) seed = static_cast<int>(std::time(nullptr) % kMostSeed) + 1;
    for (int iteration = 0; repeat < 0 || iteration < repeat; ++iteration, seed = seed % kMostSeed + 1) {
        if (repeat != 1) std::printf("\nRepeating all tests (iteration %d) . . .\n\n", iteration + 1);
        if (GTEST_FLAG_GET(shuffle)) {
            std::printf("Note: Randomizing tests' orders with a seed of %d .\n", seed);
            std::shuffle(tests.begin(), tests.end(), std::mt19937(static_cast<unsigned>(seed)));
        }
        std::vector<Outcome> outcomes;
        for (const auto& test : tests) {
            outcomes.push_back(RunAlone(arguments, test, format));
            if (!outcomes.back().Passed && GTEST_FLAG_GET(fail_fast)) break;
        }

        std::vector<const Outcome*> failed;
        double seconds = 0;
        for (const Outcome& outcome : outcomes) {
            if (!outcome.Passed) failed.push_back(&outcome);
            seconds += outcome.Seconds;
        }
        std::printf("\n[==========] %zu %s ran, each in a process of its own. (%.0f ms total)\n", outcomes.size(),
                    Tests(outcomes.size()), seconds * 1000);
        std::printf("[  PASSED  ] %zu %s.\n", outcomes.size() - failed.size(), Tests(outcomes.size() - failed.size()));
        if (!failed.empty()) {
            std::printf("[  FAILED  ] %zu %s, listed below:\n", failed.size(), Tests(failed.size()));
            for (const Outcome* outcome : failed) {
                std::printf("[  FAILED  ] %s.%s: %s\n", outcome->Suite.c_str(), outcome->Name.c_str(),
                            outcome->Failure.c_str());
            }
        }
        std::fflush(stdout);
        if (!format.empty()) WriteReport(reportPath, format, outcomes);
        allPassed = allPassed && failed.empty();
        if (!failed.empty() && GTEST_FLAG_GET(fail_fast)) break;
    }
    return allPassed;
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv, argv + argc);
    testing::InitGoogleTest(&argc, argv);
    if (RunsHere()) return RUN_ALL_TESTS();
    return RunEachAlone(arguments) ? 0 : 1;
}

// This program run whole, as a developer runs it by hand: each test in a process of its own, and each ending reported.
#include "host/files.h"
#include "support/scratch_tree.h"

#include <gmock/gmock.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

using testing::HasSubstr;

namespace {

constexpr const char* kProbes = "VARNOK_RUNNER_PROBES";

// Tests that end in each way, present only in the runs that the tests below start.
struct Probe : testing::Test {
    explicit Probe(int kind) : Kind(kind) {}
    void TestBody() override {
        static int runs = 0;
        EXPECT_EQ(++runs, 1) << "run twice in one process";
        if (Kind == 1) ADD_FAILURE() << "as it should";
        if (Kind == 2) {
            std::signal(SIGSEGV, SIG_DFL);
            std::raise(SIGSEGV);
        }
    }
    int Kind;
};

[[maybe_unused]] const bool kRegistered = std::getenv(kProbes) && [] {
    const char* names[] = {"Passes", "Fails", "Crashes"};
    for (int kind = 0; kind < 3; ++kind) {
        testing::RegisterTest("RunnerProbe", names[kind], nullptr, nullptr, __FILE__, __LINE__,
                              [=]() -> testing::Test* { return new Probe(kind); });
    }
    return true;
}();

struct Ending {
    int Status;
    std::string Output;
};

// This program with those arguments, its output in the working directory.
Ending RunThisProgram(std::vector<std::string> arguments) {
    const std::string program = std::filesystem::read_symlink("/proc/self/exe");
    arguments.insert(arguments.begin(), program);
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    std::fflush(nullptr);
    const pid_t id = fork();
    if (id == 0) {
        const int output = open("output", O_WRONLY | O_CREAT | O_TRUNC, 0644);
        dup2(output, STDOUT_FILENO);
        dup2(output, STDERR_FILENO);
        setenv(kProbes, "1", 1);
        execv(program.c_str(), argv.data());
        _exit(127);
    }
    int status = 0;
    waitpid(id, &status, 0);
    return {status, std::string(AsText(host::ReadFile("output").value_or(Bytes{})))};
}

std::string Report() { return std::string(AsText(host::ReadFile("report.xml").value_or(Bytes{}))); }

} // namespace

TEST(WholeRun, RunsEveryGameAndReportsEveryEnding) {
    const ScratchTree tree;
    const Ending run = RunThisProgram(
        {"--gtest_filter=Lockstep.RunsOneTick*:FrameLoop.*:RunnerProbe.*", "--gtest_output=xml:report.xml"});
    ASSERT_TRUE(WIFEXITED(run.Status)) << run.Output;
    EXPECT_EQ(WEXITSTATUS(run.Status), 1);
    EXPECT_THAT(run.Output, HasSubstr("[  PASSED  ] 3 tests."));
    EXPECT_THAT(run.Output, HasSubstr("[  FAILED  ] RunnerProbe.Fails: failed\n"));
    EXPECT_THAT(run.Output, HasSubstr("[  FAILED  ] RunnerProbe.Crashes: crashed with signal 11"));

    const std::string report = Report();
    EXPECT_THAT(report, HasSubstr("<testsuites tests=\"5\" failures=\"2\""));
    for (const char* name : {"RunsOneTickForEachPermitAndCatchesUpWithABacklog",
                             "TheLevelIsLostFourSecondsAfterTheHerosDeath", "Passes", "Fails", "Crashes"}) {
        EXPECT_THAT(report, HasSubstr(std::string("<testcase name=\"") + name + "\"")) << name;
    }
    EXPECT_THAT(report, HasSubstr("<failure message=\"crashed with signal 11"));
}

TEST(WholeRun, RepeatsEachTestInAProcessOfItsOwn) {
    const ScratchTree tree;
    const Ending run = RunThisProgram({"--gtest_filter=RunnerProbe.Passes", "--gtest_repeat=3"});
    EXPECT_TRUE(WIFEXITED(run.Status) && WEXITSTATUS(run.Status) == 0) << run.Output;
    EXPECT_THAT(run.Output, HasSubstr("(iteration 3)"));
    EXPECT_THAT(run.Output, testing::Not(HasSubstr("(iteration 4)")));
}

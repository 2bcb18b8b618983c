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

// Set only in the child, so an ordinary run does not contain the probes, two of which are meant to
// fail.
constexpr const char* kProbes = "VARNOK_RUNNER_PROBES";

enum class ProbeEnd { Passes, Fails, Crashes };

// Tests that end in each way, present only in the runs that the tests below start.
struct Probe : testing::Test {
    explicit Probe(ProbeEnd end) : End(end) {}
    void TestBody() override {
        // Made before the crash, so the tree is left behind without its destructor having run; the
        // run as a whole still has to remove it.
        const ScratchTree tree;
        static int runs = 0;
        // The counter lasts as long as the process, so a second run in the same one would find 1
        // and fail.
        EXPECT_EQ(++runs, 1) << "run twice in one process";
        if (End == ProbeEnd::Fails) ADD_FAILURE() << "as it should";
        if (End == ProbeEnd::Crashes) {
            // With the default action back, no handler can catch the signal, and the process
            // really dies of it.
            std::signal(SIGSEGV, SIG_DFL);
            std::raise(SIGSEGV);
        }
    }
    ProbeEnd End;
};

// Runs while the program's globals are initialised, as tests must be registered before the run
// starts.
[[maybe_unused]] const bool kRegistered = std::getenv(kProbes) && [] {
    const std::pair<const char*, ProbeEnd> probes[] = {
        {"Passes", ProbeEnd::Passes}, {"Fails", ProbeEnd::Fails}, {"Crashes", ProbeEnd::Crashes}};
    for (const auto& [name, end] : probes) {
        testing::RegisterTest("RunnerProbe", name, nullptr, nullptr, __FILE__, __LINE__,
                              [end]() -> testing::Test* { return new Probe(end); });
    }
    return true;
}();

struct Ending {
    int Status;
    std::string Output;
};

// This program with those arguments, its output in the working directory and its temporary folder there.
Ending RunThisProgram(std::vector<std::string> arguments) {
    std::filesystem::create_directory("temporary");
    // Made absolute, so that the folder stays the same if the child changes its working directory.
    const std::string temporary = std::filesystem::absolute("temporary");
    const std::string program = std::filesystem::read_symlink("/proc/self/exe");
    arguments.insert(arguments.begin(), program);
    std::vector<char*> argv;
    // These pointers go into the strings themselves, so the vector must not change until execv has
    // read them. The null that follows ends the list.
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    std::fflush(nullptr);
    const pid_t id = fork();
    if (id == 0) {
        const int output = open("output", O_WRONLY | O_CREAT | O_TRUNC, 0644);
        // Both streams share one file, so a message is found whichever of them it went to.
        dup2(output, STDOUT_FILENO);
        dup2(output, STDERR_FILENO);
        setenv(kProbes, "1", 1);
        setenv("TMPDIR", temporary.c_str(), 1);
        execv(program.c_str(), argv.data());
        // Reached only if execv fails. Unlike exit, it runs none of the parent's exit handlers in
        // the copy and flushes none of its buffers; 127 is the shell's code for a command not
        // found.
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
    // The filter picks five tests: two of the game and three probes. Three pass and two fail, so
    // the exit code is 1.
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
    EXPECT_TRUE(std::filesystem::is_empty("temporary")) << "not even the tree of the test that crashed";
}

TEST(WholeRun, RepeatsEachTestInAProcessOfItsOwn) {
    const ScratchTree tree;
    const Ending run = RunThisProgram({"--gtest_filter=RunnerProbe.Passes", "--gtest_repeat=3"});
    // The status has to be a normal exit first; WEXITSTATUS means nothing for a process ended by a
    // signal.
    EXPECT_TRUE(WIFEXITED(run.Status) && WEXITSTATUS(run.Status) == 0) << run.Output;
    EXPECT_THAT(run.Output, HasSubstr("(iteration 3)"));
    EXPECT_THAT(run.Output, testing::Not(HasSubstr("(iteration 4)")));
}

// The real program, started where it cannot work.
#include "base/text.h"
#include "host/clock.h"
#include "host/files.h"
#include "host/pipes.h"
#include "support/scratch_tree.h"

#include <gmock/gmock.h>

#include <csignal>
#include <filesystem>
#include <functional>

#include <linux/capability.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;
using testing::AllOf;
using testing::HasSubstr;

namespace {

constexpr const char* kLoaded = "Start Pre Briefing";

// Starts a new game in the working directory, after `prepare` has run in its process. One that gets as far as the
// briefing is closed there. Returns all that it has printed, followed by "exit" and its exit code.
std::string StartGame(const std::function<void()>& prepare = [] {}) {
    host::Pipe pipe = host::OpenPipe(0).value();
    const int game = fork();
    if (game == 0) {
        // Kills the game if the test dies first; the setting outlives execl.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        for (const int stream : {STDOUT_FILENO, STDERR_FILENO}) dup2(pipe.WriteEnd, stream);
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        // Runs after the defaults above, so it can replace them, and in the child, so the limits
        // it sets and the privileges it gives up do not touch the test.
        prepare();
        execl((BuildFolder() + "/bin/game").c_str(), "game", "4711", "2", nullptr);
        // Reached if execl fails. _exit leaves without running the exit handlers or flushing the
        // output buffers copied from the test.
        _exit(127);
    }
    // With the test's own write end open the pipe would not come to its end when the game exits,
    // and the loop below waits for that.
    host::ClosePipeEnd(pipe.WriteEnd);

    Bytes output;
    bool closing = false;
    for (const double deadline = host::Now() + 120; host::ReadPipe(pipe.ReadEnd, output, SIZE_MAX);) {
        if (!closing && AsText(output).find(kLoaded) != std::string::npos) closing = kill(game, SIGTERM) == 0;
        // After 120 seconds the game is killed. It then has no exit code, so the result ends in
        // exit -1 and matches neither of the two expectations below.
        if (host::Now() > deadline) kill(game, SIGKILL);
        host::WaitForPipe(pipe.ReadEnd, 1);
    }
    host::ClosePipeEnd(pipe.ReadEnd);
    int status = 0;
    waitpid(game, &status, 0);
    return std::string(AsText(output)) + Format("exit %d", WIFEXITED(status) ? WEXITSTATUS(status) : -1);
}

auto FailsWith(const std::string& text) { return AllOf(HasSubstr(text), testing::EndsWith("exit 1")); }
auto RunsOn() { return AllOf(HasSubstr(kLoaded), testing::EndsWith("exit 0")); }

void SetTreeWritable(bool writable) {
    const auto change = writable ? fs::perm_options::add : fs::perm_options::remove;
    fs::permissions(".", fs::perms::owner_write, change);
    for (const auto& entry : fs::recursive_directory_iterator("."))
        fs::permissions(entry, fs::perms::owner_write, change);
}

// Root then has to keep to permissions like anybody else, for whom the call does nothing.
void GiveUpRootsPrivilege() { prctl(PR_CAPBSET_DROP, CAP_DAC_OVERRIDE); }

TEST(BadStart, WithoutATree) {
    const ScratchTree empty;
    EXPECT_THAT(StartGame(), FailsWith("Varnok: Can't find Dialogue.dat"));
}

TEST(BadStart, WithoutADisplay) {
    const ScratchTree empty;
    const auto hideDisplays = [&] {
        for (const char* name : {"SDL_VIDEODRIVER", "DISPLAY", "WAYLAND_DISPLAY"}) unsetenv(name);
        setenv("XDG_RUNTIME_DIR", empty.Path().c_str(), 1);
    };
    EXPECT_THAT(StartGame(hideDisplays), FailsWith("display"));
    EXPECT_THAT(StartGame([] { setenv("SDL_VIDEODRIVER", "dummy", 1); }), FailsWith("Cannot open a window"));
}

TEST(BadStart, WithAFileMissing) {
    const std::pair<const char*, const char*> cases[] = {
        {"objects.dat", "Could not open objects.dat"}, {"LEVEL1", "LoadWorld(LEVEL1\\data1.bin)"},
        {"ANM", "Animation file not found"},           {"aiinfo.dat", "data3.bin not found"},
        {"WpnInfo.dat", "can't open data4.bin"},
    };
    const ScratchTree tree;
    tree.CopySampleTree();
    for (const auto& [name, message] : cases) {
        // Cleared before each case, so that a start has to do without what an earlier one may have
        // left under these names.
        for (const char* copy : {"data3.bin", "data4.bin"}) fs::remove(copy);
        fs::rename(name, "aside");
        EXPECT_THAT(StartGame(), FailsWith(std::string("Varnok: ") + message));
        fs::rename("aside", name);
    }

    for (const char* dispensable : {"menuinfo.dat", "SOUNDS", "music", "cutscn", "MENU", "24bits/textures.dat",
                                    "LEVEL1/World.DAT", "LEVEL1/brief.dat", "LEVEL1/MAPMTX.DAT"}) {
        // A count of 0 would mean that nothing was there to remove, as with a misspelt name, and
        // the start below would prove nothing about it.
        ASSERT_GT(fs::remove_all(dispensable), 0u);
    }
    EXPECT_THAT(StartGame(), RunsOn());
}

TEST(BadStart, InATreeThatCannotBeWritten) {
    const ScratchTree tree;
    tree.CopySampleTree();
    SetTreeWritable(false);
    EXPECT_THAT(StartGame(GiveUpRootsPrivilege), FailsWith("Permission denied"));
    // In a folder without the write bit nothing can be deleted, so the bit is given back before
    // the tree goes out of scope.
    SetTreeWritable(true);
}

TEST(BadStart, OnAFullDiskAndThenWithRoomAgain) {
    const ScratchTree tree;
    tree.CopySampleTree();
    for (const rlim_t room : {0, 1 << 10, 1 << 16}) {
        const auto fillDisk = [&] {
            const rlimit limit{room, room};
            // By default this signal ends a process that writes past the limit. Ignored, also
            // across execl, it lets the write fail with an error that the game can report.
            std::signal(SIGXFSZ, SIG_IGN);
            setrlimit(RLIMIT_FSIZE, &limit);
        };
        EXPECT_THAT(StartGame(fillDisk), FailsWith("Cannot write")) << room;
    }
    EXPECT_THAT(StartGame(), RunsOn());
}

} // namespace

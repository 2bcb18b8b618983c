// Every way out of the program, each in a process of its own.
#include "base/fatal.h"
#include "host/clock.h"
#include "host/direct_input.h"
#include "platform/shell/crash_report.h"
#include "platform/shell/main_window.h"
#include "platform/shell/shutdown.h"
#include "platform/shell/win_main.h"
#include "support/shell.h"

#include <gmock/gmock.h>

#include <csignal>
#include <sys/mman.h>
#include <thread>

namespace {

using testing::AllOf;
using testing::ContainsRegex;
using testing::ExitedWithCode;
using testing::HasSubstr;
using testing::Not;

// A death test sees standard error only.
void MergeOutput() { dup2(STDERR_FILENO, STDOUT_FILENO); }

// Joins standard output to standard error, the one stream a death test matches, before anything is
// printed. Without buffering, lines from both keep their order and none is lost when the process
// ends abruptly.
void StartShell() {
    MergeOutput();
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    InstallExitHandlers();
    OpenOffscreenShell();
}

// Gives a pending exit up to about ten seconds to be handled. If none comes the function returns,
// and a death test whose statement returns has failed.
void PumpForAWhile() {
    for (int i = 0; i < 1000; ++i, host::Sleep(0.01)) PumpMessages();
}

TEST(ShutdownDeathTest, AFatalErrorReleasesEverythingAndThenShowsItsText) {
    // The pattern fixes the order: the error line first, then the output of the teardown, and the
    // text for the player last.
    EXPECT_EXIT((StartShell(), FatalError("no %s", "luck")), ExitedWithCode(1),
                ContainsRegex("Error:no luck\nPMax=0 .*Before FreeAllChunkMemory.*wavline=.*Varnok: no luck\n"));
}

TEST(ShutdownDeathTest, AFatalErrorOnTheWayOutDoesNotReplaceTheFirst) {
    const auto failTwice = [] {
        StartShell();
        // Messages handled during the teardown now raise a second fatal error while the first is
        // still being dealt with.
        host::RegisterWindowProcedure([](const host::Message&) { FatalError("second"); });
        FatalError("first");
    };
    EXPECT_EXIT(failTwice(), ExitedWithCode(1), AllOf(HasSubstr("Varnok: first"), Not(HasSubstr("second"))));
}

TEST(ShutdownDeathTest, AnotherThreadsFatalErrorIsHandledByTheMainThread) {
    const auto failElsewhere = [] {
        StartShell();
        // The worker's error ends only the worker: the join returns and "still here" is printed.
        // The error line appears once the main thread pumps messages.
        std::thread([] { RunWorker([] { FatalError("far away"); }); }).join();
        std::puts("still here");
        PumpForAWhile();
    };
    EXPECT_EXIT(failElsewhere(), ExitedWithCode(1), ContainsRegex("still here\nError:far away\n.*Varnok: far away"));
}

TEST(ShutdownDeathTest, ASignalEndsTheProgramInOrder) {
    for (const int number : {SIGINT, SIGTERM}) {
        // raise returns here, so the handler only notes the request and the pumping carries it
        // out, with exit code 0 rather than 1.
        EXPECT_EXIT((StartShell(), raise(number), PumpForAWhile()), ExitedWithCode(0), "Before FreeAllChunkMemory");
    }
}

TEST(ShutdownDeathTest, WithoutAWindowOrAKeyboardTheProgramFails) {
    // Environment changes are made inside the child process, so they do not reach the other cases.
    const auto runWith = [](const char* driver) {
        MergeOutput();
        setenv("SDL_VIDEODRIVER", driver, 1);
        std::exit(WinMain(""));
    };
    EXPECT_EXIT(runWith("none such"), ExitedWithCode(1), "Cannot reach the display");
    const auto runWithoutDisplay = [] {
        MergeOutput();
        for (const char* name : {"SDL_VIDEODRIVER", "DISPLAY", "WAYLAND_DISPLAY"}) unsetenv(name);
        std::exit(WinMain(""));
    };
    // The advice must suit the player: it names DISPLAY, but neither the runtime directory nor the
    // offscreen driver.
    EXPECT_EXIT(runWithoutDisplay(), ExitedWithCode(1),
                AllOf(HasSubstr("Start the game from a desktop, or set DISPLAY"), Not(HasSubstr("XDG_RUNTIME_DIR")),
                      Not(HasSubstr("offscreen"))));
    const auto runWithAbsentDisplay = [] {
        MergeOutput();
        for (const char* name : {"SDL_VIDEODRIVER", "WAYLAND_DISPLAY"}) unsetenv(name);
        setenv("DISPLAY", ":4093", 1); // no server has this number
        std::exit(WinMain(""));
    };
    EXPECT_EXIT(runWithAbsentDisplay(), ExitedWithCode(1),
                AllOf(HasSubstr("The display :4093 cannot be opened"), Not(HasSubstr("XDG_RUNTIME_DIR"))));
    // From here on the display works and the input hardware is missing, so the start fails one
    // step later.
    host::InputHardware.Available = false;
    EXPECT_EXIT(runWith("offscreen"), ExitedWithCode(1), HasSubstr("Error:InitInput() failed"));
}

// The page allows no access, so the write faults; volatile keeps the compiler from dropping it.
void TouchForbiddenPage() {
    *static_cast<volatile int*>(mmap(nullptr, 1, PROT_NONE, MAP_PRIVATE | MAP_ANON, -1, 0)) = 1;
}

// Called with 0, it moves away from its end condition, and the nested calls use up the stack long
// before depth could overflow.
int Recurse(int depth) { return depth < 0 ? 0 : Recurse(depth + 1) + 1; }

TEST(ShutdownDeathTest, AFaultPrintsTheCrashReportAndReleasesEverything) {
    // Differs from the 0 of a run without a fault and the 1 of a fatal error, so this exit code
    // proves that the guard caught something.
    constexpr int kReported = 42;
    const auto crash = [](void (*fault)()) {
        MergeOutput();
        const bool finished = host::RunGuarded(
            fault, [](const host::Exception& exception) { ReportException(exception, "main thread"); });
        // _Exit does not flush the streams, so the report would be lost without this.
        std::fflush(stdout);
        std::_Exit(finished ? 0 : kReported);
    };
    const auto kReport = ContainsRegex("An exception occured in the \"main thread\", at adress [0-9a-f]+\n.*esp->.*"
                                       "Callstack:\n.*Before FreeAllChunkMemory");
    // The code is 0xC0000005 read as a signed number. Two BasePtr entries show that the stack walk
    // got past its first frame.
    EXPECT_EXIT(crash(TouchForbiddenPage), ExitedWithCode(kReported),
                AllOf(kReport, HasSubstr("Errorcode: -1073741819 EXCEPTION_ACCESS_VIOLATION\n"),
                      ContainsRegex("ebp->.*pushed.ebp.*pushed.return ptr.*BasePtr=.*BasePtr=")));
    EXPECT_EXIT(crash([] { Recurse(0); }), ExitedWithCode(kReported), AllOf(kReport, HasSubstr("STACK_OVERFLOW")));
    // An abort is reported too, but has no error code to print.
    EXPECT_EXIT(crash(std::abort), ExitedWithCode(kReported), AllOf(kReport, Not(HasSubstr("Errorcode"))));
}

} // namespace

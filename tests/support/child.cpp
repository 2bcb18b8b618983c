/*
 * Forks a process that runs the given work and sends zero-ended texts back through a pipe. The
 * parent gathers the bytes in Incoming and hands them out one text at a time, while a signal
 * carries the request to finish the other way.
 */
#include "support/child.h"

#include "host/clock.h"
#include "host/pipes.h"

#include <atomic>
#include <csignal>
#include <filesystem>

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

static int ReportPipe = -1;
static std::atomic<bool> Finishing;

namespace fs = std::filesystem;

Child::Child(const std::function<void()>& work) : Folder(fs::temp_directory_path() / "varnok-child-XXXXXX") {
    // mkdtemp fills in the X's within Folder itself, so both processes know the final name after
    // the fork.
    if (!mkdtemp(Folder.data())) throw std::runtime_error("Could not make " + Folder);
    host::Pipe pipe = host::OpenPipe(1 << 20).value();
    for (const int end : {pipe.ReadEnd, pipe.WriteEnd}) fcntl(end, F_SETFD, FD_CLOEXEC);
    // Set before the fork and inherited, so a request sent at once cannot meet the default action,
    // which would end the child.
    std::signal(SIGUSR1, [](int) { Finishing = true; });
    // Text still buffered here would be copied by the fork and could be printed twice.
    std::fflush(nullptr);
    Id = fork();
    if (Id != 0) {
        host::ClosePipeEnd(pipe.WriteEnd);
        Pipe = pipe.ReadEnd;
        return;
    }
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    setenv("TMPDIR", Folder.c_str(), 1);
    ReportPipe = pipe.WriteEnd;
    try {
        work();
    } catch (const std::exception& error) {
        Report(std::string("error: ") + error.what());
    }
    // Skips the exit handlers and static destructors that the child has copied from the test.
    _exit(0);
}

// A zero byte ends each text.
void Child::Report(const std::string& text) { host::WritePipe(ReportPipe, AsBytes({text.c_str(), text.size() + 1})); }

bool Child::ShouldFinish() { return Finishing; }

std::optional<std::string> Child::NextReport(double seconds) {
    for (const double deadline = host::Now() + seconds;;) {
        // Searched before Ended is looked at, so texts that came with the end of the pipe are
        // still handed out, one for each call.
        const std::string_view text = AsText(Incoming);
        if (const size_t end = text.find('\0'); end != text.npos) {
            const std::string report(text.substr(0, end));
            Incoming.erase(Incoming.begin(), Incoming.begin() + static_cast<std::ptrdiff_t>(end) + 1);
            return report;
        }
        if (Ended) return std::nullopt;
        const size_t had = Incoming.size();
        host::WaitForPipe(Pipe, deadline - host::Now());
        Ended = !host::ReadPipe(Pipe, Incoming, 1 << 16);
        if (Incoming.size() == had && host::Now() >= deadline) return std::nullopt;
    }
}

void Child::AskToFinish() const {
    if (Id > 0) kill(Id, SIGUSR1);
}

void Child::Kill() {
    if (Id > 0) {
        kill(Id, SIGKILL);
        // Once the child is reaped it can write nothing more into the folder that is removed
        // below.
        waitpid(Id, nullptr, 0);
    }
    Id = 0;
    Ended = true;
    host::ClosePipeEnd(Pipe);
    if (!Folder.empty()) {
        std::error_code ignored;
        fs::remove_all(Folder, ignored);
        Folder.clear();
    }
}

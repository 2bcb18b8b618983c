/*
 * Tries fuzz inputs in a forked child and tells a fault from a proper refusal. The parent writes
 * the input to the format's file and sends the format's number down one pipe; the child reads that
 * file and sends back an Outcome on the other. A child that crashes, hangs or grows too much exits
 * without an answer, so the parent meets the end of the pipe and returns the report file instead.
 * One child serves input after input, and the state it gathers carries over until it calls itself
 * spent.
 */
#include "fuzz/trial.h"

#include "base/fatal.h"
#include "fuzz/formats.h"
#include "fuzz/stages.h"
#include "host/files.h"
#include "support/fatal.h"

#include <csignal>
#include <cstdio>

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr int kMostProcessorSeconds = 20;
constexpr int kMostSeconds = 120;
constexpr long kMostGrowth = 256 << 10; // kilobytes
constexpr int kPipeSize = 4096;
constexpr const char* kReportFile = "report.txt";

// Takes a file of the tree away for as long as it lives. Whatever is written in its place meanwhile is dropped.
class SetAside {
public:
    explicit SetAside(const char* file) : Path(host::ResolvePath(file).value()), Aside(Path + ".aside") {
        std::rename(Path.c_str(), Aside.c_str());
    }
    ~SetAside() {
        // If there was no file to set aside, both renames fail quietly, and this removal is what
        // takes the written sample away again.
        std::remove(Path.c_str());
        std::rename(Aside.c_str(), Path.c_str());
    }
    const std::string Path, Aside;
};

// Aborting has the sanitizer show where.
void LimitTime() {
    for (const int signal : {SIGPROF, SIGALRM}) {
        std::signal(signal, [](int) {
            for (const int other : {SIGPROF, SIGALRM}) std::signal(other, SIG_IGN);
            std::fputs("It hangs.\n", stderr);
            std::abort();
        });
    }
    const itimerval limit{.it_value{.tv_sec = kMostProcessorSeconds}};
    setitimer(ITIMER_PROF, &limit, nullptr);
    alarm(kMostSeconds);
}

// The peak never falls, so an input is charged only for growth past what the earlier ones reached.
long PeakMemory() {
    rusage usage;
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// False when it is refused.
bool Try(const InputFormat& format) {
    const long before = PeakMemory();
    LimitTime();
    const std::string error = FatalText(format.Read);
    // The wait for the next request would run down this clock, though not the one of processor
    // time.
    alarm(0);
    if (!error.empty()) std::fprintf(stderr, "%s\n", error.c_str());
    if (PeakMemory() - before < kMostGrowth) return error.empty();
    std::fprintf(stderr, "It took %ld MB.\n", (PeakMemory() - before) >> 10);
    _exit(EXIT_FAILURE);
}

template <typename Value>
std::optional<Value> Await(int pipe) {
    Value value;
    return TEMP_FAILURE_RETRY(read(pipe, &value, sizeof value)) == sizeof value ? std::optional(value) : std::nullopt;
}

void Send(int pipe, const auto& value) {
    host::WritePipe(pipe, {reinterpret_cast<const uint8_t*>(&value), sizeof value});
}

// A request is a format's number.
[[noreturn]] void Serve(const Reader& reader, int requests, int answers, void (*epilogue)()) noexcept {
    setpgid(0, 0);
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    fcntl(answers, F_SETFD, FD_CLOEXEC);
    dup2(open("/dev/null", O_WRONLY), STDOUT_FILENO);
    dup2(open(kReportFile, O_WRONLY | O_CREAT | O_TRUNC, 0644), STDERR_FILENO);
    for (int served = 1; const std::optional<uint8_t> number = Await<uint8_t>(requests); ++served) {
        const bool taken = Try(reader.Formats[*number]);
        // The answer follows the epilogue, so a crash in there also counts against this input.
        epilogue();
        Send(answers, Outcome{.Refused = !taken, .Spent = served == reader.InputsPerProcess || !CanPlayOn()});
    }
    _exit(EXIT_SUCCESS);
}

} // namespace

Trial::Trial(const Reader& reader, void (*epilogue)())
    : Tried(reader), Requests(host::OpenPipe(kPipeSize).value()), Answers(host::OpenPipe(kPipeSize).value()) {
    prctl(PR_SET_CHILD_SUBREAPER, 1); // for the fork's stand-in lobby
    // Text still buffered at the fork would be written by both processes.
    std::fflush(nullptr);
    Id = _Fork(); // the sanitizer's preparations for a fork are slow, and only needed with threads
    if (Id < 0) FatalError("No process could be started");
    if (Id == 0) Serve(reader, Requests.ReadEnd, Answers.WriteEnd, epilogue);
    setpgid(Id, Id);
    host::ClosePipeEnd(Requests.ReadEnd);
    // The parent must give up its copy of this end, or a dead child would bring no end of file and
    // Await would block for good.
    host::ClosePipeEnd(Answers.WriteEnd);
}

Trial::~Trial() {
    kill(-Id, SIGKILL);
    while (TEMP_FAILURE_RETRY(waitpid(-Id, nullptr, 0)) > 0) continue;
    host::ClosePipeEnd(Requests.WriteEnd);
    host::ClosePipeEnd(Answers.ReadEnd);
}

std::optional<std::string> Trial::FindFault(ByteSpan input) {
    // With three formats a first byte of 7 picks number 1, since 7 % 3 is 1. The input must not be
    // empty.
    const auto number = static_cast<uint8_t>(input.front() % Tried.Formats.size());
    const InputFormat& format = Tried.Formats[number];
    const SetAside sample(format.File), text(format.Text ? format.Text : "no text");
    PutFile(sample.Path, input.subspan(1));

    Send(Requests.WriteEnd, number);
    const std::optional<Outcome> answer = Await<Outcome>(Answers.ReadEnd);
    Last = answer.value_or(Outcome{.Spent = true});
    return answer ? std::nullopt : std::optional(Report());
}

std::string Trial::Report() const { return std::string(AsText(FileBytes(kReportFile))); }

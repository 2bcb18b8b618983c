// The fuzzer. It keeps the smallest input and the report for each place at which it finds a fault, and goes on.
#include "base/text.h"
#include "fuzz/trial.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>

#include <sanitizer/common_interface_defs.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

extern "C" {
int LLVMFuzzerRunDriver(int* count, char*** arguments, int (*test)(const uint8_t*, size_t));
// The linker's bounds of the coverage counters.
extern uint8_t __start___sancov_cntrs[], __stop___sancov_cntrs[];

// A small heap is quick to fork.
const char* __asan_default_options() {
    return "handle_abort=1:detect_leaks=0:max_allocation_size_mb=256:quarantine_size_mb=2:malloc_context_size=6:"
           "detect_stack_use_after_return=0:allocator_release_to_os_interval_ms=-1";
}
}

namespace {

const Reader* Chosen;
fs::path Folder;

void Write(const fs::path& path, std::string_view bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

// The innermost line of the game's own code, beyond its basic types.
std::string PlaceOf(const std::string& report) {
    static const std::regex frame(R"(#\d+ .*src/(?!base/)[a-z3_/]*/(\w+)\.cpp:(\d+))");
    std::smatch match;
    const std::string kind = report.find("It hangs") == report.npos ? "" : "hang-";
    return kind + (std::regex_search(report, match, frame) ? match.format("$1-$2") : "elsewhere");
}

void Keep(const char* kind, ByteSpan input, const std::string& report) {
    const fs::path file = Folder / kind / PlaceOf(report);
    std::fprintf(stderr, "KEPT %s\n", file.c_str());
    if (fs::exists(file) && fs::file_size(file) <= input.size()) return;
    Write(file, AsText(input));
    Write(file.string() + ".txt", report);
}

// The counters come back from the trial's process through shared memory.
const std::span<uint8_t> kCounters(__start___sancov_cntrs, __stop___sancov_cntrs);
void* const kShared = mmap(nullptr, kCounters.size(), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);

void HandOverCounters() {
    std::memcpy(kShared, kCounters.data(), kCounters.size());
    std::memset(kCounters.data(), 0, kCounters.size());
}

// The game never goes on after a fatal error, as a trial does. So a fault counts only when a new process shows it.
int TestInput(const uint8_t* data, size_t size) {
    constexpr int kNotForCorpus = -1;
    constexpr size_t kLargeInput = 3000;
    static std::optional<Trial> trial;
    if (size == 0) return kNotForCorpus;
    __sanitizer_set_death_callback(nullptr);
    const bool fresh = !trial || trial->IsSpent();
    if (fresh) trial.emplace(*Chosen, HandOverCounters);

    if (const auto fault = trial->FindFault({data, size})) {
        Keep(fresh ? "faults" : "suspects", {data, size}, *fault);
        return fresh ? kNotForCorpus : TestInput(data, size);
    }
    // Hardly any mutation of a large input that has been refused would get further.
    if (trial->HasRefused() && size > kLargeInput) return kNotForCorpus;
    std::memcpy(kCounters.data(), kShared, kCounters.size());
    return 0;
}

void WriteSeeds() {
    for (int number = 0; const Bytes& seed : MakeSeeds(*Chosen))
        Write(Folder / "corpus" / Format("seed%d", number++), AsText(seed));
}

// The exit code of the process, or 128 and the signal that ended it.
int AwaitProcess(pid_t id) {
    int status = 0;
    while (waitpid(id, &status, 0) < 0) {
        if (errno != EINTR) return EXIT_FAILURE;
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// A process can hold one stage only, so the seeds are made in another.
bool WriteSeedsOnce() {
    const fs::path corpus = Folder / "corpus";
    if (fs::exists(corpus) && !fs::is_empty(corpus)) return true;
    std::fflush(nullptr);
    const pid_t seeder = fork();
    if (seeder == 0) {
        Chosen->SeedStage(WriteSeeds);
        std::exit(EXIT_SUCCESS);
    }
    return seeder > 0 && AwaitProcess(seeder) == EXIT_SUCCESS;
}

void Fuzz(std::vector<std::string> options) {
    // A trial has limits of its own, and leaves its signals to the sanitizer. What libFuzzer finds by itself goes
    // with the trials' faults.
    const fs::path faults = Folder / "faults";
    fs::create_directories(faults);
    options.insert(options.begin(),
                   {"fuzz", "-timeout=0", "-rss_limit_mb=0", "-handle_segv=0", "-handle_bus=0", "-handle_abrt=0",
                    "-handle_ill=0", "-handle_fpe=0", "-print_funcs=0", "-print_final_stats=1", "-len_control=0",
                    "-mutate_depth=2", "-artifact_prefix=" + faults.string() + "/", Folder / "corpus"});
    std::vector<char*> pointers;
    for (std::string& option : options) pointers.push_back(option.data());
    int count = static_cast<int>(pointers.size());
    char** arguments = pointers.data();
    // The window has taken these, to close in order.
    for (const int signal : {SIGINT, SIGTERM}) std::signal(signal, SIG_DFL);
    LLVMFuzzerRunDriver(&count, &arguments, TestInput);
}

// True when none of the inputs shows a fault.
bool Retry(std::span<const std::string> files) {
    bool sound = true;
    for (const std::string& file : files) {
        std::ifstream stream(Folder / file, std::ios::binary);
        const Bytes input(std::istreambuf_iterator<char>(stream), {});
        // An input names its format by its first byte, so an empty one is no input.
        if (input.empty()) {
            std::fprintf(stderr, "%s: %s\n", (Folder / file).c_str(), stream ? "is empty" : "cannot be read");
            sound = false;
            continue;
        }
        Trial trial(*Chosen);
        const bool fault = trial.FindFault(input).has_value();
        std::fprintf(stderr, "%s: %s %s\n", file.c_str(), fault ? "FAULT" : "sound.", trial.Report().c_str());
        sound = sound && !fault;
    }
    return sound;
}

pid_t Worker;

// libFuzzer ends the process without any clean-up, at the end and on a timeout or an interrupt alike. So the work is
// done in a child whose temporary files lie in a folder of their own, which is removed once the child has ended.
int InFolderOfItsOwn(const std::function<int()>& work) {
    const fs::path parent = fs::temp_directory_path();
    std::string folder = parent / "varnok-fuzz-XXXXXX";
    if (!mkdtemp(folder.data())) return EXIT_FAILURE;
    setenv("TMPDIR", folder.c_str(), 1);
    std::fflush(nullptr);
    Worker = fork();
    if (Worker == 0) std::exit(work());
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        std::signal(signal, [](int signal) { kill(Worker, signal); });
    }
    const int code = Worker > 0 ? AwaitProcess(Worker) : EXIT_FAILURE;
    std::error_code ignored;
    fs::remove_all(folder, ignored);
    return code;
}

int Usage() {
    std::fputs("usage: fuzz READER FOLDER seed | run [LIBFUZZER OPTION...] | retry FILE...\nreaders:", stderr);
    for (const Reader& reader : kReaders) std::fprintf(stderr, " %s", reader.Name);
    std::fputs("\n", stderr);
    return EXIT_FAILURE;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 4) return Usage();
    const auto reader = std::ranges::find(kReaders, std::string_view(argv[1]), &Reader::Name);
    if (reader == kReaders.end()) return Usage();
    Chosen = &*reader;
    Folder = fs::absolute(argv[2]);
    const std::string_view command = argv[3];
    const std::vector<std::string> rest(argv + 4, argv + argc);
    if (!std::freopen("/dev/null", "w", stdout)) return EXIT_FAILURE;

    if (command != "seed" && command != "run" && command != "retry") return Usage();
    return InFolderOfItsOwn([&] {
        bool sound = true;
        if (command == "seed") {
            reader->SeedStage(WriteSeeds);
        } else if (command == "run") {
            // A plain run starts from the seeds, which have every format.
            if (!WriteSeedsOnce()) return EXIT_FAILURE;
            reader->Stage([&] { Fuzz(rest); });
        } else {
            reader->Stage([&] { sound = Retry(rest); });
        }
        return sound ? EXIT_SUCCESS : EXIT_FAILURE;
    });
}

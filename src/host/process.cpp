/*
 * Maps a few fixed program names to files in one folder, and starts, watches, ends or becomes
 * those programs. StartProcess hands out a Process, which QueryProcess and FinishProcess then
 * update, so the exit code is known only to the object they were given. A name outside the table
 * starts nothing.
 */
#include "host/process.h"

#include "base/text.h"
#include "host/clock.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace host {
namespace {

struct Program {
    const char* Name;
    const char* File;
};

constexpr Program kPrograms[] = {{"game.exe", "game"}, {"lobby.exe", "lobby"}, {"Menudll.dll", "libmenu.so"}};

std::string& ProgramFolder() {
    // Read at the first call only; SetProgramFolder overwrites the result through the returned
    // reference.
    std::error_code ignored;
    static std::string folder = std::filesystem::read_symlink("/proc/self/exe", ignored).parent_path();
    return folder;
}

// Points into its two arguments.
std::vector<char*> ArgumentVector(const std::string& name, const std::vector<std::string>& arguments) {
    std::vector<char*> vector{const_cast<char*>(name.c_str())};
    for (const std::string& argument : arguments) vector.push_back(const_cast<char*>(argument.c_str()));
    vector.push_back(nullptr);
    return vector;
}

} // namespace

std::optional<std::string> ProgramPath(std::string_view name) {
    for (const Program& program : kPrograms) {
        if (EqualsNoCase(name, program.Name)) return ProgramFolder() + "/" + program.File;
    }
    return std::nullopt;
}

void SetProgramFolder(std::string folder) { ProgramFolder() = std::move(folder); }

std::optional<Process> StartProcess(std::string_view name, const std::vector<std::string>& arguments) {
    const std::optional<std::string> path = ProgramPath(name);
    if (!path) return std::nullopt;
    // A string_view need not end in a null, and the argument vector points into this copy, so it
    // has to outlive the call.
    const std::string first(name);
    pid_t id = 0;
    if (posix_spawn(&id, path->c_str(), nullptr, nullptr, ArgumentVector(first, arguments).data(), environ) != 0) {
        return std::nullopt;
    }
    return Process{.Id = id};
}

ProcessState QueryProcess(Process& process) {
    // waitpid reports an ended child only once, so the kept exit code answers every later call.
    if (process.ExitCode) return ProcessState::Ended;
    int status = 0;
    // With an Id of 0, waitpid would collect any child of the process group.
    const pid_t ended = process.Id > 0 ? waitpid(process.Id, &status, WNOHANG) : -1;
    if (ended < 0) return ProcessState::Unknown;
    if (ended == 0) return ProcessState::Running;
    // A program that returns 3 gives 3; one ended by SIGKILL, signal 9, gives -9.
    process.ExitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
    return ProcessState::Ended;
}

void FinishProcess(Process& process, double patienceSeconds) {
    constexpr double kNap = 0.002;
    const double deadline = Now() + patienceSeconds;
    while (QueryProcess(process) == ProcessState::Running) {
        // Repeated each round until waitpid has collected the child; up to then its id cannot pass
        // to another process.
        if (Now() >= deadline) kill(process.Id, SIGKILL);
        Sleep(kNap);
    }
}

// Process ids mean the same in every process.
std::optional<uint32_t> DuplicateOwnHandle(const Process& into) {
    return into.Id > 0 ? std::optional<uint32_t>(getpid()) : std::nullopt;
}

void ReplaceProcess(std::string_view name, const std::vector<std::string>& arguments) {
    const std::optional<std::string> path = ProgramPath(name);
    if (!path) return;
    const std::string first(name);
    // execv discards what stdio still holds in its buffers.
    std::fflush(nullptr);
    execv(path->c_str(), ArgumentVector(first, arguments).data());
}

void SetEnvironment(const char* name, const char* value) { setenv(name, value, 1); }

} // namespace host

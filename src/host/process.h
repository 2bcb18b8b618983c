// The product's own programs. "game.exe", "lobby.exe" and "Menudll.dll" mean the files game, lobby and libmenu.so
// beside the running executable, never anything in the data tree.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace host {

// None for any other name.
std::optional<std::string> ProgramPath(std::string_view name);
// Has them looked for in another folder.
void SetProgramFolder(std::string folder);

struct Process {
    int Id = 0; // 0 for none
    std::optional<int> ExitCode;
};

enum class ProcessState { Running, Ended, Unknown };

// The program gets its name as the first argument and then the given ones.
std::optional<Process> StartProcess(std::string_view name, const std::vector<std::string>& arguments);
ProcessState QueryProcess(Process& process);
// Gives the process some time to end by itself, and then ends it.
void FinishProcess(Process& process, double patienceSeconds);
// The handle by which that process knows this one.
std::optional<uint32_t> DuplicateOwnHandle(const Process& into);

// Runs the program in place of this one, with arguments as for StartProcess. Returns only when that fails.
void ReplaceProcess(std::string_view name, const std::vector<std::string>& arguments);

// Also for the processes that are started afterwards.
void SetEnvironment(const char* name, const char* value);

} // namespace host

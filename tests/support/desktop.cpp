/*
 * Runs the game on a private Xvfb display and works it from outside, as a user would. The
 * constructor starts the server, waits for its display number and only then starts the game, whose
 * output goes to a log file. Do and Press send input through xdotool; WaitForOutput and
 * WaitForExit poll the log and the process until a deadline.
 */
#include "support/desktop.h"

#include "base/fatal.h"
#include "base/text.h"
#include "host/clock.h"
#include "host/files.h"
#include "host/pipes.h"
#include "support/scratch_tree.h"

#include <csignal>
#include <filesystem>
#include <fstream>

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr const char* kOutputFile = "game.log";
constexpr double kNap = 0.02;

// The child does not outlive the test.
int Spawn(std::vector<std::string> words, const char* outputFile) {
    std::vector<char*> arguments;
    for (std::string& word : words) arguments.push_back(word.data());
    // execvp finds the end of the arguments by this null.
    arguments.push_back(nullptr);
    const int child = fork();
    if (child != 0) return child;

    prctl(PR_SET_PDEATHSIG, SIGKILL);
    const int output = open(outputFile, O_WRONLY | O_CREAT | O_TRUNC, 0644);
    dup2(output, STDOUT_FILENO);
    dup2(output, STDERR_FILENO);
    execvp(arguments[0], arguments.data());
    // Reached only when execvp has failed; without it the child would go on running the test's
    // code.
    _exit(EXIT_FAILURE);
}

void End(int process, int signal) {
    // To kill, an id of 0 means the caller's whole process group, so a process that was not
    // started or is already reaped must stop here.
    if (process <= 0) return;
    kill(process, signal);
    waitpid(process, nullptr, 0);
}

} // namespace

void SleepSeconds(double seconds) { host::Sleep(seconds); }

Desktop::Desktop(const std::vector<std::string>& gameArguments) {
    // The server picks a free display and writes its number when it is ready.
    host::Pipe ready = host::OpenPipe(0).value();
    Server = Spawn({"Xvfb", "-displayfd", std::to_string(ready.WriteEnd), "-screen", "0", "640x480x24", "-noreset"},
                   "/dev/null");
    // While this copy of the write end is open, the read below could not see the end of the pipe
    // if the server died.
    host::ClosePipeEnd(ready.WriteEnd);
    char digit = 0;
    // For "99" and a line feed, Display becomes ":99"; if the pipe ends with nothing written, it
    // stays ":".
    for (Display = ":"; read(ready.ReadEnd, &digit, 1) == 1 && digit != '\n';) Display += digit;
    host::ClosePipeEnd(ready.ReadEnd);
    if (Display == ":") FatalError("Xvfb did not start");

    // env replaces itself with the game and keeps the process id, so Game is the id of the game
    // itself.
    std::vector<std::string> words{"env", "DISPLAY=" + Display, "SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=dummy",
                                   BuildFolder() + "/bin/game"};
    words.insert(words.end(), gameArguments.begin(), gameArguments.end());
    host::RemoveFile(kOutputFile); // or an earlier game's lines could be taken for this one's
    Game = Spawn(words, kOutputFile);
}

Desktop::~Desktop() {
    End(Game, SIGKILL);
    // SIGTERM lets the server tidy up after itself, which SIGKILL would not.
    End(Server, SIGTERM);
}

void Desktop::Do(const std::string& words) const {
    if (std::system(("DISPLAY=" + Display + " xdotool " + words).c_str()) != 0) FatalError("xdotool %s", words.c_str());
}

void Desktop::Press(const std::string& key, double seconds) const {
    // xdotool runs the three commands in one call: "w" for 0.25 seconds gives "keydown w sleep
    // 0.250000 keyup w".
    Do(Format("keydown %s sleep %f keyup %s", key.c_str(), seconds, key.c_str()));
}

std::string Desktop::Output() const { return std::string(AsText(host::ReadFile(kOutputFile).value_or(Bytes{}))); }

bool Desktop::WaitForOutput(const std::string& text, double seconds) {
    for (const double deadline = host::Now() + seconds; host::Now() < deadline; host::Sleep(kNap)) {
        const size_t found = Output().find(text, OutputSeen);
        if (found == std::string::npos) continue;
        // The next search begins behind this match: a 5-letter text found at 100 sets it to 105. A
        // failed wait leaves it as it was.
        OutputSeen = found + text.size();
        return true;
    }
    return false;
}

std::vector<int> Desktop::Children() const {
    std::vector<int> children;
    for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
        std::string line;
        // An entry without a readable stat, or a process that has just gone, leaves the line empty
        // and is passed over.
        std::getline(std::ifstream(entry.path() / "stat"), line);
        // "id (name) state parent ..."
        int parent = 0;
        // The name may hold spaces and brackets, so the last bracket counts: "412 (a) b) S 398"
        // gives the parent 398.
        const size_t nameEnd = line.rfind(')');
        if (nameEnd != std::string::npos && std::sscanf(&line[nameEnd], ") %*c %d", &parent) == 1 && parent == Game) {
            children.push_back(ParseInt(line));
        }
    }
    return children;
}

std::optional<int> Desktop::WaitForExit(double seconds) {
    for (const double deadline = host::Now() + seconds; Game > 0 && host::Now() < deadline; host::Sleep(kNap)) {
        int status = 0;
        if (waitpid(Game, &status, WNOHANG) != Game) continue;
        // The process is reaped and its id may be used anew, so the destructor must not signal it.
        // Zero also ends the loop after a death by signal.
        Game = 0;
        if (WIFEXITED(status)) return WEXITSTATUS(status);
    }
    return std::nullopt;
}

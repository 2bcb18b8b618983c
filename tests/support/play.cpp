/*
 * Plays the game inside the test's own process, with the test writing to the pipe from which the
 * game takes its lobby messages. The constructor prepares the files, the shell and the clock, and
 * Start goes from the menu to the running mission. After that, Tick feeds one record and runs the
 * pending ticks directly, while Frame goes through PlayFrame. What the game sends gathers in Sent
 * until TakeSent splits it into messages.
 */
#include "support/play.h"

#include "base/fatal.h"
#include "game/flow/display.h"
#include "game/session/lobby_link.h"
#include "game/session/session.h"
#include "host/files.h"
#include "platform/render/render_funcs.h"
#include "platform/shell/shutdown.h"
#include "platform/shell/timer.h"
#include "support/shell.h"
#include "world/hierarchy.h"
#include "world/land_queries.h"

#include <atomic>
#include <cstdio>
#include <filesystem>

#include <fcntl.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

constexpr const char* kLogFile = "game.log";

// Sends standard output to the log for as long as it lives.
class Logged {
public:
    Logged() {
        // Terminal stays -1 here, which tells the destructor that there is nothing to put back.
        if (std::getenv("VARNOK_VERBOSE")) return;
        // Text printed earlier must leave the buffer while the descriptor still leads to the
        // terminal; the destructor flushes for the same reason before it switches back.
        std::fflush(stdout);
        Terminal = fcntl(STDOUT_FILENO, F_DUPFD_CLOEXEC, 0);
        // Appending keeps the lines of earlier Logged objects, since nearly every call on Play
        // makes a new one.
        const int log = open(kLogFile, O_WRONLY | O_CREAT | O_APPEND, 0644);
        dup2(log, STDOUT_FILENO);
        close(log);
    }
    ~Logged() {
        if (Terminal < 0) return;
        std::fflush(stdout);
        dup2(Terminal, STDOUT_FILENO);
        close(Terminal);
    }

private:
    int Terminal = -1;
};

// The test writes the lobby's messages itself. All the game needs besides is a process that stays alive.
void InstallStandInLobby(const std::string& tree) {
    const fs::path folder = fs::path(tree) / "programs";
    fs::create_directory(folder);
    fs::create_symlink(*host::ProgramPath("Menudll.dll"), folder / "libmenu.so");
    // exec gives tail the shell's process id, and --pid makes it end once the process that started
    // the script is gone.
    if (!host::WriteFile("programs\\lobby",
                         AsBytes("#!/bin/sh\nexec tail --pid=$PPID -f /dev/null >/dev/null 2>&1\n"))) {
        FatalError("Could not write the stand-in lobby");
    }
    fs::permissions(folder / "lobby", fs::perms::owner_all);
    host::SetProgramFolder(folder);
}

// The game's time in this process. Other threads of the game may read it. It starts a second in, as the game's own
// clock, which counts from the program's start, has always moved by the time a level is played.
std::atomic<int64_t> TicksRun = 0;
std::atomic<double> SecondsPassed = 1;

// After kTicksPerSecond ticks and a PassTime(2) it reads 1 + 1 + 2 = 4 seconds.
double TestTime() { return static_cast<double>(TicksRun) / kTicksPerSecond + SecondsPassed; }

TickInput ForHero(PlayerInput input) {
    // The other players' inputs keep their default values.
    TickInput tick{.PlayerCount = static_cast<uint8_t>(nPlayers())};
    tick.Players[LocalPlayerIndex] = input;
    return tick;
}

} // namespace

void EditMenuState(const std::function<void(MenuState&)>& edit) {
    MenuState state = ReadMenuState(kMenuInfoFile);
    edit(state);
    WriteMenuState(kMenuInfoFile, state);
}

Play::Play(const PlayOptions& options) {
    Files.CopySampleTree();
    const Logged logged;
    // A fatal error reaches the test as an exception instead of ending the process.
    SetFatalHandler([](const char* text) { throw std::runtime_error(text); });
    OpenOffscreenShell();
    if (!options.RealLobby) SetTimeSource(TestTime);
    EditMenuState([&](MenuState& state) { state.PlayInfo.Level = static_cast<uint8_t>(options.Level); });
    if (!options.RealLobby) InstallStandInLobby(Files.Path());
    // The sample tree and the menu state are in place by now, so Prepare can still change them
    // before the level is chosen.
    if (options.Prepare) options.Prepare();
    Start(options);
}

void Play::Start(const PlayOptions& options) {
    if (!ChooseLevel(options.CommandLine)) FatalError("The menu has quit");
    LoadLevel();
    if (!options.RealLobby) {
        Send(DP_CREATEVEHICLES);
        Send(DP_NEWREDPLAYER, {PlayInfo.Team});
    }
    AwaitVehicles();
    if (options.Briefing) options.Briefing();
    if (!EnterLevel()) BeginMission();
    ResumePlay();
}

Play::~Play() {
    const Logged logged;
    SetFatalHandler(nullptr);
    ReleaseAll();
    if (fs::exists("programs")) host::FinishProcess(Lobby.Process, 0);
    ShutdownApp();
    SetTimeSource(nullptr);
}

// Moves the clock on without running a tick.
void Play::PassTime(double seconds) { SecondsPassed = SecondsPassed + seconds; }

void Play::Place(Vec3 position, Vec3 heading) const {
    constexpr float kBodyHeight = 16;
    Project& body = Body();
    const Vec3 from = UnitOr(Flat(body.Dof.R)), to = UnitOr(Flat(heading));
    // RotateProject is exact only up to a quarter turn.
    const float angle = Atan2(Cross(to, from).Y, Dot(from, to));
    // Turning right about takes two steps of 90 degrees.
    for (int half = 0; half < 2; ++half) RotateProject(body, {0, 1, 0}, angle / 2);

    body.LandFace = nullptr;
    GetLandFace(body, position);
    // Where no land is found, the caller's Y is kept.
    if (body.LandFace) position.Y = HeightR(body.LandFace, position) - kBodyHeight;
    SetProjectPosition(body, position);
    body.Velocity = {};
}

Player* Play::Find(ActorType type) {
    // The first match in list order, or null when there is none.
    Player* player = GetOrderedPlayers();
    while (player && player->Type != type) player = player->Next;
    return player;
}

void Play::Tick(const TickInput& input) {
    // The clock moves first, so the tick already sees its own time.
    ++TicksRun;
    Send(DP_TICKINPUT, PackTickInput(input));
    DispatchLobbyMessages();
    RunPendingTicks();
    // Emptied after each tick, so that a long run does not fill the pipe with what the game sends.
    DrainGamePipe();
}

void Play::Run(int ticks, PlayerInput input) {
    const Logged logged;
    for (int i = 0; i < ticks; ++i) Tick(ForHero(input));
}

void Play::RunAll(int ticks, const TickInput& input) {
    const Logged logged;
    for (int i = 0; i < ticks; ++i) Tick(input);
}

bool Play::RunUntil(const std::function<bool()>& done, int mostTicks, PlayerInput input) {
    // done is asked before each tick, so a condition that already holds costs none, and once more
    // after the last.
    for (int i = 0; i < mostTicks && !done(); ++i) Run(1, input);
    return done();
}

PassResult Play::Frame(PlayerInput input) {
    const Logged logged;
    // The game keeps one record in hand.
    if (CountPendingTicks() == 0) Send(DP_TICKINPUT, PackTickInput(ForHero(input)));
    SendBytes(PackTick(LocalPlayerIndex, ForHero(input)));
    ++TicksRun;
    const PassResult result = PlayFrame();
    DrainGamePipe();
    return result;
}

Bytes Play::Capture(const std::string& name) {
    const Logged logged;
    // The world is drawn anew here, whereas CaptureLastFrame saves what was drawn last.
    DisplayWorld();
    return CaptureLastFrame(name);
}

Bytes CaptureLastFrame(const std::string& name) {
    RenderFuncs.ScreenShotFunc(name, Thumbnail::None);
    if (const char* folder = std::getenv("VARNOK_SHOTS")) {
        // The extra copy replaces one of the same name from an earlier run.
        fs::copy_file(name, fs::path(folder) / name, fs::copy_options::overwrite_existing);
    }
    return host::ReadFile(name).value_or(Bytes{});
}

void Play::Send(MessageId id, const Bytes& payload, int sender) {
    // A negative index is sent as 0; the cast alone would turn -1 into 255.
    SendBytes(
        PackMessage({static_cast<uint8_t>(std::max(LocalPlayerIndex, 0)), static_cast<uint8_t>(sender), id, payload}));
}

void Play::SendBytes(ByteSpan bytes) { host::WritePipe(Lobby.ToGame.WriteEnd, bytes); }

void Play::DrainGamePipe() { host::ReadPipe(Lobby.ToLobby.ReadEnd, Sent, SIZE_MAX); }

std::vector<Message> Play::TakeSent() {
    DrainGamePipe();
    std::vector<Message> messages;
    for (ByteSpan rest = Sent; !rest.empty(); rest = rest.subspan(kHeaderSize + messages.back().Payload.size())) {
        // The header alone tells how many bytes are still to come, which gives the length to
        // unpack.
        messages.push_back(UnpackMessage(rest.first(kHeaderSize + MissingBytes(rest.first(kHeaderSize)))));
    }
    // Cleared only after the loop, because rest is a view into Sent.
    Sent.clear();
    return messages;
}

std::string Play::Output() const { return std::string(AsText(host::ReadFile(kLogFile).value_or(Bytes{}))); }

// The whole game in the test's process, in a copy of the sample tree, paced by the test through the real pipes.
//
//     Play play(1);
//     play.Run(100, {.Forward = kFullMove});
//     EXPECT_GT(Distance(play.Body().Position.R, start), 50);
//
// Between calls the test may look at the world and change it through the engine's own headers. A process can hold one
// game only, and a fatal error is thrown as an exception. Tests that use this belong in tests/play/<label>/, which
// builds the programs and the sample tree first.
#pragma once

#include "game/flow/game.h"
#include "game/flow/menu_state.h"
#include "game/session/players.h"
#include "game/session/protocol.h"
#include "support/scratch_tree.h"

#include <functional>

struct PlayOptions {
    int Level = 1;
    // Runs in the tree before the game starts: the place to change files, menu options or the devices' descriptions.
    std::function<void()> Prepare;
    // "4711 6" loads the saved game that Prepare has put there.
    std::string CommandLine = "4711 2";
    // Runs in place of the briefing, which waits for keys and is otherwise left out.
    std::function<void()> Briefing;
    // The real lobby paces the game in real time, on the real clock; Run, Frame and Send are then of no use.
    bool RealLobby = false;
};

// Changes the tree's menu-state file, as the menu would.
void EditMenuState(const std::function<void(MenuState&)>& edit);

// As Play::Capture, without drawing a new frame.
Bytes CaptureLastFrame(const std::string& name);

class Play {
public:
    explicit Play(int level) : Play(PlayOptions{.Level = level}) {}
    explicit Play(const PlayOptions& options);
    ~Play();

    Player& Hero() const { return *LocalPlayer(); }
    Project& Body() const { return BodyOf(Hero()); }
    // Puts the hero on the land at that x and z, at rest, facing along `heading`.
    void Place(Vec3 position, Vec3 heading = {0, 0, 1}) const;
    // The first listed actor of the type, or none.
    static Player* Find(ActorType type);

    // Runs that many ticks with the hero's input, and draws nothing. In single player a person on foot looks around
    // with the mouse, not with Pitch and Turn.
    void Run(int ticks, PlayerInput input = {});
    void RunAll(int ticks, const TickInput& input);
    // Runs ticks until the condition holds; false when it still does not after `mostTicks`.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& done, int mostTicks, PlayerInput input = {});
    // One pass of the game's frame loop, with one tick: hot keys, drawing, the rule for the hero's death.
    PassResult Frame(PlayerInput input = {});
    // Draws a frame and has the game write it as a TGA file in the tree. Returns the file's bytes. When
    // VARNOK_SHOTS names a folder, the file is also copied there.
    Bytes Capture(const std::string& name = "capture.tga");

    // As the lobby: a message, or any bytes, into the game's pipe. The game reads them when it next ticks.
    void Send(MessageId id, const Bytes& payload = {}, int sender = kHostIndex);
    void SendBytes(ByteSpan bytes);
    // What the game has sent since the last call.
    std::vector<Message> TakeSent();

    // The game's clock is the test's: from its start it moves by a tick's time before each tick that Run, RunAll and
    // Frame run, and by what a test lets pass here, and by nothing else. So the same test ends in the same world on a
    // quiet machine and on a busy one. It only moves forward, also from one game of the process to the next.
    static void PassTime(double seconds);

    // What the game has printed inside the calls above. With VARNOK_VERBOSE set, that goes to the terminal instead.
    std::string Output() const;

    const ScratchTree& Tree() const { return Files; }

private:
    void Start(const PlayOptions& options);
    void Tick(const TickInput& input);
    void DrainGamePipe();

    ScratchTree Files;
    Bytes Sent;
};

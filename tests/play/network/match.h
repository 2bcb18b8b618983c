// A network game on this machine: a process with the whole game and a real lobby for each player. Every machine
// reports its world on every tick, and the reports of each tick are compared as they come.
#pragma once

#include "game/flow/menu_state.h"
#include "support/child.h"
#include "support/scratch_tree.h"
#include "support/udp.h"

#include <list>
#include <map>

struct Machine {
    Machine(int number, const std::function<void()>& work) : Number(number), Process(work) {}

    int Number;
    Child Process;
    int Ticks = 0;        // reported so far
    std::string World;    // the last report
    std::string StopText; // once its session has stopped
};

class Match {
public:
    explicit Match(GameMode mode) : Mode(mode) {}

    // The first machine is the host. `eachFrame` runs in the machine's process, between its ticks.
    Machine& Add(const std::function<void()>& eachFrame = {});
    // Adds a machine and waits until it plays.
    Machine& Join(const std::function<void()>& eachFrame = {});
    void Leave(Machine& machine);
    Machine& Host() { return Machines.front(); }
    int Players();

    // Compares reports until the condition holds. A difference, a fatal error or a long wait is thrown.
    void Watch(const std::function<bool()>& done);
    void WatchTicks(int ticks);

    // Runs inside every tick of the machines that are added from now on.
    static inline void (*EachTick)() = nullptr;

    const int HostPort = FreePort();
    int GuestPort = HostPort;
    // What the host has reported at some time.
    bool SawRider = false, SawDeath = false, SawRespawn = false;

private:
    void Take(Machine& machine, const std::string& report);
    std::string DescribeMachines() const;

    GameMode Mode;
    ScratchTree Folder; // holds the machines' trees, also of those that are killed
    std::list<Machine> Machines;
    std::map<int, std::string> Worlds; // the first report of each recent tick
};

// Plays a running game through xdotool, and reads in its memory how fast it ticks and how soon a key acts.
// usage: watch PROCESS SECONDS ADDRESS_OF_gPacketCounter ADDRESS_OF_PlayersTable
#include "actors/player.h"
#include "host/clock.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include <sys/uio.h>

namespace {

constexpr double kNap = 0.0005;
// No multiple of a tick, so that the presses fall on every part of one.
constexpr double kSecondsBetweenKeys = 0.41;

struct Game {
    int Process;
    uintptr_t TickCounter, Players;

    template <typename Value>
    Value Peek(uintptr_t address) const {
        Value value;
        const iovec here{&value, sizeof value}, there{reinterpret_cast<void*>(address), sizeof value};
        if (process_vm_readv(Process, &here, 1, &there, 1, 0) == sizeof value) return value;
        std::perror("watch: cannot read the game's memory");
        std::exit(EXIT_FAILURE);
    }

    int Tick() const { return Peek<int>(TickCounter); }
    // A vector begins with the address of its elements.
    bool HeroIsTold() const { return Peek<Player>(Peek<uintptr_t>(Peek<uintptr_t>(Players))).Forward != 0; }
};

struct Moment {
    int Tick;
    double Time;
};

Moment NextTick(const Game& game) {
    const int now = game.Tick();
    while (game.Tick() == now) host::Sleep(kNap);
    return {game.Tick(), host::Now()};
}

void SleepUntil(double moment) { host::Sleep(std::max(moment - host::Now(), 0.0)); }

// How long it takes, in ticks, from telling xdotool until the hero's record has the input. The key goes down at the
// given moment and up half a period later; the moments are fixed beforehand, since timing them from when the last
// press arrived would put every press on the same part of a tick.
double PressKey(const Game& game, FILE* keyboard, char key, double moment) {
    SleepUntil(moment);
    const double start = host::Now();
    std::fprintf(keyboard, "keydown --delay 0 %c\n", key);
    while (!game.HeroIsTold() && host::Now() < start + 1) host::Sleep(kNap);
    const double delay = (host::Now() - start) * kTicksPerSecond;
    SleepUntil(moment + kSecondsBetweenKeys);
    std::fprintf(keyboard, "keyup --delay 0 %c\n", key);
    return delay;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 5) return EXIT_FAILURE;
    const auto number = [&](int index) { return std::strtoul(argv[index], nullptr, 0); };
    const Game game{static_cast<int>(number(1)), number(3), number(4)};
    FILE* keyboard = popen("xdotool -", "w");
    if (!keyboard) return EXIT_FAILURE;
    std::setvbuf(keyboard, nullptr, _IOLBF, 0);
    host::Sleep(kSecondsBetweenKeys);

    // To and fro, so that the hero stays out of the fight.
    std::vector<double> delays;
    const Moment first = NextTick(game);
    const auto pressMoment = [&] { return first.Time + (2 * delays.size() + 1) * kSecondsBetweenKeys; };
    while (pressMoment() < first.Time + number(2))
        delays.push_back(PressKey(game, keyboard, "ws"[delays.size() % 2], pressMoment()));
    const Moment last = NextTick(game);
    pclose(keyboard);

    std::ranges::sort(delays);
    std::printf("ticks a second: %.3f\n", (last.Tick - first.Tick) / (last.Time - first.Time));
    std::printf("ticks until a key acts: median %.2f, most %.2f (%zu presses)\n", delays[delays.size() / 2],
                delays.back(), delays.size());
}

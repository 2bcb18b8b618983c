/*
 * Runs a match of several machines, each a child process in which a Bot plays the real game, and
 * checks that their worlds stay the same. The children report descriptions of their world. Watch
 * collects these and hands them to Take, which compares each with the first report for the same
 * tick and throws at a difference. Reports are read only inside Watch, so joins, leaves and counts
 * of players go by the host's last report taken there.
 */
#include "play/network/match.h"

#include "base/text.h"
#include "game/flow/display.h"
#include "game/session/session.h"
#include "game/session/tick.h"
#include "host/clock.h"
#include "host/process.h"
#include "platform/render/render_funcs.h"
#include "play/network/bot.h"
#include "support/play.h"
#include "support/world_state.h"
#include "world/views.h"

#include <stdexcept>

namespace {

// A match runs in real time. An instrumented build that drew pictures and reported every tick would fall so far behind
// that its link was given up.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool kInstrumented = true;
#else
constexpr bool kInstrumented = false;
#endif
// Take adds the same number for each report, so that a machine's Ticks counts ticks and not
// reports.
constexpr int kTicksPerReport = kInstrumented ? 10 : 1;

// Tells the text of a stop from a world, whose report starts with "tick=".
constexpr std::string_view kStopped = "stopped: ";

// Nothing in which the machines differ here may reach the world.
void ChooseOptions(MenuState& state, int number, GameMode mode) {
    state.PlayInfo.AddressFormA = true;
    state.PlayInfo.AddressA = {127, 0, 0, 1};
    state.PlayInfo.PlayerName = Format("Bot %d", number);
    state.PlayInfo.Mode = mode;
    // Machine 3 gets 255, the most a byte holds; a number of 4 would give 340 and wrap to 84.
    state.Options.EffectLevel = static_cast<uint8_t>(number * 85);
    state.Options.DetailLevel = static_cast<uint8_t>(number * 50);
    state.Options.ScreenResX = number % 2 ? 320 : 640;
    state.Options.ScreenResY = number % 2 ? 200 : 480;
}

// The frames still move the camera and choose what is in view.
void LeaveOutSlowDrawing() {
    if (kInstrumented) RenderFuncs.RenderFrameFunc = [] {};
}

// The world is described before EachTick and the game's own callback can change it. Going by the
// packet counter, not by a count of calls, makes the machines report the same ticks, without which
// there would be nothing to compare.
void ReportingHook() {
    if (gPacketCounter % kTicksPerReport == 0) Child::Report(DescribeWorld());
    if (Match::EachTick) Match::EachTick();
    WorldTickCallback();
}

void PlayAsMachine(int number, GameMode mode, const std::function<void()>& eachFrame) {
    constexpr void (*kViews[])() = {SetViewNormal, SetViewChaseBehind, SetViewOrbit};
    // Few frames, since all machines draw with the same processors.
    constexpr int kTicksPerFrame = 36;
    if (!std::getenv("VARNOK_VERBOSE") && !std::freopen("/dev/null", "w", stdout)) return;

    const Play play({.Level = kFirstNetworkLevel,
                     .Prepare = [&] { EditMenuState([&](MenuState& state) { ChooseOptions(state, number, mode); }); },
                     .CommandLine = number == 0 ? "4711 3" : "4711 4",
                     .Briefing = LeaveOutSlowDrawing,
                     .RealLobby = true});
    kViews[number % std::size(kViews)]();
    Bot bot(number);
    for (int drawn = 0; !Child::ShouldFinish() && !SessionStopped();) {
        const int before = gPacketCounter;
        RunTicks(ReportingHook);
        // RunTicks may return without having run a tick, and the bot must not decide again until
        // one has.
        if (gPacketCounter == before) continue;
        bot.Think();
        if (eachFrame) eachFrame();
        if (gPacketCounter < drawn + kTicksPerFrame) continue;
        DisplayWorld();
        drawn = gPacketCounter;
    }
    DisplayWorld();
    // A machine that was merely asked to finish reports no stop, so its StopText stays empty.
    if (SessionStopped()) Child::Report(std::string(kStopped) + SessionStopText());
}

// The number after each occurrence of the field.
std::vector<int> ValuesOf(std::string_view world, std::string_view field) {
    std::vector<int> values;
    for (size_t at = world.find(field); at != world.npos; at = world.find(field, at + 1)) {
        values.push_back(ParseInt(world.substr(at + field.size(), 16)));
    }
    return values;
}

// Without an "actor0." the search gives npos, and the whole text is returned.
std::string_view HumansOf(std::string_view world) { return world.substr(0, world.find("actor0.")); }

} // namespace

Machine& Match::Add(const std::function<void()>& eachFrame) {
    const int number = static_cast<int>(Machines.size());
    return Machines.emplace_back(number, [&] {
        host::SetEnvironment("TMPDIR", Folder.Path().c_str());
        UsePort(number == 0 ? HostPort : GuestPort);
        PlayAsMachine(number, Mode, eachFrame);
    });
}

Machine& Match::Join(const std::function<void()>& eachFrame) {
    Machine& machine = Add(eachFrame);
    // The machine must have reported a tick itself and the host must show its name. The blank
    // after the number keeps "Bot 1 " from matching "Bot 10 ".
    Watch(
        [&] { return machine.Ticks > 0 && Host().World.find(Format("Bot %d ", machine.Number)) != std::string::npos; });
    return machine;
}

void Match::Leave(Machine& machine) {
    const int remaining = Players() - 1;
    machine.Process.AskToFinish();
    Watch([&] { return Players() == remaining; });
}

int Match::Players() { return static_cast<int>(ValuesOf(HumansOf(Host().World), ".type=").size()); }

void Match::Take(Machine& machine, const std::string& report) {
    constexpr size_t kTicksKept = 600;
    if (report.starts_with(kStopped)) {
        machine.StopText = report.substr(kStopped.size());
        return;
    }
    if (!report.starts_with("tick="))
        throw std::runtime_error(Format("machine %d: %s", machine.Number, report.c_str()));

    const int tick = ValuesOf(report, "tick=").front();
    // Whichever machine reports a tick first sets the world for it, and the others are held
    // against that one.
    const std::string& first = Worlds.try_emplace(tick, report).first->second;
    if (report != first) {
        throw std::runtime_error(Format("machine %d, its tick %d of the match's %d: %s", machine.Number, machine.Ticks,
                                        tick, FirstDifference(report, first).c_str()));
    }
    if (Worlds.size() > kTicksKept) Worlds.erase(Worlds.begin());

    if (&machine == &Host()) {
        // Must come before World is replaced below. Healths are paired by position, so a report in
        // which the number of players changed is passed over. From 0 and 80 to 100 and 0, the
        // first player has respawned and the second has died.
        const std::vector<int> was = ValuesOf(HumansOf(machine.World), ".health=");
        const std::vector<int> is = ValuesOf(HumansOf(report), ".health=");
        for (size_t i = 0; i < is.size() && is.size() == was.size(); ++i) {
            SawDeath |= is[i] <= 0;
            SawRespawn |= was[i] <= 0 && is[i] > 0;
        }
        // A negative number means that the player rides nothing.
        for (const int vehicle : ValuesOf(HumansOf(report), ".rides=")) SawRider |= vehicle >= 0;
    }
    machine.World = report;
    machine.Ticks += kTicksPerReport;
}

std::string Match::DescribeMachines() const {
    std::string text;
    for (const Machine& machine : Machines) {
        text += Format("\nmachine %d: %d ticks%s %s", machine.Number, machine.Ticks,
                       machine.Process.HasEnded() ? ", ended" : "", machine.StopText.c_str());
    }
    return text;
}

// The condition is tested before each round, so one that already holds costs no wait. Each round
// takes every report that is waiting, and whatever Take throws leaves through here.
void Match::Watch(const std::function<bool()>& done) {
    constexpr double kPatience = 120;
    for (const double deadline = host::Now() + kPatience; !done(); host::Sleep(0.01)) {
        if (host::Now() > deadline) throw std::runtime_error("The match does not get there:" + DescribeMachines());
        for (Machine& machine : Machines) {
            while (const std::optional<std::string> report = machine.Process.NextReport()) Take(machine, *report);
        }
    }
}

// Waits for one advance of the host at a time, so the patience of Watch starts anew with each and
// a long wait fails only if the host stands still.
void Match::WatchTicks(int ticks) {
    for (const int end = Host().Ticks + ticks; Host().Ticks < end;) {
        Watch([&, seen = Host().Ticks] { return Host().Ticks > seen; });
    }
}

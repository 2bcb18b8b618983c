// VARNOK_MATCH_TICKS makes the first three matches as long as it says, and the first one of sixteen players.
#include "base/text.h"
#include "game/flow/menu_app.h"
#include "game/flow/menu_library.h"
#include "game/interface/items.h"
#include "game/session/players.h"
#include "game/session/protocol.h"
#include "game/session/rebirth.h"
#include "game/session/riding.h"
#include "game/session/teams.h"
#include "host/clock.h"
#include "play/network/match.h"
#include "world/events.h"
#include "world/upcalls.h"

#include <gmock/gmock.h>

#include <thread>
#include <utility>

using testing::HasSubstr;

namespace {

// Unset, the variable gives an empty optional and each match falls back on its own short length.
// The first test also picks its player count by whether there is a value at all, so even a small
// number there fills the lobby.
std::optional<int> FullLength() {
    const char* ticks = std::getenv("VARNOK_MATCH_TICKS");
    return ticks ? std::optional(ParseInt(ticks)) : std::nullopt;
}

// A machine that has dropped out would no longer be compared.
void ExpectAllInStep(Match& match, const std::vector<Machine*>& guests) {
    for (const Machine* guest : guests) {
        // `seen` is copied when the lambda is made, so this waits for one report newer than those
        // already in. An ended process stops the wait too, so that the next line can name the
        // guest and its StopText.
        match.Watch([&, seen = guest->Ticks] { return guest->Ticks > seen || guest->Process.HasEnded(); });
        EXPECT_FALSE(guest->Process.HasEnded()) << guest->Number << ": " << guest->StopText;
    }
    // The host is not among the guests: three guests make four players.
    EXPECT_EQ(match.Players(), std::ssize(guests) + 1);
}

TEST(Match, AllMachinesHoldTheSameWorldWhilePlayersComeAndGo) {
    constexpr int kRounds = 4;
    // With 6 players there are five guests, enough for the four rounds below, which index guests
    // by round.
    const int players = FullLength() ? kMaxPlayers : 6;
    Match match(GameMode::FreeForAll);
    match.Join();
    // The pointers stay valid as machines are added, since Match keeps them in a std::list.
    std::vector<Machine*> guests;
    while (match.Players() < players) guests.push_back(&match.Join());

    if (players == kMaxPlayers) {
        // Add rather than Join: a machine that is turned away never plays, so Join would wait in
        // vain.
        const Machine& extra = match.Add();
        match.Watch([&] { return !extra.StopText.empty(); });
        EXPECT_THAT(extra.StopText, HasSubstr("game full"));
    }
    for (int round = 0; round < kRounds; ++round) {
        // By default 800 / 4 = 200 ticks in each round.
        match.WatchTicks(FullLength().value_or(800) / kRounds);
        match.Leave(*guests[round]);
        // The newcomer takes the slot of the one that left, as ExpectAllInStep looks at every
        // pointer in the vector.
        guests[round] = &match.Join();
    }
    // The rounds may pass without a death or a respawn, so the match goes on until the host has
    // reported all three.
    match.Watch([&] { return match.SawRider && match.SawDeath && match.SawRespawn; });
    ExpectAllInStep(match, guests);
}

TEST(Match, ASlowAndLossyLineChangesNothing) {
    Match match(GameMode::CaptureTheFlag);
    const UdpSocket entrance;
    const Child relay([&] { RelayBadly(entrance, match.HostPort, 0.1, 5); });
    // GuestPort starts out equal to HostPort. It has to point at the relay's entrance before the
    // guests are added, or they would not go through the bad line.
    match.GuestPort = entrance.Port;
    match.Join();
    const std::vector<Machine*> guests{&match.Join(), &match.Join(), &match.Join()};
    match.WatchTicks(FullLength().value_or(500));
    ExpectAllInStep(match, guests);
}

// Takes the bots where they would not get by themselves. It goes by the tick alone, so all machines do the same.
void HandOutVehiclesAndWeapons() {
    constexpr int kInterval = 23;
    constexpr const char* kWeapons[] = {"grenade", "flamew", "bazooka", "detonat", "gasw", "snipegun", "kpist"};
    // Changes every 23 ticks: tick 207 is turn 9, which with four players picks player 1, and as 9
    // % 7 is 2, a bazooka rather than a vehicle.
    const int turn = gPacketCounter / kInterval;
    Player& player = *PlayersTable[turn % nPlayers()];
    // Without a vehicle in the table, the remainder below would divide by zero.
    if (gPacketCounter % kInterval != 0 || player.Health <= 0 || nNotUsedPlayers() == 0) return;

    player.Bullets = player.HeavyAmmo = player.FuelAmmo = 30;
    Player& vehicle = *NotUsedPlayersTable[turn % nNotUsedPlayers()];
    // Whoever rides gets nothing new and stays in until a turn of his that is divisible by 5.
    if (IsRiding(player)) {
        if (turn % 5 == 0) LeaveVehicle(player);
    } else if (turn % 7 < 2 && vehicle.HitPoints > 0 && IsListed(vehicle) && !vehicle.Flags.Has(PlayerFlag::Occupied)) {
        ForceChangeVehicle(player, &vehicle, Boarding::Real);
    } else {
        AddPlayerItem(player, GetProject(kWeapons[turn % std::size(kWeapons)]));
        // Takes the last of the held items into the hand: with three held, index 2.
        SelectHandChild(*Pro[player.Hand], static_cast<int>(HeldItems(player).size()) - 1);
    }
}

TEST(Match, JoinsInTheThickOfAFightWithEveryVehicleAndWeapon) {
    constexpr int kTicksBetweenJoins = 100;
    // Set ahead of the first Join, so that the host runs it as well as the guests.
    Match::EachTick = HandOutVehiclesAndWeapons;
    Match match(GameMode::CaptureTheFlag);
    match.Join();
    std::vector<Machine*> guests{&match.Join(), &match.Join(), &match.Join()};
    // Counted in the host's ticks and not in rounds, since the match also runs on while a guest
    // joins.
    for (int round = 0; match.Host().Ticks < FullLength().value_or(1000); ++round) {
        match.WatchTicks(kTicksBetweenJoins);
        // A reference to the slot, so that the assignment below replaces the machine that left.
        // The rounds go through slots 0, 1, 2 and then 0 again.
        Machine*& guest = guests[round % guests.size()];
        match.Leave(*guest);
        guest = &match.Join();
    }
    ExpectAllInStep(match, guests);
}

Project* StandingFlag(int number) {
    // A flag with a Mother hangs on something else, such as its carrier, and is passed over. Null
    // means that no such flag stands at the moment.
    for (Project* project = ActiveProjects; project; project = project->ActiveNext) {
        if (FlagNumberOf(*project) == number && !project->Mother) return project;
    }
    return nullptr;
}

// A player of team A touches the other team's flag and then its own, as if it ran through both.
void BringFlagHome(intptr_t) {
    constexpr int kOwnFlag = 0, kOtherFlag = 1;
    Project* own = StandingFlag(kOwnFlag);
    Project* other = StandingFlag(kOtherFlag);
    const auto runner = std::ranges::find_if(PlayersTable, [](const Player* player) {
        return TeamOf(*player) == kTeamA && player->Health > 0 && !IsRiding(*player);
    });
    if (!own || !other || runner == PlayersTable.end()) return;
    const int index = static_cast<int>(runner - PlayersTable.begin());
    // The runner is the local player on one machine at most, so `kind` may differ between machines
    // on the same tick, while `index` comes from the shared order of the table.
    const int kind = *runner == LocalPlayer() ? 0 : 1; // as the touch of the local player or of another
    // The order matters: the runner must have the other team's flag before it touches its own, or
    // there is nothing to bring home.
    for (Project* flag : {other, own}) RaiseHitItem(*flag, BodyOf(**runner), kind, index);
}

// After the flag that was raised on this tick. So between any two ticks the flag is gone and is to be raised again.
void CaptureOnEveryTick() { AddTimedCall(gPacketCounter, BringFlagHome, 0); }

TEST(Match, AJoinOnTheTickAfterACaptureFindsTheFlagsAsTheOthersDo) {
    Match::EachTick = CaptureOnEveryTick;
    Match match(GameMode::CaptureTheFlag);
    match.Join();
    // Both join while the captures already run, so each has to take over a world whose flag is
    // missing.
    const std::vector<Machine*> guests{&match.Join(), &match.Join()};
    match.WatchTicks(100);
    ExpectAllInStep(match, guests);
}

TEST(Match, TheComparisonNamesAPlantedFault) {
    Match match(GameMode::Teams);
    match.Join();
    // Runs in the process of the second machine alone, so only that copy of the world changes and
    // the host's reports differ from it.
    const auto cheat = [] { PlayersTable[0]->Bullets = 777; };
    EXPECT_THAT(
        [&] {
            // Join stands inside the checked call because the difference may be thrown while it
            // still waits.
            match.Join(cheat);
            match.WatchTicks(100);
        },
        testing::ThrowsMessage<std::runtime_error>(HasSubstr("human0.rounds=777")));
}

TEST(Match, TheOthersSurviveAKilledGuestAndAKilledHost) {
    Match match(GameMode::Teams);
    match.Join();
    Machine& victim = match.Join();
    Machine& witness = match.Join();
    // Unlike Leave, this ends the process with no chance to say goodbye, so the others have to
    // notice the silence themselves.
    victim.Process.Kill();
    match.Watch([&] { return match.Players() == 2; });
    match.WatchTicks(50);
    ExpectAllInStep(match, {&witness});

    match.Host().Process.Kill();
    match.Watch([&] { return !witness.StopText.empty(); });
    EXPECT_THAT(witness.StopText, HasSubstr("Lost connection to host"));
}

void SitInTheMenuOnce() {
    static bool done = false;
    // Called on every frame, but exchange returns false only the first time in each process.
    if (std::exchange(done, true)) return;
    const int before = gPacketCounter;
    // MenuApp keeps this thread until the menu closes, so a second one has to press Escape. It
    // waits for the menu first, as the key is meant for it.
    const std::jthread leave([] {
        while (!IsMenuRunning()) host::Sleep(0.1);
        host::Sleep(4);
        host::PostMessage({.Id = host::MessageId::KeyDown, .Key = host::Key::Escape});
    });
    MenuApp(MenuMode::InGame);
    // The menu was open for about four seconds, so even a slow machine should have counted one
    // second of ticks.
    if (gPacketCounter - before < SecondsToTicks(1)) throw std::runtime_error("time stood still behind the menu");
}

TEST(ThreadedMatch, APlayerInTheMenuKeepsInStep) {
    Match match(GameMode::Teams);
    match.Join();
    Machine& sitter = match.Join(SitInTheMenuOnce);
    // Six seconds outlast the four in the menu, so the ticks after it closes are compared as well.
    match.Watch([&, seen = match.Host().Ticks] { return match.Host().Ticks > seen + SecondsToTicks(6); });
    ExpectAllInStep(match, {&sitter});
}

} // namespace

#include "script/ai/gunfire.h"

#include "game/session/players.h"
#include "script/ai/player_grid.h"
#include "script/ai/senses.h"

#include <algorithm>
#include <cmath>

namespace {

struct Gunfire {
    Player* Shooter = nullptr;
    Vec3 Position;
};
std::array<Gunfire, 10> GunfireRing;
size_t NextSlot = 0;

// About the reach of a person's ears.
constexpr float kGridCellSize = 256;

// In the order of the list of all players.
std::vector<Player*> RecentShooters;
// Of the recent shooters. Their riders are in no cell but are always found, since what they ride may turn under
// them unnoticed.
PlayerGrid ShooterGrid;
GridStamp ShooterGridFilledAt;
bool ShootersChanged = true;

bool HasJustFired(const Player& player) {
    return player.LastShot > 0 && gPacketCounter - player.LastShot < kTicksPerSecond;
}

PlacedPlayer Placed(Player& shooter) {
    return {&shooter, BodyOf(shooter).Mother ? std::nullopt : std::optional(PositionOf(shooter))};
}

bool IsShooterGridCurrent() { return !ShootersChanged && ShooterGridFilledAt == CurrentGridStamp(); }

const PlayerGrid& GridOfShooters() {
    if (IsShooterGridCurrent()) return ShooterGrid;
    static std::vector<PlacedPlayer> placed;
    placed.clear();
    for (Player* shooter : RecentShooters) placed.push_back(Placed(*shooter));
    FillPlayerGrid(ShooterGrid, kGridCellSize, placed);
    ShooterGridFilledAt = CurrentGridStamp();
    ShootersChanged = false;
    return ShooterGrid;
}

} // namespace

void RecordGunfire(Player& shooter, Vec3 position) {
    GunfireRing[NextSlot] = {&shooter, position};
    NextSlot = (NextSlot + 1) % GunfireRing.size();
}

void ClearHeardGunfire() {
    for (Gunfire& gunfire : GunfireRing) gunfire.Shooter = nullptr;
    RecentShooters.clear();
    ShootersChanged = true;
}

void ForgetGunfireOf(const Player& player) {
    for (Gunfire& gunfire : GunfireRing) {
        if (gunfire.Shooter == &player) gunfire.Shooter = nullptr;
    }
    ShootersChanged |= std::erase(RecentShooters, &player) > 0;
}

void GatherRecentShooters() {
    RecentShooters.clear();
    for (Player* player = GetOrderedPlayers(); player; player = player->Next) {
        if (HasJustFired(*player)) RecentShooters.push_back(player);
    }
    ShootersChanged = true;
}

void NoteRecentShooter(Player& player) {
    if (!HasJustFired(player)) return;
    const auto place = std::ranges::lower_bound(RecentShooters, player.Counter, {}, &Player::Counter);
    if (place != RecentShooters.end() && *place == &player) return;
    RecentShooters.insert(place, &player);
    // Many fire for the first time in a while during a pass.
    if (IsShooterGridCurrent()) {
        AddToPlayerGrid(ShooterGrid, Placed(player));
    } else {
        ShootersChanged = true;
    }
}

Player* HeardGunfire(const AI& ai) {
    if (IsAntiAircraftGun(*ai.Player)) return nullptr;
    const Vec3 ear = PositionOf(ai);
    const auto isAudible = [&](Vec3 position) { return DistanceSq(position, ear) < Square(ai.HearingRange); };

    for (const auto& [shooter, position] : GunfireRing) {
        if (!PlayerIsDead(shooter) && isAudible(position)) return shooter;
    }
    static std::vector<Player*> near;
    // The range is squared, so that one below 0 hears as far as its size.
    FindPlayersNear(GridOfShooters(), ear, std::fabs(ai.HearingRange), near);
    for (Player* shooter : near) {
        if (isAudible(PositionOf(*shooter)) && !PlayerIsDead(shooter)) return shooter;
    }
    return nullptr;
}

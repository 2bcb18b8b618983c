#include "script/ai/gunfire.h"

#include "game/session/players.h"
#include "script/ai/senses.h"

#include <algorithm>

namespace {

struct Gunfire {
    Player* Shooter = nullptr;
    Vec3 Position;
};
std::array<Gunfire, 10> GunfireRing;
size_t NextSlot = 0;

// In the order of the list of all players.
std::vector<Player*> RecentShooters;

bool HasJustFired(const Player& player) {
    return player.LastShot > 0 && gPacketCounter - player.LastShot < kTicksPerSecond;
}

} // namespace

void RecordGunfire(Player& shooter, Vec3 position) {
    GunfireRing[NextSlot] = {&shooter, position};
    NextSlot = (NextSlot + 1) % GunfireRing.size();
}

void ClearHeardGunfire() {
    for (Gunfire& gunfire : GunfireRing) gunfire.Shooter = nullptr;
    RecentShooters.clear();
}

void ForgetGunfireOf(const Player& player) {
    for (Gunfire& gunfire : GunfireRing) {
        if (gunfire.Shooter == &player) gunfire.Shooter = nullptr;
    }
    std::erase(RecentShooters, &player);
}

void GatherRecentShooters() {
    RecentShooters.clear();
    for (Player* player = GetOrderedPlayers(); player; player = player->Next) {
        if (HasJustFired(*player)) RecentShooters.push_back(player);
    }
}

void NoteRecentShooter(Player& player) {
    if (!HasJustFired(player)) return;
    const auto place = std::ranges::lower_bound(RecentShooters, player.Counter, {}, &Player::Counter);
    if (place == RecentShooters.end() || *place != &player) RecentShooters.insert(place, &player);
}

Player* HeardGunfire(const AI& ai) {
    if (IsAntiAircraftGun(*ai.Player)) return nullptr;
    const Vec3 ear = PositionOf(ai);
    const auto isAudible = [&](Vec3 position) { return DistanceSq(position, ear) < Square(ai.HearingRange); };

    for (const auto& [shooter, position] : GunfireRing) {
        if (!PlayerIsDead(shooter) && isAudible(position)) return shooter;
    }
    for (Player* shooter : RecentShooters) {
        if (isAudible(PositionOf(*shooter)) && !PlayerIsDead(shooter)) return shooter;
    }
    return nullptr;
}

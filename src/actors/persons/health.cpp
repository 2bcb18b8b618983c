#include "actors/persons/health.h"

#include "actors/persons/voices.h"
#include "base/text.h"
#include "game/flow/restart.h"
#include "game/interface/items.h"
#include "game/session/players.h"
#include "game/session/riding.h"
#include "game/session/session.h"
#include "game/session/teams.h"
#include "platform/media/sound.h"
#include "platform/shell/main_window.h"

#include <algorithm>

namespace {

constexpr int kFullHealth = 100;
constexpr int kFlagCarrierBonus = 3;

void PlayRedVoice(Player& player, const char* stem) {
    PlayFX(Format("SOUNDS\\CHARFX\\RED\\%s%d.wav", stem, PickVariant(3) + 1), BodyOf(player), 0.7f, 0.3f);
}

// Counted over all characters together.
void GroanNowAndThen(Player& player) {
    constexpr int kHitsPerGroan = 4;
    static int silentHits = 0;
    if (silentHits == 0) PlayRedVoice(player, "GRHIT");
    silentHits = (silentHits + 1) % kHitsPerGroan;
}

// Returns the damage that gets through. The hit that breaks the armour is still softened in full.
int64_t AbsorbInArmour(Player& player, int64_t damage) {
    if (player.ArmourFactor <= 0) return damage;
    const int absorbed = ToInt(player.ArmourFactor * static_cast<float>(damage));
    if (absorbed > player.HitPoints) player.ArmourFactor = 0;
    player.HitPoints = absorbed > player.HitPoints ? 0 : player.HitPoints - absorbed;
    return std::max<int64_t>(damage - absorbed, 0);
}

void Die(Player& player) {
    PlayRedVoice(player, "GRDIES");
    if (VehicleOf(player)) LeaveVehicle(player);
    AddPlayerScore(player, 0, 1);
}

// The rider of a vehicle answers for what it does.
Player* Answerable(Player* actor) { return actor && IsVehicle(*actor) ? DriverOf(BodyOf(*actor)) : actor; }

// Nothing saves a teammate from being run over.
bool IsFriendlyFire(const Player& victim, const Player& attacker, const Project& cause) {
    const bool runOver = IsVehicle(*cause.Owner) && !cause.ShotKind.Any();
    return IsTeamGame() && TeamOf(attacker) == TeamOf(victim) && !runOver;
}

bool CarriesFlag(const Player& player) {
    return PlayerRecordHasItem(player, "flaga") || PlayerRecordHasItem(player, "flagb");
}

} // namespace

void ChangeHealth(Player& player, int amount) {
    if (BodyOf(player).Flags.Has(ProjectFlag::Invulnerable) || player.Health <= 0) return;
    if (amount > 0) {
        player.Health = std::min(player.Health + std::min(amount, kFullHealth), kFullHealth);
        return;
    }
    if (GodMode) return;

    // A change of nothing is a hit survived, and may groan.
    player.Health = std::max<int64_t>(player.Health - AbsorbInArmour(player, -int64_t{amount}), 0);
    player.Health > 0 ? GroanNowAndThen(player) : Die(player);
}

void ChangePlayerHealth(int index, int amount) { ChangeHealth(*PlayersTable[index], amount); }

void DamageCharacter(Player& victim, const Project* cause, int amount) {
    // Fire and scripts hurt through no other project, so no team spares one from them; the kill still goes to
    // whoever lit the fire.
    const Player* attacker = !RespawnMode ? nullptr : Answerable(cause ? cause->Owner : victim.LastAttacker);
    if (attacker == &victim) attacker = nullptr;
    if (cause && attacker && IsFriendlyFire(victim, *attacker, *cause)) return;

    ChangeHealth(victim, -amount);
    if (victim.Health > 0 || !attacker) return;
    AddPlayerScore(*attacker, 1, 0);
    if (CarriesFlag(victim)) AddPlayerScore(*attacker, kFlagCarrierBonus, 0);
}

// How a computer player chooses its target among all players, and finds the one it must not walk into.
#include "actors/player_links.h"
#include "game/session/players.h"
#include "script/ai/ai_list.h"
#include "script/ai/player_grid.h"
#include "script/ai/senses.h"

#include <algorithm>

namespace {

// The cosine of half the cone in which an AI sees, with the sign of Aim::Facing.
constexpr float kInSight = -0.5f;
constexpr float kLoudVehicleFactor = 2;
// Of the squared distance: a vehicle is in the way from seven times as far.
constexpr float kVehicleNearness = 0.02f;
// One that fights from closer than this does not step around humans on foot.
constexpr float kMeleeViewRange = 30;
constexpr float kWreckDamage = 0.8f;
// An aeroplane sees a bombing mark from far away, and best when it lies in line.
constexpr float kMarkDistanceFactor = 0.01f;
constexpr float kMarkInLineBonus = 0.9f;
// About the reach of a person's eyes.
constexpr float kGridCellSize = 512;

bool IsParked(const Player& player) { return IsVehicle(player) && !IsActiveVehicle(player); }

bool IsWorthShootingDown(const Player& player) {
    return IsAeroplane(player) && 1 - static_cast<float>(player.HitPoints) / player.MaxHitPoints < kWreckDamage;
}

class TargetSearch {
public:
    explicit TargetSearch(AI& ai) : Searcher(ai), Self(*ai.Player), Eye(PositionOf(ai)), Best(Self.LookFor) {
        if (Best) BestDistance = Distance(Eye, PositionOf(*Best));
        if (!IsAeroplane(Self)) Reach = std::max(ai.MaxViewRange, ai.HearingRange * kLoudVehicleFactor);
    }

    void Visit(Player& other) {
        if (!Notices(other)) return;
        const Vec3 toEye = Eye - BodyOf(other).Position.R;
        NoteNearest(other, LengthSq(toEye));
        if (IsParked(other) || (other.TeamMask == Self.TeamMask && Searcher.Mode != AIMode::Follow)) return;
        Consider(other, toEye);
    }

    Player* Choice() const { return Best; }
    // None when nobody could be the nearest.
    Player* Nearest() const { return NearestPlayer; }
    Vec3 EyePosition() const { return Eye; }
    // Nobody farther away can become its target.
    float TargetReach() const { return Reach; }

    // The weighted squared distance by which the nearest player is chosen; infinite for one that cannot be it.
    float NearnessOf(const Player& other) const {
        if (!Notices(other) || !MayBeNearest(other)) return std::numeric_limits<float>::infinity();
        return Weighted(other, LengthSq(Eye - BodyOf(other).Position.R));
    }

private:
    bool Notices(const Player& other) const {
        if (&other == &Self || PlayerIsDead(&other) || BodyOf(other).Mother) return false;
        return !IsAntiAircraftGun(Self) || IsWorthShootingDown(other);
    }

    bool MayBeNearest(const Player& other) const {
        return Searcher.ViewRange >= kMeleeViewRange || other.Flags.Has(PlayerFlag::ComputerDriven) ||
               IsActiveVehicle(other);
    }

    static float Weighted(const Player& other, float distanceSq) {
        return IsVehicle(other) ? distanceSq * kVehicleNearness : distanceSq;
    }

    void NoteNearest(Player& other, float distanceSq) {
        distanceSq = Weighted(other, distanceSq);
        if (distanceSq >= NearestDistanceSq) return;
        if (MayBeNearest(other)) {
            NearestPlayer = &other;
            NearestDistanceSq = distanceSq;
        }
    }

    void Consider(Player& other, Vec3 toEye) {
        float distance = Length(toEye);
        if (distance >= Reach) return;
        const float facing = distance > 0 ? Dot(toEye, WeaponOf(Searcher).Dof.R) / distance : 0;
        if (IsAeroplane(Self) && other.Type == ActorType::Target) {
            distance *= kMarkDistanceFactor * (1 - kMarkInLineBonus * Square(facing));
        }
        if (!IsBetter(other, distance)) return;
        const bool seen = distance < Searcher.MaxViewRange && facing < kInSight;
        const bool heard = distance < Searcher.HearingRange * (IsActiveVehicle(other) ? kLoudVehicleFactor : 1);
        if (!seen && !heard) return;
        Best = &other;
        BestDistance = distance;
    }

    // The lesser friend, and among equals the nearer.
    bool IsBetter(const Player& other, float distance) const {
        if (!Best) return true;
        const int shared = SharedTeams(Self, other), bestShared = SharedTeams(Self, *Best);
        return shared < bestShared || (shared == bestShared && distance < BestDistance);
    }

    AI& Searcher;
    const Player& Self;
    const Vec3 Eye;
    Player* Best;
    float BestDistance = 0;
    float Reach = std::numeric_limits<float>::infinity(); // of its eyes and ears
    Player* NearestPlayer = nullptr;
    float NearestDistanceSq = std::numeric_limits<float>::infinity();
};

PlayerGrid Grid;
GridStamp GridFilledAt;

// Riders are never chosen, and when one gets off, the grid is filled again.
const PlayerGrid& PlayersOnTheirOwn() {
    if (GridFilledAt == CurrentGridStamp()) return Grid;
    static std::vector<PlacedPlayer> placed;
    placed.clear();
    for (Player* player = GetOrderedPlayers(); player; player = player->Next) {
        if (player->nProjects > 0 && !BodyOf(*player).Mother) placed.push_back({player, BodyOf(*player).Position.R});
    }
    FillPlayerGrid(Grid, kGridCellSize, placed);
    GridFilledAt = CurrentGridStamp();
    return Grid;
}

// In the order of the list of all players: those within reach of its eyes and ears, and those that may be nearer
// to it than the nearest of them. Any other would change nothing.
const std::vector<Player*>& PlayersThatMatterTo(const TargetSearch& search) {
    static std::vector<Player*> found;
    const PlayerGrid& grid = PlayersOnTheirOwn();
    const Vec3 eye = search.EyePosition();
    FindPlayersNear(grid, eye, search.TargetReach(), found);
    float nearest = std::numeric_limits<float>::infinity();
    for (const Player* other : found) nearest = std::min(nearest, search.NearnessOf(*other));
    // A vehicle counts as nearer than it is, so the nearest may stand beyond the reach.
    const float nearestReach = Sqrt(nearest / kVehicleNearness);
    if (!(nearestReach <= search.TargetReach())) FindPlayersNear(grid, eye, nearestReach, found);
    return found;
}

} // namespace

void LookForTarget(AI& ai) {
    Player& player = *ai.Player;
    if (const Player* old = player.LookFor; old && (SharedTeams(player, *old) || PlayerIsDead(old) || IsParked(*old))) {
        SetTarget(player, nullptr);
    }

    TargetSearch search(ai);
    for (Player* other : PlayersThatMatterTo(search)) search.Visit(*other);
    if (search.Nearest()) SetNearestPlayer(ai, search.Nearest());
    if (search.Choice() == player.LookFor) return;

    SetLookFor(player, search.Choice());
    player.LineOfFire.Set(LineOfFireBit::NoClearShot);
    if (SharedTeams(player, *player.LookFor) && ai.Mode.Has(AIMode::Attack)) ai.Mode = AIMode::Guard;
}

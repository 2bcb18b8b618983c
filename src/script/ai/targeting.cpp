// How a computer player chooses its target among all players, and finds the one it must not walk into.
#include "game/session/players.h"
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
        if (&other == &Self || PlayerIsDead(&other) || BodyOf(other).Mother) return;
        if (IsAntiAircraftGun(Self) && !IsWorthShootingDown(other)) return;
        const Vec3 toEye = Eye - BodyOf(other).Position.R;
        NoteNearest(other, LengthSq(toEye));
        if (IsParked(other) || (other.TeamMask == Self.TeamMask && Searcher.Mode != AIMode::Follow)) return;
        Consider(other, toEye);
    }

    Player* Choice() const { return Best; }

private:
    void NoteNearest(Player& other, float distanceSq) {
        if (IsVehicle(other)) distanceSq *= kVehicleNearness;
        if (distanceSq >= NearestDistanceSq) return;
        if (Searcher.ViewRange >= kMeleeViewRange || other.Flags.Has(PlayerFlag::ComputerDriven) ||
            IsActiveVehicle(other)) {
            Searcher.NearestPlayer = &other;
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
    float NearestDistanceSq = std::numeric_limits<float>::infinity();
};

} // namespace

void LookForTarget(AI& ai) {
    Player& player = *ai.Player;
    if (const Player* old = player.LookFor; old && (SharedTeams(player, *old) || PlayerIsDead(old) || IsParked(*old))) {
        SetTarget(player, nullptr);
    }

    TargetSearch search(ai);
    for (Player* other = GetOrderedPlayers(); other; other = other->Next) search.Visit(*other);
    if (search.Choice() == player.LookFor) return;

    player.LookFor = search.Choice();
    player.LineOfFire.Set(LineOfFireBit::NoClearShot);
    if (SharedTeams(player, *player.LookFor) && ai.Mode.Has(AIMode::Attack)) ai.Mode = AIMode::Guard;
}

/*
 * Turns what the bot sees of the world into one tick's input. Think picks a single thing to do, in
 * the order threat, item nearby, first unfinished objective, and the functions it calls shoot,
 * walk or drive accordingly. Aim and buttons take different ways: LookAt writes the global mouse
 * deltas, which take effect on the next tick, while movement, fire and use are returned. Decisions
 * are worked out anew from the live world; what lasts between ticks is the items visited, the last
 * place, the stuck count, the detour and whether it has driven.
 */
#include "play/play/mission_bot.h"

#include "actors/persons/red.h"
#include "actors/weapons/hand_weapons.h"
#include "game/interface/briefing/entries.h"
#include "game/interface/briefing/mission_map.h"
#include "game/session/players.h"
#include "game/session/session.h"
#include "platform/shell/main_window.h"
#include "script/ai/ai_list.h"
#include "script/ai/senses.h"
#include "world/hierarchy.h"
#include "world/object_database.h"
#include "world/screen.h"

#include <algorithm>

namespace {

constexpr float kSightRange = 900;
constexpr float kFightRange = 350;
constexpr float kBlastRange = 170;
constexpr float kPickUpRange = 250;
constexpr float kGetOutRange = 800;

Player& Hero() { return *LocalPlayer(); }
Vec3 Place() { return WorldPositionOf(BodyOf(Hero())); }
float RangeTo(const Project& project) { return Length(Flat(WorldPositionOf(project) - Place())); }

// The nearest of those that `wanted` holds for, or none.
const Project* Nearest(float range, const auto& wanted) {
    const Project* nearest = nullptr;
    for (const Project* project = ActiveProjects; project; project = project->ActiveNext) {
        if (!wanted(*project) || RangeTo(*project) > range) continue;
        nearest = project;
        // The range shrinks to the best found so far: after a find at 300, one at 400 is refused.
        // At equal distance the later one in the list wins.
        range = RangeTo(*project);
    }
    return nearest;
}

bool IsPerson(const Project& project) { return project.Owner && !IsVehicle(*project.Owner); }

// Whoever has a clear shot at the hero can be shot back at.
bool IsThreat(const Project& project) {
    const AI* ai = FindAIOfBody(project);
    if (!ai || PlayerIsDead(ai->Player) || ai->Player->LookFor != &Hero() || !AIHasClearShot(*ai)) return false;
    if (IsPerson(project)) return ai->FireDelay > 0 && RangeTo(project) < kFightRange;
    return ai->WeaponPart > 0 && RangeTo(project) < 600;
}

bool IsStanding(const Project* target) {
    return target && (target->Owner ? !PlayerIsDead(target->Owner) : target->Flags.Has(ProjectFlag::Drawn));
}

// Positive to the right.
float BearingOf(const Project& from, Vec3 point) {
    const Vec3 way = WorldToLocal(from, Flat(point - WorldPositionOf(from)));
    return Atan2(way.X, way.Z);
}

// The game turns by 1/600 of a radian a count, weighed by the sixtieths of a second since its last look, and never by
// more than a tick's: that is what the bot's looks, once a tick, are weighed by.
void MoveMouse(float right, float down, float mostTurn) {
    constexpr auto kCountsPerRadian = static_cast<float>(600 / (60 / kTicksPerSecond));
    MouseDeltaX = ToInt(std::round(std::clamp(right, -mostTurn, mostTurn) * kCountsPerRadian));
    MouseDeltaY = ToInt(std::round(std::clamp(down, -mostTurn, mostTurn) * kCountsPerRadian * AspectFactor));
}

} // namespace

bool LookAt(Vec3 point, float tolerance, float mostTurn) {
    const Project& eye = PartOf(Hero(), kRedHolder);
    const float right = BearingOf(BodyOf(Hero()), point);
    // Both slopes are arcsines of the Y of a unit vector: 0.5 for the way to the point against 0
    // for the view gives 0.52 radians to turn.
    const float down = Asin(UnitOr(point - WorldPositionOf(eye)).Y) - Asin(eye.Dof.R.Y);
    const bool onTarget = std::max(std::fabs(right), std::fabs(down)) < tolerance;
    if (!onTarget) MoveMouse(right, down, mostTurn);
    return onTarget;
}

namespace {

bool CanUse(WeaponKind kind) {
    const auto isOfKind = [kind](const Project* item) { return WeaponKindOf(*item) == kind; };
    return std::ranges::any_of(HeldItems(Hero()), isOfKind) && !LacksAmmoFor(Hero(), kind);
}

WeaponKind BestGun() {
    using enum WeaponKind;
    for (const WeaponKind kind : {Rifle, SniperRifle, MachineGun, Gun}) {
        if (CanUse(kind)) return kind;
    }
    return Knife;
}

// Units a tick, as the sample's weapon table has it.
float AmmoSpeedOf(WeaponKind kind) {
    using enum WeaponKind;
    // Shoot divides by this, so no case may give 0. Kinds without a case of their own, such as the
    // knife, take the machine gun's 45.
    switch (kind) {
    case Gun: return 40;
    case Rifle: return 50;
    case SniperRifle: return 80;
    case Bazooka: return 16;
    case MachineGun:
    default: return 45;
    }
}

} // namespace

PlayerInput Shoot(const Project& target, Aim aim) {
    const bool rocket =
        target.Owner && !IsPerson(target) && RangeTo(target) < kSightRange && CanUse(WeaponKind::Bazooka);
    const WeaponKind kind = rocket ? WeaponKind::Bazooka : BestGun();
    // Nearer than 170 units the hero steps back instead of firing a rocket, as soon as it faces
    // the target to within 0.3 radians.
    if (rocket && RangeTo(target) < kBlastRange && LookAt(WorldPositionOf(target), 0.3f, aim.MostTurn))
        return {.Forward = -kFullMove};
    // The look it asks for now is taken on the next tick: a tick more of the way the target goes.
    const float ticks = RangeTo(target) / AmmoSpeedOf(kind) + 1;
    // A rifle target 500 units away is 500 / 50 + 1 = 11 ticks off, so one that moves 2 units a
    // tick is led by 22.
    const Vec3 lead = Flat(target.Velocity) * ticks + Vec3{0, IsPerson(target) ? -1.0f : -8, 0};
    if (HeldWeaponKind(Hero()) != kind)
        return {.Buttons = KeyCodeButtons(kKeyFirstWeapon + static_cast<int>(kind) - 1)};
    const bool loaded = gPacketCounter >= Hero().LastShot + Hero().FireInterval;
    const float miss = rocket ? 10 : aim.Miss;
    // Until the weapon is loaded LookAt is not called here, so the aim is not corrected between
    // shots. The tolerance is an angle that narrows with distance: a miss of 2.5 units at 250
    // units allows 0.01 radians.
    const bool fires = loaded && LookAt(WorldPositionOf(target) + lead, miss / RangeTo(target), aim.MostTurn);
    return fires ? PlayerInput{.Buttons = Button::Fire} : PlayerInput{};
}

PlayerInput MissionBot::Think() {
    // On board, threats and items are left alone, and the objectives below lead to Drive.
    if (!IsRiding(Hero())) {
        if (const Project* threat = Nearest(kSightRange, IsThreat)) return Shoot(*threat);
        if (const Project* item = NextItem()) return Walk(WorldPositionOf(*item));
    }
    for (int objective = 0; objective < std::ssize(Plan.Objectives); ++objective) {
        if (IsObjectiveDone(objective)) continue;
        for (const std::string& name : Plan.Objectives[objective].Targets) {
            if (const Project* target = FindBriefingTarget(name); IsStanding(target)) return Pursue(objective, *target);
        }
    }
    return {};
}

const Project* MissionBot::NextItem() {
    const Project* item = Nearest(kPickUpRange, [&](const Project& it) {
        return it.Flags.Has(ProjectFlag::WorldItem) && !it.Mother && !std::ranges::count(Visited, &it);
    });
    // The item is marked while the hero stands on it and still returned this once; from the next
    // tick it is passed over, so one that stays lying there cannot hold the bot. The pointers are
    // compared, not followed.
    if (item && RangeTo(*item) < 6) Visited.push_back(item);
    return item;
}

PlayerInput MissionBot::Pursue(int objective, const Project& target) {
    // Driven keeps the hero from going back to the vehicle after getting out.
    if (IsRiding(Hero()) || (objective == DrivesTo && !Driven)) return Drive(target);
    return Plan.Objectives[objective].Goal == sample::Goal::Defeat ? Attack(target) : Walk(WorldPositionOf(target));
}

// Along the level's first road.
PlayerInput MissionBot::Drive(const Project& goal) {
    if (!IsRiding(Hero())) {
        const Project& vehicle = BodyOf(*NotUsedPlayersTable[0]);
        PlayerInput input = Walk(vehicle.Position.R);
        if (RangeTo(vehicle) < vehicle.Radius + 10) input.Buttons.Set(Button::Use);
        return input;
    }
    Driven = true;
    const Project& vehicle = RootOf(BodyOf(Hero()));
    const float speed = Length(vehicle.Velocity);
    if (RangeTo(goal) < kGetOutRange) return speed < 2 ? PlayerInput{.Buttons = Button::Use} : PlayerInput{};

    const auto& road = Plan.Land.Roads.front();
    // If no point lies more than 200 ahead, the search ends on the last point, which is left out
    // of the range for that. It needs a road with at least one point that leads towards greater Z.
    const auto next = std::find_if(road.begin(), road.end() - 1, [](auto spot) { return spot.Z > Place().Z + 200; });
    const float steering = std::clamp(-3 * BearingOf(vehicle, {next->X, 0, next->Z}), -1.0f, 1.0f);
    return {.Side = ToInt<int8_t>(steering * kFullMove), .Forward = static_cast<int8_t>(speed < 5 ? kFullMove : 0)};
}

// A person is sought out until it shows itself, and a fuel tank is set off through the barrel beside it.
PlayerInput MissionBot::Attack(const Project& target) {
    static constinit TypeName kBarrel{"barrel"};
    const bool fieldGun = target.Owner && target.Owner->Type == ActorType::GgGun;
    if (RangeTo(target) > (IsPerson(target) ? 60 : fieldGun ? kSightRange + 100 : kFightRange))
        return Walk(WorldPositionOf(target));
    if (target.Owner) return Shoot(target);
    const Project* barrel = Nearest(kFightRange, [&](const Project& it) {
        return kBarrel.Matches(it) && IsStanding(&it) && Distance(it.Position.R, target.Position.R) < 120;
    });
    return barrel ? Shoot(*barrel) : Walk(WorldPositionOf(target));
}

// It steps round what is in the way.
PlayerInput MissionBot::Walk(Vec3 goal) {
    constexpr int kPatience = 25, kDetourTicks = 50;
    // Counts ticks in a row with a move of less than 0.3 units. The 26th starts a detour of 50
    // ticks, and one real step sets the count back to 0.
    StuckTicks = Distance(Place(), LastPlace) < 0.3f ? StuckTicks + 1 : 0;
    LastPlace = Place();
    if (StuckTicks > kPatience) DetourUntil = gPacketCounter + kDetourTicks;

    if (gPacketCounter < DetourUntil) {
        return {.Side = static_cast<int8_t>(gPacketCounter / 500 % 2 ? kFullMove : -kFullMove)};
    }
    // At eye height the look stays level, however high or low the goal lies.
    goal.Y = WorldPositionOf(PartOf(Hero(), kRedHolder)).Y;
    LookAt(goal, 0.15f);
    return {.Forward = kFullMove};
}

/*
 * Steers the local player by publishing keys and mouse motion, one decision for each call of
 * Think. The goal is chosen afresh each time and turned into a bearing in the body's own frame,
 * from which the turn and the keys follow. Only the tick count, the sidestep and the dice last
 * from call to call.
 */
#include "play/network/bot.h"

#include "game/session/players.h"
#include "host/shared_input.h"
#include "world/hierarchy.h"

using host::Key;

namespace {

void Hold(Key key, bool down) { host::PublishKey(static_cast<uint8_t>(key), down); }

// Walks the whole list of active projects. Gives null if none is wanted, and of two equally near
// the one earlier in the list.
template <typename Wanted>
const Project* Nearest(Vec3 place, Wanted&& wanted) {
    const Project* nearest = nullptr;
    for (const Project* project = ActiveProjects; project; project = project->ActiveNext) {
        if (!wanted(*project)) continue;
        if (!nearest || DistanceSq(WorldPositionOf(*project), place) < DistanceSq(WorldPositionOf(*nearest), place)) {
            nearest = project;
        }
    }
    return nearest;
}

// A project can have an owner without being its body, so the owner alone does not make it an
// actor.
const Player* ActorOf(const Project& project) {
    return project.Owner && IsBodyOf(*project.Owner, project) ? project.Owner : nullptr;
}

} // namespace

// On foot, items come first until three are held, then a free vehicle for those that drive, then
// the nearest living rival. A rider goes straight for rivals. The result may be null.
const Project* Bot::ChooseGoal(const Player& self) const {
    const Vec3 place = WorldPositionOf(BodyOf(self));
    const auto isItem = [](const Project& it) { return it.Flags.Has(ProjectFlag::WorldItem) && !it.Owner; };
    const auto isFreeVehicle = [](const Project& it) {
        return ActorOf(it) && IsVehicle(*it.Owner) && !it.Owner->Flags.Has(PlayerFlag::Occupied);
    };
    const auto isRival = [&](const Project& it) {
        return ActorOf(it) && !IsVehicle(*it.Owner) && it.Owner != &self && it.Owner->Health > 0;
    };
    const Project* goal = nullptr;
    if (!IsRiding(self) && HeldItems(self).size() < 3) goal = Nearest(place, isItem);
    if (!IsRiding(self) && Drives && !goal) goal = Nearest(place, isFreeVehicle);
    return goal ? goal : Nearest(place, isRival);
}

void Bot::Think() {
    const Player& self = *LocalPlayer();
    const Project* goal = ChooseGoal(self);
    const Project& body = RootOf(BodyOf(self));
    // Without a goal the bearing is an eighth of a turn, about 0.79, so a bot on foot keeps
    // turning.
    const Vec3 way = goal ? WorldToLocal(body, WorldPositionOf(*goal) - body.Position.R) : Vec3{1, 0, 1};
    const float bearing = Atan2(way.X, way.Z);
    const bool atVehicle = goal && goal->Owner && IsVehicle(*goal->Owner) && Length(way) < goal->Radius + 10;

    if (++Ticks % 20 == 0) Sidestepping = Dice.Next() % 5 == 0;
    const bool driving = IsRiding(self);
    host::PublishMouseMotion(driving ? Dice.Next() % 9 - 4 : ToInt(bearing * 25), Dice.Next() % 3 - 1);
    Hold(Key::W, true);
    Hold(Key::D, driving ? bearing > 0.1f : Sidestepping);
    Hold(Key::A, driving && bearing < -0.1f);
    Hold(Key::Space, Dice.Next() % 50 == 0);
    Hold(Key::Q, Dice.Next() % 100 == 0);
    Hold(Key::E, driving ? Dice.Next() % 400 == 0 : atVehicle);
    // On foot this needs a goal with an owner, which items lack, within 0.3 radians of straight
    // ahead.
    Hold(Key::LeftControl, driving || (goal && goal->Owner && std::abs(bearing) < 0.3f));
}

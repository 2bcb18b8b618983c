/*
 * Turns a stream of dice into play, one tick for each Step. Step renews the input when its time is
 * up, lets Interfere save, look around or carry a living hero elsewhere, and then either runs a
 * bare tick or draws a frame. A frame that reports the end of the level leads to Restart. Choices
 * come from the one generator, so adding or removing a throw changes the rest of the game that a
 * seed gives.
 */
#include "play/robustness/random_player.h"

#include "actors/persons/bodies.h"
#include "actors/persons/red.h"
#include "game/flow/level_end.h"
#include "game/flow/saved_game.h"
#include "game/interface/items.h"
#include "game/session/session.h"
#include "host/controls.h"
#include "world/hierarchy.h"
#include "world/land_queries.h"
#include "world/views.h"

// The vehicle is left more rarely than anything else is tried, so that it gets somewhere.
void RandomPlayer::ChooseInput() {
    // Axis(2) gives -2 to 2, so two times in three the aim hardly moves. Forward is full two times
    // in three, which keeps the hero travelling.
    Input = {.Pitch = Axis(OneIn(3) ? kFullAim : 2),
             .Turn = Axis(OneIn(3) ? kFullAim : 4),
             .Side = Axis(OneIn(3) ? kFullMove : 0),
             .Forward = OneIn(3) ? Axis(kFullMove) : int8_t{kFullMove}};
    if (OneIn(2)) Input.Buttons.Set(Button::Fire);
    if (OneIn(2)) Input.Buttons.Set(Button::DirectAim);
    if (OneIn(8)) Input.Buttons.Set(Button::Jump);
    if (OneIn(IsRiding(Game.Hero()) ? 15 : 8)) Input.Buttons.Set(Button::Use);
    if (OneIn(4)) Input.Buttons.Set(KeyCodeButtons(Dice.Next() % 16));
    // An input lasts 1 to 50 ticks, or now and then up to 300.
    InputTicksLeft = 1 + Dice.Next() % (OneIn(8) ? 300 : 50);
}

// Alone and on foot the hero follows the mouse, whose effect depends on the clock. A seed is to give the same game.
void RandomPlayer::LookAround() const {
    constexpr float kRadiansPerCount = 0.001f, kSteepest = 0.8f;
    Project& holder = PartOf(Game.Hero(), kRedHolder);
    const float tilt = Input.Pitch * kRadiansPerCount;
    // A tilt that would reach the limit is dropped, not cut short. A pitch of 100 counts is 0.1,
    // so at 0.75 it is refused and the holder stays at 0.75.
    if (std::abs(holder.Dof.R.Y + tilt) < kSteepest) RotateProject(holder, holder.Right.R, tilt);
    TurnAboutUp(Game.Body(), Input.Turn * kRadiansPerCount);
}

void RandomPlayer::Arm() {
    constexpr const char* kWeapons[] = {"gun",     "snipegun", "rifle1",  "gasw",   "flamew",
                                        "bazooka", "kpist",    "grenade", "detonat"};
    Player& hero = Game.Hero();
    AddPlayerItem(hero, GetProject(kWeapons[Dice.Next() % std::size(kWeapons)]));
    hero.Bullets = hero.FuelAmmo = 200;
    hero.HeavyAmmo = 20;
}

// Arrives beside it with the use button down.
void RandomPlayer::VisitSomething() {
    const bool wantsVehicle = OneIn(2);
    std::vector<const Project*> sights;
    for (const Project* it = ActiveProjects; it; it = it->ActiveNext) {
        // Attached parts and the hero's own projects are passed over, and so is anything that does
        // not stand over its land face, since the hero is to be put down next to it.
        if (it->Mother || it->Owner == &Game.Hero()) continue;
        if (!it->LandFace || !VertexInsideFaceRXZ(it->LandFace, it->Position.R)) continue;
        const bool isActor = it->Owner && IsBodyOf(*it->Owner, *it);
        // The conditional takes in the whole of both sides: a wish for a vehicle accepts only
        // vehicles, the other accepts any actor, vehicles included, or an item with an icon.
        if (wantsVehicle ? isActor && IsVehicle(*it->Owner) : isActor || ItemIcon(*it)) sights.push_back(it);
    }
    if (sights.empty()) return;
    const Project& sight = *sights[Dice.Next() % sights.size()];
    // The hero lands on the side towards the middle of the world, 2 beyond the thing's radius, so
    // that a visit near the border does not put him outside. The second argument points back at
    // the thing.
    const Vec3 inward = UnitOr(Flat(-sight.Position.R));
    Game.Place(sight.Position.R + inward * (sight.Radius + 2), -inward);
    // This replaces whatever was chosen for this tick and holds for ten ticks, this one included.
    Input = {.Buttons = Button::Use};
    InputTicksLeft = 10;
}

void RandomPlayer::SaveAndLoad() {
    // A refused save ends the attempt, so an older file in the slot is not loaded instead.
    if (!SaveGame("sg0.dat")) return;
    LoadGame("sg0.dat");
    ResumePlay();
    ++Count.Loads;
}

void RandomPlayer::Interfere() {
    if (!RespawnMode && OneIn(5000)) SaveAndLoad();
    if (IsRiding(Game.Hero())) {
        ++Count.TicksRiding;
        return;
    }
    if (!RespawnMode) LookAround();
    // The count starts at 0, so the first tick on foot makes a visit. It stands still while the
    // hero rides.
    if (--TicksToVisit > 0) return;
    TicksToVisit = 50 + Dice.Next() % 600;
    Arm();
    VisitSomething();
}

PassResult RandomPlayer::Draw() {
    constexpr void (*kViews[])() = {SetViewNormal, SetViewChaseBehind, SetViewChaseFront, SetViewFixedAngle,
                                    SetViewOrbit};
    // Step has already set WasAlive for this tick, so the view of a dead hero is left alone.
    if (WasAlive && OneIn(3)) kViews[Dice.Next() % std::size(kViews)]();
    ++Count.Frames;
    return Game.Frame(Input);
}

// A level that was won counts as lost here, since the next one would take the place of this process.
void RandomPlayer::Restart() {
    constexpr int kLost = 2;
    EndGameStatus = kLost;
    // Space stays down for the whole of EndLevel and is let go before the level starts again.
    host::NoteKey(host::Key::Space, true);
    EndLevel(false);
    host::NoteKey(host::Key::Space, false);
    RestartInPlace();
    ResumePlay();
    ++Count.Restarts;
}

void RandomPlayer::Step() {
    const bool alive = Game.Hero().Health > 0;
    // Only the step from living to dead adds one, however long the hero stays dead.
    Count.Deaths += WasAlive && !alive;
    WasAlive = alive;
    if (--InputTicksLeft <= 0) ChooseInput();
    if (alive) Interfere();

    // It is a frame that ends the level of the dead.
    const int ticksPerFrame = alive || RespawnMode ? 250 : 60;
    // Once the level is no longer running no dice are thrown here, and each step draws until a
    // frame reports the end.
    if (EndGameStatus == kLevelRunning && !OneIn(ticksPerFrame)) {
        Game.Run(1, Input);
    } else if (Draw() == PassResult::LevelOver) {
        Restart();
    }
    Game.TakeSent();
}

/*
 * Plays the opening or the collapse of a canopy by morphing it along one animation. OpenParachute
 * prepares the project, notes the starting tick and installs a callback. The callback derives the
 * position from the seconds since then and removes itself at the end, which leaves the last pose
 * standing.
 */
#include "actors/vehicles/parachute.h"

#include "world/animation.h"
#include "world/projects.h"
#include "world/upcalls.h"

// The animation runs from the open canopy at 0 to the packed one at 1.

static float SecondsSinceStart(const Project& canopy) {
    return static_cast<float>((gPacketCounter - canopy.EffectStartTick) / kTicksPerSecond);
}

static void MorphCanopy(Project& canopy, float position, bool finished) {
    SetFlags(canopy, ProjectFlag::Drawn);
    if (finished) {
        canopy.TickCallback = nullptr;
    } else {
        Morph(canopy, 0, position, 1);
    }
}

static void OpenParachuteMorph(Project& canopy) {
    const float seconds = SecondsSinceStart(canopy);
    MorphCanopy(canopy, 1 - seconds, seconds > 1);
}

static void CloseParachuteMorph(Project& canopy) {
    const float seconds = SecondsSinceStart(canopy);
    // Stops at 0.9, just short of the fully packed pose.
    MorphCanopy(canopy, seconds, seconds > 0.9f);
}

void OpenParachute(Project& canopy, bool on) {
    // Loaded once, on the first call, and shared by every canopy.
    static const int animation = LoadAnimation(0, kToLastFrame, "ANM\\aparach.anm", 6, 0);
    GetObjects(canopy);
    canopy.DisplayedObject = canopy.Large();
    // A canopy used again already has the animation, and a second copy would only pile up.
    if (canopy.Animations.empty()) AddAnimation(canopy, animation);
    SetFlags(canopy, ProjectFlag::KeepsObjects | ProjectFlag::Drawn);
    Morph(canopy, 0, on ? 1 : 0, 1);
    canopy.TickCallback = on ? OpenParachuteMorph : CloseParachuteMorph;
    canopy.EffectStartTick = gPacketCounter;
}

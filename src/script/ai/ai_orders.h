// What scripts and vehicles can ask of a computer player.
#pragma once

#include "script/ai/ai.h"

// The numbers are those that scripts pass.
enum class AIVar {
    Target,
    Alert,
    Unused,
    Mode,
    PlayerFlags,
    TeamMask,
    MaxViewRange,
    HearingRange,
    ViewRange,
    AimSpread = 10,
    Bombing,
};

// Also reaches the guns that the AIs carry. A target is the number of a human player who exists.
void SetAIVar(std::span<AI* const> ais, AIVar which, float value);
void SetAIMoveTo(std::span<AI* const> ais, Vec3 point);
void SetAITargetTo(std::span<AI* const> ais, Vec3 point);
// In the next event pass each AI leaves its vehicle for a human to take.
void QueueAIToVehicle(std::span<AI* const> ais);

// Carries along the route and the points of the AI that has this body, if one has.
void MoveAIRoute(const Project& body, Vec3 displacement);
// Nothing when no AI has this body or it attacks already.
void AIStartAttack(const Project& body);
// Sends the AIs near a grenade that has just been thrown into cover.
void WarnAIsOfGrenade(const Project& grenade);

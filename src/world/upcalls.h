// Everything that the world needs from the layers above it. Each routine is defined by the module that owns it.
#pragma once

#include "world/project.h"

#include <optional>
#include <string_view>

// --- Shell

void PumpMessages();
double GetTime();

// --- Renderer

// Through the back end's slot; none while no back end runs.
TextureHandle RequestTexture(std::string_view name, bool forInterface);

// --- Sound

void StopProjectSounds(Project& project);

// --- Scripts

// Binds the script of that name, if there is one, and runs its "startup".
void BindScript(Project& project, std::string_view name);
// Runs the bound script's "killed" first.
void UnbindScript(Project& project);

// --- Session

// The tick counter.
extern int gPacketCounter;

// This machine's player; none while no player exists.
Player* LocalPlayer();
void QueueItemRebirth(Project& item);

// --- Actors

bool IsBodyOf(const Player& player, const Project& project);
// The turn that an aeroplane's controls ask for, in its own axes; none for any other actor.
std::optional<Vec3> WantedAircraftTurn(const Player& player);

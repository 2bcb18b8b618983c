// Everything that the world needs from the layers above it. Each routine is defined by the module that owns it.
#pragma once

#include "base/bytes.h"
#include "world/project.h"

#include <optional>
#include <string_view>

struct ScriptEvent;

// --- Shell

void PumpMessages();
double GetTime();
extern float FrameTime;
void UpdateFrameTime();

// --- Renderer

// Through the back end's slot; none while no back end runs.
TextureHandle RequestTexture(std::string_view name, bool forInterface);
void SetNoiceTexture(std::string_view name, int slot, float scale, int levels);
// Whether the back end's frame slot is filled, and the call through it.
bool CanRenderFrame();
void RenderFrame();

// --- Sound

void StopProjectSounds(Project& project);
void UpdateSoundChannels();

// --- Scripts

// Binds the script of that name, if there is one, and runs its "startup".
void BindScript(Project& project, std::string_view name);
// Runs the bound script's "killed" first.
void UnbindScript(Project& project);

// False for a project without a script.
bool HasScriptFunction(const Project& project, std::string_view function);
// Run "touched" and "HitItem" in the project's script, if it has them.
void RaiseTouched(Project& project, const Project& other, Vec3 normal);
void RaiseHitItem(Project& item, const Project& toucher, int kind, int playerIndex);

void RunScriptEvent(ScriptEvent& event);
void FreeScriptEvent(ScriptEvent& event);
// Frees the event if it is meant for the project's script, and says whether it did.
bool CheckAndFreeScriptEventProject(ScriptEvent* event, Project* project);
Project* GetScriptEventProject(const ScriptEvent& event);
void SaveScriptEvent(const ScriptEvent& event, int ticksLeft, ByteWriter& out);
void LoadScriptEvent(ByteReader& in);

// --- Session

// The tick counter.
extern int gPacketCounter;
extern int CurrentLevel;

// This machine's player; none while no player exists.
Player* LocalPlayer();
// Its place among the human players, or -1.
int HumanPlayerIndex(const Player& player);
void QueueWorldItemRebirth(const Project& item);
void AddWorldItem(Project& item);
void ClearItemMotion(Project& item);

// --- Actors

bool IsBodyOf(const Player& player, const Project& project);
// The turn that an aeroplane's controls ask for, in its own axes; none for any other actor.
std::optional<Vec3> WantedAircraftTurn(const Player& player);
bool IsVehicleActor(const Player& player);
bool IsOccupiedVehicle(const Player& player);
// The collision pass forgets that the actor has touched an object.
void ClearTouchedObject(Player& player);

// The number of the first actor type whose name starts with the text, or -1.
int FindActorTypeByPrefix(std::string_view prefix);
void NewWorldVehicle(int type, Face* landFace, Vec3 position);
void InitVehicleSoundClasses();

void ResetEffectPools();
void SetProjectFaceStyle(Project& project, uint8_t alpha, FaceFlags flags, Rgb colour);
void SetProjectFaceTexture(Project& project, TextureHandle texture);

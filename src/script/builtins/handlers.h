// The handlers of all built-ins, by the file that defines them. arguments.h says what their parameters mean.
#pragma once

#include "script/builtins/arguments.h"

// --- scripts.cpp

void ZOLCallScript(ScriptInstance& caller);
// Like ZOLCallScript it takes only the caller, because the call's details lie on the script stack:
// the handler pops delay, function, number and target itself and leaves the arguments for the
// called function. Here the target is looked up as a project name with a number, not as a script
// name.
void ZOLCallScript_inst(ScriptInstance& caller);
void ZOLGetProInstanceNr(ProjectOrOwn project, Result number);
// An extension below 10 is padded with a zero, so "door" with 7 looks for the object "door.07" and
// with 12 for "door.12".
void ZOLGetInstanceNr(Text name, int extension, Result number);
void ZOLInstanceNrExists(Text script, int number, Result exists);

// --- projects.cpp

void ZOLGetProject(Result index, Text name, int mode);
// A miss is fatal here, whereas ZOLFindWorldProject answers kNoProject. A script that is not sure
// the object exists needs the latter.
void ZOLGetProjectNr(Text name, int extension, Result index);
void ZOLGetProjectExtNr(ProjectOrOwn project, Result number);
void ZOLGetMyProjectInx(OwnProject own, Result index);
// An unknown name gives kNoMesh and does not stop the game.
void ZOLGetDataIndex(Text name, Result dataindex);
void ZOLGetProDataIndex(Project& project, Result dataindex);
void ZOLFindWorldProject(Text name, Result index);
// The caller's own project is the one replaced: the successor takes its place, and the caller is
// freed through a timed event, so its index must not be kept.
void ZOLReplaceProject(OwnProject own, Text name, Result index);
void ZOLGetMother(ProjectOrOwn project, Result index);
// The mother comes first. Both projects must be in use, and the child loses HitsOthers when it is
// bound.
void ZOLAddChild(ProjectOrOwn mother, ProjectOrOwn child);
void ZOLRemoveChild(ProjectOrOwn project);

// --- motion.cpp

void ZOLSetPosition(ProjectOrOwn project, Vec3 position);
void ZOLGetPosition(ProjectOrOwn project, VectorResult position);
void ZOLMoveProject(ProjectOrOwn project, Vec3 offset);
// The fixed project comes first and the moved one second, the reverse of the order in which
// PlaceAtProject takes them.
void ZOLAlignProject(ProjectOrOwn base, ProjectOrOwn project, Vec3 offset);
void ZOLAlignToLand(OwnProject own, float offset);
void ZOLFetchLandFace(ProjectOrOwn project);
void ZOLSetProVect(ProjectOrOwn project, ProjectAxis which, Vec3 direction);
void ZOLGetProVect(ProjectOrOwn project, ProjectAxis which, VectorResult direction);
// The calling project lends the axis and the other one turns. With kOwn for the second, a project
// rolls about its own Dof axis.
void ZOLRollProject(OwnProject own, ProjectOrOwn project, float angle);
void ZOLPitchProject(OwnProject own, ProjectOrOwn project, float angle);
void ZOLYawProject(OwnProject own, ProjectOrOwn project, float angle);
void ZOLSetSpeed(ProjectOrOwn project, Vec3 velocity);
// Component 0 is X, 1 is Y and 2 is Z; any other number changes nothing.
void ZOLSetSpeedVar(ProjectOrOwn project, int component, float speed);
void ZOLReadSpeed(ProjectOrOwn project, VectorResult velocity);
void ZOLSetAngularSpeed(ProjectOrOwn project, Vec3 inOwnAxes);
// AngularVelocity is held in world axes, so this value is stored as it comes, while
// ZOLSetAngularSpeed has to convert first.
void ZOLSetAbsAngSpeed(ProjectOrOwn project, Vec3 inWorldAxes);
void ZOLApplyForce(ProjectOrOwn project, Vec3 lever, Vec3 force);
void ZOLSetDrag(ProjectOrOwn project, float along, float across, float angular);
void ZOLParachute(int index, int on);
void ZOLSetTTL(ProjectOrOwn project, float seconds);
void ZOLGetDistance(ProjectOrOwn project, ProjectOrOwn other, Result distance);
void ZOLGetLength(Vec3 vector, Result length);
void ZOLSetPartOfPower(ProjectOrOwn project, float power);
// Reads back the project's Drive, not the Thrust of its owner, although ZOLSetPartOfPower writes
// both.
void ZOLGetPartOfPower(ProjectOrOwn project, Result power);

// --- properties.cpp

void ZOLSetProjectVars(ProjectOrOwn project, ProjectVar which, float value);
void ZOLGouraudOn(ProjectOrOwn project);
void ZOLReplaceTextures(ProjectOrOwn project, Text oldName, Text newName);
// Takes the project's TickCallback, replacing what was there. A later ZOLAddAnimation on the same
// project is then a fatal error, as it demands a free callback.
void ZOLAnimateTexture(ProjectOrOwn project);
void ZOLAddAnimation(ProjectOrOwn project, Text file, int firstFrame, int lastFrame, int loop, float seconds);

// --- damage.cpp

void ZOLSetSmoke(ProjectOrOwn project, Vec3 offset, float size, float alpha, int interval, int randomExtra);
void ZOLAddFire(ProjectOrOwn project);
void ZOLExplode(ProjectOrOwn project);
void ZOLDestroy(ProjectOrOwn project);
void ZOLDamageProject(OwnProject own, ProjectOrOwn project, float damage);

// --- environment.cpp

void ZOLSetLandscape(Text name, Text sea, float waterOffset, float viewDistance);
void ZOLSetLandFace(int face);
void ZOLSetWater(AnyNumber, float waveHeight);
void ZOLSetWeatherType(int kind, Text texture);
void ZOLSetPlanet(Text texture, int flare);
void ZOLSetNoiceTexture(Text name, int slot, float scale, int levels);
void ZOLLightColor(Vec3 colour);
void ZOLLightMin(Vec3 colour);
void ZOLLightDirection(Vec3 direction);
void ZOLBackColor(Vec3 colour);
void ZOLProjectionPlane(InOut distance, bool set);
void ZOLSetLight(ProjectOrOwn project, int red, int green, int blue, LightMode mode);

// --- presentation.cpp

void ZOLPlayFX(ProjectOrOwn project, Text name, float volume, float range, bool loop);
void ZOLStopFX(ProjectOrOwn project, Text name);
void ZOLSetGroundSounds(Text land, Text objects);
// The unnamed AnyNumber holds its place between speaker and volume in the argument list, though
// the handler does not use it.
void ZOLPlayDlg(Text name, ProjectOrOwn speaker, AnyNumber, float volume, float range, Result zero);
void ZOLStopDlg(AnyNumber, Text);
void ZOLSetViewMode(ScriptView view, float pitch, float yaw, float distance);
// Distance, yaw, pitch is the order here and in ZOLAddBriefing, but ZOLSetViewMode takes pitch,
// yaw, distance. Mixing them up compiles without complaint, since all are floats.
void ZOLLockCameraOnObj(Text name, float distance, float yaw, float pitch, float seconds);
void ZOLShowCutscene(Text name);
void ZOLAddBriefing(Text text, Text name, float distance, float yaw, float pitch, int kind);
void ZOLAddMapObject(Text name, int kind);
void ZOLDoneObjective(int objective, int withEarlier);
void ZOLUseMapNumber(int number);

// --- actors.cpp

void ZOLGetPlayerPro(Caller caller, Result body);
void ZOLGetPlayerInx(Human player, Result body);
void ZOLGetPlayerNr(ProjectOrOwn project, Result number);
void ZOLGetLocalNr(Result number);
void ZOLReadPlayer(Human player, Stat which, Result value);
void ZOLChangePlayer(Human player, Stat which, float value);
void ZOLIsDead(Caller caller, Result dead);
void ZOLGetArmor(Caller caller, Result points);
void ZOLSetTeam(Caller caller, int mask);
void ZOLTeamMate(Caller caller, Project& project, Result isMate);
void ZOLIsTeamA(Human player, Result isTeamA);
void ZOLSetSamePlayer(OwnProject own, Project& project);
void ZOLSetPlayerFlags(ProjectOrOwn body, int flag, AnyNumber);
void ZOLSetPlayerFire(OwnProject own);
void ZOLGasMask(ProjectOrOwn project, int on);
void ZOLSetScore(int teamOrPlayer, ScoreKind kind, int points);
void ZOLNewVehicle(Result number, Result instance, int type, Vec3 position, Vec3 direction);
void ZOLChangeVehicle(Human player, VehicleOrOwn vehicle);
void ZOLEnableVehicle(VehicleOrOwn vehicle);
void ZOLDisableVehicle(VehicleOrOwn vehicle);
void ZOLPlayerHasVehicle(Human player, Result dataindex);
void ZOLProIsVehicle(Project& project, Result isVehicle);
void ZOLReadVehicleStat(ProjectOrOwn body, Stat which, Result value);
void ZOLSetVehicleStat(ProjectOrOwn body, Stat which, float value);

// --- items.cpp

void ZOLAddItem(Caller caller, int player, ProjectOrOwn item);
void ZOLRemoveItem(Caller caller, int player, int flag, Result item);
void ZOLPlayerHasItem(Caller caller, int player, Text name, Result has);
// Gives the project index of the held item, or 0 when there is none; ZOLPlayerHasItem makes the
// same search and only tells whether the answer is not 0.
void ZOLPlayerItem(Caller caller, int player, Text name, Result item);
void ZOLDropNamedItem(Caller caller, Text name);
// The item follows from the extension of the caller's object name: one that begins with "gra"
// drops a "grenade". Case does not matter, and an extension that fits no entry drops nothing.
void ZOLDropItem(OwnProject own);
// The "nothing" outcome uses one draw of SyncRandom and the others use three. Changing the number
// of draws shifts what all later users of that sequence get.
void ZOLRandomItem(OwnProject own);
// Just the item's Dataindex is passed on with the icon, so two projects that share a Dataindex
// cannot be given different icons through this call.
void ZOLSetItemTextureNr(ProjectOrOwn item, int icon);

// --- computer_players.cpp

void ZOLAddNewAI(Text name, Vec3 position);
void ZOLSpawnAI(Text name);
void ZOLDeleteAI(Caller caller);
void ZOLAttack(OwnProject own, AnyNumber);
void ZOLSetAIMoveTo(Caller caller, Text name, Vec3 point);
void ZOLSetAITargetTo(Caller caller, Text name, Vec3 point);
void ZOLSetAIVars(Caller caller, Text name, int which, float value);
void ZOLAIToVehicle(Caller caller, Text name);
void ZOLPatrolMode(OwnProject own, AnyNumber, AnyNumber);

// --- control.cpp

void ZOLEndGame(int code);
void ZOLSetRespawnMode(bool on);
void ZOLRandom(Result below1000);
void ZOLGetTime(Result realSeconds);
void ZOLPrintValue(Text text, AnyNumber number);
void ZOLError(Text text);
void ZOLBunkerAttack(AnyNumber);
void ZOLRebirthItem(AnyNumber);
void ZOLShowMessage(Text, AnyNumber);
void ZOLShowInfo(Text);
void ZOLShowNumberInfo(Text text, AnyNumber number);
void ZOLPlayRecorded(Text);
void ZOLKeepPlayback();

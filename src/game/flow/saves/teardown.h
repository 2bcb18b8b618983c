// Emptying the running level and making it whole again: shared by loading a game, a restart and the level's end.
#pragma once

struct Project;

// Drops all events and frees every project that is neither special nor a lasting part of a player.
void FreeAllUsedProjects();
// The computer players first. None of them is reborn.
void DeleteAllPlayers();
bool IsOnFire(const Project& project);
// Starts the smoke of what burns, and the light of what shines, again.
void ReattachProjects();
// Counts a tick without running it, so that the events queued for it run at once.
void RunNextTicksEvents();

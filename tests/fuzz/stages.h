// The states in which the readers meet their inputs. None has a thread running, so that each can be forked.
#pragma once

#include <functional>

// A camera, and a tree without files.
void InEmptyWorld(const std::function<void()>& work);
// A camera and the sample tree, of which nothing has been read.
void InSampleWorld(const std::function<void()>& work);
// The first level, some way into a fight.
void InMission(const std::function<void()>& work);
// The first network level, with two players.
void AsHost(const std::function<void()>& work);
// The first network level, loaded and waiting for the host's world.
void AsJoiner(const std::function<void()>& work);

void StartSound();
// For a fork of a running level: sound, pipes and a stand-in lobby of its own.
void TakeOverLevel();
// The game never goes on after a fatal error in a tick or a frame, so neither does a process that has had one.
void AsTickOrFrame(const std::function<void()>& step);
// Every player walks and fires.
void RunBusyTicks(int ticks);
// A few ticks, a frame and the mission map.
void PlayOn();
// False once the session has stopped, or a fatal error has broken off a tick or a frame.
bool CanPlayOn();

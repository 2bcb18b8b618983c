// The 2D interface that is drawn over the world once a frame.
#pragma once

#include <string_view>

enum class InterfaceMode { Off, InGame, Briefing };

// Whether this frame is seen through a camera lock.
extern bool CameraLockActive;

void InitInterface();
// Called by the back ends' frame routines.
void DrawInterface();

// Each of these three empties the dialogue queue. The last one serves the result screens too.
void StartIngameInterface();
void StartBriefingInterface();
void StartPreBriefingInterface();
void StopInterface();
InterfaceMode GetInterfaceMode();

// The panels that go with the text screens.
void DrawResultPanels();

// Notes for a developer's eyes; the game shows none of them.
inline void DebugNote(std::string_view) {}
[[gnu::format(printf, 1, 2)]] inline void DebugMessage(const char*, ...) {}

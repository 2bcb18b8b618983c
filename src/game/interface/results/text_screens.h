// The full-screen texts before and after a mission.
#pragma once

#include <cstdint>

enum class DebriefMode : uint8_t { None, Success, Fail, PreBriefing };

// With any but None the frame shows the text screen and no world.
void SetDebriefMode(DebriefMode mode);
DebriefMode GetDebriefMode();
void DrawTextScreens();
// No ticks pace a text screen. This reads the keys and pumps the messages until its next frame is due.
void AwaitTextScreenFrame();

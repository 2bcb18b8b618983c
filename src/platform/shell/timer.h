// The game's clock.
#pragma once

// Seconds between the last two rendered frames.
extern float FrameTime;

void InitTimer();
// Seconds since InitTimer. Any thread may ask.
double GetTime();
// Due at the end of every rendered world frame.
void UpdateFrameTime();

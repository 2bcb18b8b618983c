// The game's clock.
#pragma once

// Seconds between the last two rendered frames.
extern float FrameTime;

void InitTimer();
// Seconds since InitTimer. Any thread may ask.
double GetTime();
// Puts a clock of its own in the performance counter's place, one that GetTime then returns as it stands; null puts
// the counter back. Tests run whole games on such a clock, so that the game's time is the same on every run.
void SetTimeSource(double (*source)());
// Due at the end of every rendered world frame.
void UpdateFrameTime();

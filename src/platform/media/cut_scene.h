// Full-screen videos. Space, Esc or Enter skips one.
#pragma once

#include <span>
#include <string>
#include <string_view>

// Plays a video of the install disk's "cutscn" folder, with the running game suspended around it.
void ShowInternalCutScene(std::string_view name);
inline void PlayCutSceneNamed(std::string_view name) { ShowInternalCutScene(name); }

// These two need the display to be free. `subtitles` may be empty.
void PlayCutScene(std::string_view subtitles, const std::string& path);
void PlayIntroVideos(std::span<const std::string> paths);

// Where the install disk keeps the video of that name.
std::string CutScenePath(std::string_view name);

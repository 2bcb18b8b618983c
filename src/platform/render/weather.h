// Snow, rain and bubbles: a cloud of sprites around the camera, for looks only.
#pragma once

#include <string_view>

// Scripts may pass any other number, which draws nothing.
enum class WeatherKind { None, Snow, Rain, Bubbles };

// An empty name stands for the kind's own picture.
void SetWeatherType(WeatherKind kind, std::string_view textureName = {});
// Draws the particles and moves them on, once a frame.
void DrawWeatherParticles();

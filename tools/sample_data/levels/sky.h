// The skies that a level can have, each with its light.
#pragma once

#include "sample_data/kit/script_builder.h"
#include "sample_data/kit/tree.h"

namespace sample {

enum class Sky { Day, Evening, Night, Overcast };
// What the far land fades into.
enum class Horizon { Haze, Sea };

// The same in every level, since the land's shading is painted.
constexpr Vec3 kTowardSun{-5, -4, -4};

// The domes and the disc of the sun and the moon.
void AddSkies(Tree& tree);

// The model that the game keeps around the camera.
std::string DomeOf(Sky sky, Horizon horizon);
// What the colours of the land and the water are multiplied by.
Rgb LandLightOf(Sky sky);
// The calls that set the light and ask for the sun or the moon; due before the landscape is set.
void SetUpLight(ScriptBuilder& script, Sky sky);

} // namespace sample

// A terrain as the game's landscape. The game does not light the land, so light and shade are painted onto it.
#pragma once

#include "sample_data/kit/script_builder.h"
#include "sample_data/kit/tree.h"
#include "sample_data/levels/sky.h"
#include "sample_data/levels/terrain.h"

namespace sample {

// The textures that all landscapes share.
void AddLandTextures(Tree& tree);
// The model and its own textures; the name has at most 7 characters.
void AddLandscape(Tree& tree, std::string_view name, const Terrain& terrain, Sky sky);
// The calls that bring it into a level, with its sky and light.
void SetUpLandscape(ScriptBuilder& script, std::string_view name, Sky sky, float viewDistance,
                    Horizon horizon = Horizon::Haze);

// The land by day as seen from above, without the water over it. Its sand and its darkening under water go by the
// depth, which is the ground's unless another is given.
Rgb LandColour(const Terrain& terrain, Spot spot);
Rgb LandColour(const Terrain& terrain, Spot spot, float depth);

} // namespace sample

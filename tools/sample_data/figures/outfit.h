// The one picture from which a figure is painted.
#pragma once

#include "sample_data/kit/picture.h"
#include "world/mesh.h"

namespace sample {

struct Outfit {
    Rgb Coat, Trousers, Hat;
    enum { Shaven, Moustache, Beard, Masked } Face = Shaven;
    Rgb Hair{70, 50, 34};
    Rgb Trim{176, 150, 76}; // buttons, collar and hatband
};

constexpr Rgb kSkin{214, 164, 132};
constexpr Rgb kHeroCoat{134, 118, 76};

Picture OutfitPicture(const Outfit& outfit);

// The picture's areas, each wrapped around one kind of tube.
enum class Patch { Head, Torso, Hat, Arm, Leg, Foot };
// In a patch u runs once round from the right by the front, and v down the tube with an equal share for each band.
TexCoord PlaceInPatch(Patch patch, TexCoord place);

} // namespace sample

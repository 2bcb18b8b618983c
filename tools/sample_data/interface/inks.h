// The interface's colours. None is black, which is the colour key.
#pragma once

#include "sample_data/kit/picture.h"

namespace sample::ink {

constexpr Pixel kNone{{}, 0};
constexpr Pixel kPaper{{240, 236, 224}};
constexpr Pixel kSteel{{186, 194, 202}};
constexpr Pixel kIron{{112, 120, 130}};
constexpr Pixel kCoal{{22, 26, 32}};
constexpr Pixel kBrass{{232, 184, 74}};
constexpr Pixel kWood{{170, 112, 62}};
constexpr Pixel kOlive{{132, 152, 92}};
constexpr Pixel kRed{{222, 62, 50}};
constexpr Pixel kOrange{{250, 146, 40}};
constexpr Pixel kGreen{{104, 208, 104}};
constexpr Pixel kBlue{{84, 134, 240}};

constexpr Pixel Faint(Pixel ink, uint8_t alpha) { return {ink.Colour, alpha}; }

} // namespace sample::ink

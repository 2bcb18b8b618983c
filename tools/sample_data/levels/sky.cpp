#include "sample_data/levels/sky.h"

#include "sample_data/kit/shapes.h"

namespace sample {
namespace {

constexpr const char* kSun = "skysun.tga";
constexpr const char* kMoon = "skymoon.tga";

struct SkyLook {
    const char* Dome;
    Rgb Zenith, Horizon, Cloud;
    float Cover; // of clouds, 0 to 1
    Rgb Light;   // only in a light that is not white do lamps shine on what moves
    Rgb Shade;
    Rgb LandLight;
    const char* Planet;
};
// By sky.
constexpr SkyLook kSkies[] = {
    {"skyday", {62, 118, 204}, {188, 212, 232}, {248, 248, 250}, 0.45f, kWhite, {110, 110, 118}, kWhite, kSun},
    {"skyeve",
     {52, 66, 128},
     {236, 166, 112},
     {226, 150, 136},
     0.5f,
     {250, 200, 150},
     {84, 76, 90},
     {235, 200, 175},
     kSun},
    {"skynight", {5, 7, 22}, {24, 32, 58}, {38, 44, 64}, 0.35f, {70, 80, 120}, {34, 36, 52}, {70, 80, 120}, kMoon},
    {"skygrey",
     {124, 132, 146},
     {186, 190, 196},
     {162, 166, 174},
     0.7f,
     {170, 172, 180},
     {116, 116, 122},
     {215, 218, 225},
     nullptr},
};

// Deep water as it looks over its bed, which fades out sooner than the water does.
constexpr Rgb kOpenSea{22, 66, 104};

constexpr float kDomeRadius = 2000;
constexpr int kDomeSides = 16;
constexpr int kDomeBands = 6; // above the horizon
constexpr int kDomeRepeats = 2;
// The texture runs from the zenith down to here; all below it is haze, which the far land fades into.
constexpr float kHorizonV = 0.9f;
constexpr float kZenithV = 0.02f;

const SkyLook& LookOf(Sky sky) { return kSkies[static_cast<int>(sky)]; }

std::string DomeName(const SkyLook& look, Horizon horizon) {
    return std::string(look.Dome) + (horizon == Horizon::Sea ? "sea" : "");
}

Picture PaintSky(const SkyLook& look) {
    return PaintPicture(256, 128, [&](float u, float v) {
        const float down = std::min(v / kHorizonV, 1.0f);
        const Rgb air = Mix(look.Zenith, look.Horizon, down * down * down);
        // Clouds thin out toward the horizon, and toward the zenith where the texture is pinched.
        const float thickness = (CloudNoise(u, std::fmod(v * 2, 1.0f), 6, 7) + look.Cover - 1) * 5;
        return Mix(air, look.Cloud, std::min(thickness, 1.0f) * Sin(kPi * down * down));
    });
}

// Seen from inside. Without a colour for its lower half, the sky's haze goes on down there.
Mesh Dome(const char* texture, std::optional<Rgb> below) {
    Mesh dome;
    for (int band = 0; band <= 2 * kDomeBands; ++band) {
        const float fromZenith = kPi / 2 * static_cast<float>(band) / kDomeBands;
        for (int side = 0; side < kDomeSides; ++side) {
            const float around = 2 * kPi * static_cast<float>(side) / kDomeSides;
            const Vec3 direction{Sin(fromZenith) * Sin(around), -Cos(fromZenith), Sin(fromZenith) * Cos(around)};
            dome.AddVertex(direction * kDomeRadius);
        }
    }
    const auto addTriangle = [&](std::initializer_list<std::pair<int, int>> corners) {
        std::vector<int> vertices;
        std::vector<TexCoord> places;
        for (const auto& [band, side] : corners) {
            vertices.push_back(band * kDomeSides + side % kDomeSides);
            const float down = static_cast<float>(std::min(band, kDomeBands)) / kDomeBands;
            places.push_back(
                {static_cast<float>(side * kDomeRepeats) / kDomeSides, std::lerp(kZenithV, kHorizonV, down)});
        }
        const bool plain = below && corners.begin()->first >= kDomeBands;
        dome.AddFace(vertices, plain ? Paint{*below} : Textured(texture), places);
    };
    for (int band = 0; band < 2 * kDomeBands; ++band) {
        for (int side = 0; side < kDomeSides; ++side) {
            if (band > 0) addTriangle({{band, side}, {band + 1, side + 1}, {band, side + 1}});
            if (band < 2 * kDomeBands - 1) addTriangle({{band, side}, {band + 1, side}, {band + 1, side + 1}});
        }
    }
    return dome;
}

// A disc in a glow that fades out before the picture's edge.
Picture PaintPlanet(Rgb bright, Rgb spots, float glow) {
    return PaintPicture(64, 64, [=](float u, float v) {
        const float distance = 2 * Length({u - 0.5f, v - 0.5f, 0});
        const float opacity = std::max((0.6f - distance) * 16, glow * (0.95f - distance));
        return Pixel{Mix(spots, bright, 2 * CloudNoise(u, v, 6, 8)), ToInt<uint8_t>(255 * opacity)};
    });
}

} // namespace

void AddSkies(Tree& tree) {
    for (const SkyLook& look : kSkies) {
        const std::string texture = std::string(look.Dome) + ".tga";
        tree.AddTexture(texture, PaintSky(look));
        tree.AddModel(DomeName(look, Horizon::Haze), {.Shape = Dome(texture.c_str(), {})});
        tree.AddModel(DomeName(look, Horizon::Sea), {.Shape = Dome(texture.c_str(), Tinted(kOpenSea, look.LandLight))});
    }
    tree.AddTexture(kSun, PaintPlanet({255, 250, 224}, {255, 244, 200}, 1.2f));
    tree.AddTexture(kMoon, PaintPlanet({226, 230, 236}, {120, 126, 140}, 0.3f));
    tree.AddModel("sun_moon", {.Shape = SquareFace(150, Textured(kSun))});
}

std::string DomeOf(Sky sky, Horizon horizon) { return DomeName(LookOf(sky), horizon); }

Rgb LandLightOf(Sky sky) { return LookOf(sky).LandLight; }

void SetUpLight(ScriptBuilder& script, Sky sky) {
    const SkyLook& look = LookOf(sky);
    script.Call("ZOLLightColor", look.Light.Red / 255.0, look.Light.Green / 255.0, look.Light.Blue / 255.0);
    script.Call("ZOLLightMin", look.Shade.Red, look.Shade.Green, look.Shade.Blue);
    script.Call("ZOLLightDirection", kTowardSun);
    if (look.Planet) script.Call("ZOLSetPlanet", look.Planet, look.Planet == kSun);
}

} // namespace sample

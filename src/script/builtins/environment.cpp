// Built-ins that set up the landscape, the weather, the sky and the light.
#include "platform/render/back_end.h"
#include "platform/render/weather.h"
#include "script/builtins/handlers.h"
#include "world/land_queries.h"
#include "world/landscape.h"
#include "world/lighting.h"
#include "world/screen.h"
#include "world/sky.h"
#include "world/upcalls.h"

#include <algorithm>

namespace {

constexpr float kFullChannel = 255;
constexpr ProjectFlags kShining = ProjectFlag::LightOn | ProjectFlag::FlareSource;

float Brightest(Vec3 colour) { return std::max({colour.X, colour.Y, colour.Z}); }

void SwitchLightOn(Project& project, Rgb colour, bool burnIn, ProjectFlags flags) {
    // The colour is stored before the surroundings are lit, so that it is in place when
    // LightProjectsAround reads the project.
    project.LightColour = colour;
    if (burnIn) LightProjectsAround(project);
    SetFlags(project, flags);
}

} // namespace

void ZOLSetLandscape(Text name, Text sea, float waterOffset, float viewDistance) {
    // The script gives the water offset before the view distance, and InitLandScape takes them the
    // other way round. Both are floats, so the compiler would not notice a swap.
    InitLandScape(name, sea, viewDistance, waterOffset);
}

void ZOLSetLandFace(int face) { AddLandFaceHint(face); }

void ZOLSetWater(AnyNumber, float waveHeight) { SetWaveHeight(waveHeight); }

void ZOLSetWeatherType(int kind, Text texture) { SetWeatherType(static_cast<WeatherKind>(kind), texture); }

void ZOLSetPlanet(Text texture, int flare) { SetPlanet(texture, flare); }

void ZOLSetNoiceTexture(Text name, int slot, float scale, int levels) { SetNoiceTexture(name, slot, scale, levels); }

// Both this and ZOLLightMin take a colour as factors or as bytes, and guess which from its size.
void ZOLLightColor(Vec3 colour) {
    // One channel above 1 marks the whole colour as bytes: (255, 51, 0) becomes (1, 0.2, 0). A
    // brightest channel of exactly 1 still counts as a factor.
    if (Brightest(colour) > 1) colour *= 1 / kFullChannel;
    AmbientColour = {colour.X, colour.Y, colour.Z};
}

void ZOLLightMin(Vec3 colour) {
    // The guess runs the other way here, as SetLightMin takes bytes: (0.5, 0.2, 0) becomes (127,
    // 51, 0) after truncation.
    if (Brightest(colour) < 1) colour *= kFullChannel;
    SetLightMin(ToInt(colour.X), ToInt(colour.Y), ToInt(colour.Z));
}

void ZOLLightDirection(Vec3 direction) { LightDirection.R = direction; }

void ZOLBackColor(Vec3 colour) { BackgroundColour = {colour.X, colour.Y, colour.Z}; }

void ZOLProjectionPlane(InOut distance, bool set) {
    if (set) {
        // An InOut is popped without a test for finite numbers, so this has to make it.
        if (!std::isfinite(distance.Value) || distance.Value <= 0) ScriptError("the distance must be above 0");
        ProjectionPlane = distance.Value;
    } else {
        // Reading the distance needs a variable to put it in, while setting it accepts a plain
        // number too.
        if (distance.Slot == kNoSlot) ScriptError("a number stands where a variable is needed");
        Result{distance.Slot}.Set(ProjectionPlane);
    }
}

void ZOLSetLight(ProjectOrOwn project, int red, int green, int blue, LightMode mode) {
    const Rgb colour{static_cast<uint8_t>(red), static_cast<uint8_t>(green), static_cast<uint8_t>(blue)};
    const bool isOn = project->Flags.Has(ProjectFlag::LightOn);
    const bool standsStill = !project->Flags.Has(ProjectFlag::Moving);
    switch (mode) {
    case LightMode::Spot:
        // A light that is already on keeps its colour; it must be switched off before Spot or Lamp
        // can give it another. A spot lights its surroundings only if its project stands still, a
        // lamp in either case.
        if (!isOn) SwitchLightOn(project, colour, standsStill, kShining | ProjectFlag::FlareFrontOnly);
        break;
    case LightMode::Lamp:
        if (!isOn) SwitchLightOn(project, colour, true, kShining);
        break;
    case LightMode::Off:
        // Light is taken back from the surroundings only if the project was shining.
        if (!isOn) break;
        UnlightProjectsAround(project);
        ClearFlags(project, kShining);
        break;
    // This mode does not ask whether the light is on, so it can also recolour one, and it leaves
    // the surroundings unlit.
    case LightMode::Flickering: SwitchLightOn(project, colour, false, kShining | ProjectFlag::Flickers); break;
    }
}

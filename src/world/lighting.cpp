#include "world/lighting.h"

#include "world/camera_pass.h"
#include "world/hierarchy.h"
#include "world/landscape.h"
#include "world/projects.h"
#include "world/upcalls.h"

#include <algorithm>
#include <cstdio>

ColourFactors AmbientColour;
LightFloor MinLightColour;
Vector LightDirection;

namespace {

constexpr float kDefaultLightRadius = 300;
constexpr double kFlickerRate = 10; // radians a second
// A light with a lifetime fades over this last share of it.
constexpr float kFadingShare = 0.2f;

// That of the last light to shine in a frame. Burning a light in or out goes by it, not by that light's own.
float CurrentLightRadius = kDefaultLightRadius;

// Red, green and blue in X, Y and Z.
Vec3 Channels(Rgb colour) {
    return {static_cast<float>(colour.Red), static_cast<float>(colour.Green), static_cast<float>(colour.Blue)};
}

Rgb ClampedColour(Vec3 channels) {
    return {ToInt<uint8_t>(channels.X), ToInt<uint8_t>(channels.Y), ToInt<uint8_t>(channels.Z)};
}

// The share of a light that a vertex gets; none out of its reach or facing away. Without a normal only distance counts.
std::optional<float> Exposure(Vec3 toLight, const Vec3* normal) {
    const float distanceSq = LengthSq(toLight);
    if (!(distanceSq < Square(CurrentLightRadius))) return std::nullopt;
    const float distance = Sqrt(distanceSq);
    const float facing = normal ? Dot(*normal, toLight) / distance : 1;
    if (!(facing > 0)) return std::nullopt;
    return facing * (1 - distance / CurrentLightRadius);
}

// --- Lights burnt into static projects

// The detail levels share vertices. While a light is burnt in, a vertex's red byte says that it has had its share.
void BurnIntoObject(Project& project, Object& object, Vec3 colour, Vec3 lightPosition) {
    UpdateWorldVertices(object);
    for (size_t i = 0; i < object.Vertices.size(); ++i) {
        Vertex& vertex = *object.Vertices[i];
        if (vertex.Colour.Red) continue;
        const Vec3 normal = object.Normals.empty() ? Vec3{} : LocalToWorld(project, object.Normals[i]);
        const auto exposure = Exposure(lightPosition - vertex.P, object.Normals.empty() ? nullptr : &normal);
        if (!exposure) continue;

        // Whole steps, so that burning the light out again restores the old colour.
        const Vec3 light = colour * *exposure;
        Rgb& preLit = project.PreLitInt[vertex.Index];
        preLit = ClampedColour(Channels(preLit) + Vec3{std::trunc(light.X), std::trunc(light.Y), std::trunc(light.Z)});
        vertex.Colour.Red = true;
    }
}

void LightProject(Project& project, Rgb colour, Vec3 lightPosition, float sign) {
    if (project.PreLitInt.empty() || project.Flags.Has(ProjectFlag::NotLit)) return;
    if (project.ProInx == gLandScape || project.ProInx == gLandView) return;
    PumpMessages();
    GetObjects(project);
    for (const Object* object : project.Details) {
        if (!object) continue;
        for (Vertex* vertex : object->Vertices) vertex->Colour.Red = false;
    }
    for (Object* object : project.Details) {
        if (object) BurnIntoObject(project, *object, Channels(colour) * sign, lightPosition);
    }
    ReleaseProjectObjects(project);
}

void BurnIntoSurroundings(const Project& light, float sign) {
    for (Project* project : Pro) {
        if (!project->IsActive() || project->Flags.Has(kSimulated) || project->Mother) continue;
        const float distanceSq = LengthSq(Flat(project->Position.R - light.Position.R));
        if (distanceSq - Square(project->Radius) <= Square(CurrentLightRadius)) {
            LightProject(*project, light.LightColour, light.Position.R, sign);
        }
    }
}

// --- Lights that shine frame by frame

float Fade(const Project& light) {
    return light.BirthTick == kImmortal ? 1 : std::min(ShareOfLifeLeft(light) / kFadingShare, 1.0f);
}

// A light that stands still has been burnt into whatever else stands still.
bool TakesLightFrom(const Project& project, const Project& light) {
    if (!project.Flags.HasAll(ProjectFlag::Active | ProjectFlag::Drawn) || project.ProInx == gLandView) return false;
    if (project.Flags.Has(ProjectFlag::NotLit | ProjectFlag::IgnoresOwnKind)) return false;
    return project.Mother || light.Flags.Has(ProjectFlag::Moving) || project.Flags.Has(kSimulated);
}

// All in camera space.
void ShineOn(const Project& project, Vec3 colour, Vec3 lightPosition) {
    if (DistanceSq(lightPosition, project.Position.P) - Square(project.Radius) > Square(CurrentLightRadius)) return;
    const Object& object = *project.DisplayedObject;
    for (size_t i = 0; i < object.Vertices.size(); ++i) {
        Vertex& vertex = *object.Vertices[i];
        const Vec3 own = object.Normals.empty() ? Vec3{} : object.Normals[i];
        const Vec3 normal = project.Right.P * own.X + project.Up.P * own.Y + project.Dof.P * own.Z;
        if (const auto exposure = Exposure(lightPosition - vertex.P, object.Normals.empty() ? nullptr : &normal)) {
            vertex.Colour = ClampedColour(Channels(vertex.Colour) + colour * *exposure);
        }
    }
}

void Shine(const Project& light) {
    CurrentLightRadius = light.LightRadius != 0 ? light.LightRadius : kDefaultLightRadius;
    const Vec3 position = WorldToCamera(WorldPositionOf(light));
    const Vec3 colour = Channels(light.LightColour) * FlickerOf(light) * Fade(light);
    for (const Project* project = DisplayList; project; project = project->DisplayNext) {
        if (TakesLightFrom(*project, light)) ShineOn(*project, colour, position);
    }
}

} // namespace

float ShareOfLifeLeft(const Project& project) {
    if (project.Lifetime <= 0) return 0;
    const int ticksLeft = project.BirthTick + project.Lifetime - gPacketCounter;
    return std::clamp(static_cast<float>(ticksLeft) / static_cast<float>(project.Lifetime), 0.0f, 1.0f);
}

void SetLightMin(int red, int green, int blue) {
    MinLightColour = {red, green, blue};
    std::printf("MinRed:%d,%d,%d\n", red, green, blue);
}

void LightProjectsAround(Project& light) {
    if (light.Flags.Has(ProjectFlag::LightOn)) return;
    light.Flags.Set(ProjectFlag::LightOn);
    BurnIntoSurroundings(light, 1);
}

void UnlightProjectsAround(Project& light) {
    if (!light.Flags.Has(ProjectFlag::LightOn)) return;
    BurnIntoSurroundings(light, -1);
    light.Flags.Clear(ProjectFlag::LightOn | ProjectFlag::FlareFrontOnly);
}

float FlickerOf(const Project& light) {
    if (!light.Flags.Has(ProjectFlag::Flickers)) return 1;
    return (Cos(static_cast<float>(gPacketCounter / kTicksPerSecond * kFlickerRate + light.ProInx)) + 1) * 0.5f;
}

void UpdateLightFade() {
    if (AmbientColour == ColourFactors{}) return;
    for (const Project* project : Pro) {
        if (project->Flags.Has(ProjectFlag::LightOn)) Shine(*project);
    }
}

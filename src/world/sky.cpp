/*
 * Shows the sun or moon as a single textured face on a project of its own. SetPlanet only stores
 * the request, so it has to come before InitSky, which takes the project, shapes its first face
 * and styles it. UpdateSky then places the disc relative to the camera, and does nothing until
 * InitSky has set gSky.
 */
#include "world/sky.h"

#include "base/fatal.h"
#include "world/hierarchy.h"
#include "world/land_view.h"
#include "world/lighting.h"
#include "world/projects.h"
#include "world/upcalls.h"

int gSky = kNoProject;

namespace {

constexpr float kSkyViewFactor = 99999;
constexpr uint8_t kDiscAlpha = 254; // just short of opaque, so that it is blended
constexpr Vec3 kDiscCorners[] = {{-150, -150, 0}, {150, -150, 0}, {150, 150, 0}, {-150, 150, 0}};

struct Planet {
    std::string Texture;
    bool Flares = false;
};
std::optional<Planet> WantedPlanet;

void ShapeDisc(Project& sky) {
    // Must come first, since the large object is used right after.
    GetObjects(sky);
    const std::span<Face*> faces = sky.Large()->Faces;
    if (faces.empty() || faces[0]->Corners.size() < std::size(kDiscCorners)) {
        FatalError("objects.dat: sun_moon does not start with a face of four corners");
    }
    for (size_t i = 0; i < std::size(kDiscCorners); ++i) faces[0]->Corners[i]->R = kDiscCorners[i];
}

} // namespace

void SetPlanet(std::string_view texture, int flare) { WantedPlanet = Planet{std::string(texture), flare != 0}; }

void InitSky() {
    if (!WantedPlanet) return;
    Project& sky = GetProject("sun_moon");
    gSky = sky.ProInx;
    sky.ViewDistanceFactor = kSkyViewFactor;
    ClearFlags(sky, kCollides | kSimulated);
    sky.LightColour = {ToInt<uint8_t>(AmbientColour.Red * 255), ToInt<uint8_t>(AmbientColour.Green * 255),
                       ToInt<uint8_t>(AmbientColour.Blue * 255)};

    ShapeDisc(sky);
    SetProjectFaceStyle(sky, kDiscAlpha, FaceFlag::DoubleSided | FaceFlag::ColourAsGiven, kWhite);
    // KeepsObjects makes ReleaseProjectObjects leave the objects owned, so that the reshaped face
    // is not handed to another project.
    sky.Flags.Set(ProjectFlag::InCameraAxes | ProjectFlag::KeepsObjects | ProjectFlag::NotLit |
                  ProjectFlag::HugeClipDistance);
    SetProjectFaceTexture(sky, RequestTexture(WantedPlanet->Texture, false));
    if (WantedPlanet->Flares) sky.Flags.Set(ProjectFlag::FlareSource);
}

void UpdateSky() {
    if (gSky == kNoProject) return;
    // Without fabs, a negative view distance would put the disc on the side opposite to
    // LightDirection.
    SetProjectPosition(*Pro[gSky], Camera().Position.R + LightDirection.R * std::fabs(GetViewDistance()));
}

/*
 * Resets the world with its camera and light, and runs the steps of one frame: sky, camera pass,
 * light fade, drawing, sound and frame time.
 */
#include "world/world_frame.h"

#include "world/camera_pass.h"
#include "world/clipping.h"
#include "world/lighting.h"
#include "world/projects.h"
#include "world/random_table.h"
#include "world/sky.h"
#include "world/upcalls.h"

namespace {

constexpr Vec3 kUsualLightDirection{-2, -9, -5};

void RenderWorld() {
    ClipAndCullDisplayList();
    RenderFrame();
    // Emptied after drawing, so that the next frame does not draw these entries again.
    ResetDisplayList();
}

} // namespace

void ResetWorld() {
    ResetRandomTable();
    Project& camera = GetProject();
    ClearFlags(camera, kCollides | ProjectFlag::Drawn);
    camera.DragAlong = camera.DragAcross = 0;
    ResetCamera();

    ResetEffectPools();
    InitVehicleSoundClasses();
    BindScript(camera, "mainscr");
    // Works on the direction that ResetCamera has just set, so it must follow that call.
    LightDirection.R = MakeUnitVectorR(LightDirection.R, 8123);
}

void ResetCamera() {
    Project& camera = Camera();
    camera.Position.R = camera.Velocity = {};
    camera.Dof.R = {0, 0, 1};
    camera.Up.R = {0, 1, 0};
    camera.Right.R = {1, 0, 0};
    LightDirection.R = MakeUnitVectorR(kUsualLightDirection, 40);
}

void UpdateWorldFrame() {
    // A skipped frame leaves the sky, sound and frame time untouched too.
    if (!CanRenderFrame()) return;
    UpdateSky();
    CameraPass();
    UpdateLightFade();
    RenderWorld();
    UpdateSoundChannels();
    UpdateFrameTime();
}

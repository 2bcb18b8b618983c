// The motorcycle with its sidecar and its rider. Their animations run from steering left to steering right.
#include "sample_data/figures/figures.h"
#include "sample_data/kit/animation_file.h"
#include "sample_data/vehicles/workshop.h"

namespace sample {
namespace {

// The count is odd so that one frame steers straight ahead: frame 4 gives 2 * 4 / 8 - 1 = 0, while
// frames 0 and 8 give -1 and 1.
constexpr int kFrames = 9;
constexpr Vec3 kSteeringHead{-2.5f, -3.5f, 7};
constexpr Vec3 kFrontHub{-2.5f, 2.5f, 10};

// From -1 to 1.
float SteeringOf(int frame) { return 2.0f * frame / (kFrames - 1) - 1; }

Mesh Frame() {
    const Mesh bike = SideView(1.3f, {{-4, 3.5f}, {-4, -1}, {4, -1}, {4.5f, 3.5f}}, kGunMetal) +
                      Ball({0, -2.4f, 3}, {1.8f, 1.5f, 3.6f}, 6, kDrab) +
                      Box({-1.5f, -2.6f, -6}, {1.5f, -1.4f, 0}, kSoot) +
                      SideView(1.1f, {{-13.5f, 0}, {-11, -2.4f}, {-6, -2.4f}, {-4, 0}}, kDrab) +
                      Moved(Tube(-13, 0, 0.5f, kBrightMetal), {-1.8f, 3, 0});
    const Mesh sidecar =
        SideView(2.7f, {{-9, 2}, {-9, -2.5f}, {2, -2}, {8, 0.5f}, {6, 3.5f}, {-7, 3.5f}}, kCamouflage) +
        Box({-2, -2.7f, -7.5f}, {2, -2, -1}, kSoot);
    // Bike and sidecar are each modelled about their own middle and shifted here, the bike to x =
    // -2.5 to line up with the front hub. The last box bridges the gap between them.
    return Moved(bike, {kFrontHub.X, 0, 0}) + Moved(sidecar, {4.3f, 0, 0}) + Box({-2, 2, -1}, {8, 3, 1}, kSoot);
}

// About the steering head.
Mesh Fork() {
    // Measured from the steering head the hub is at {0, 6, 3}: 6 lower, as Y points down, and 3
    // ahead.
    const Vec3 hub = kFrontHub - kSteeringHead;
    return BothSides(Rod({1.1f, -1, -0.5f}, hub + Vec3{1.1f, 0, 0}, 0.35f, 0.35f, 4, kBrightMetal) +
                     Rod({0, -1.2f, -0.5f}, {3.2f, -2, -2.5f}, 0.3f, 0.3f, 4, kSoot)) +
           Ball({0, -1.2f, 0.6f}, {1, 1, 0.9f}, 6, kLampGlass);
}

// The fork is turned while its pivot is still at the origin and moved afterwards; the other way
// round it would swing about the model's origin.
Mesh Bike(float forkAngle) { return Frame() + Moved(Turned(Fork(), kAxisY, forkAngle), kSteeringHead); }

Mesh Rider(float lean) {
    return PlayerCharacterMesh({.Hips = {0, 2.4f, -1},
                                .Chest = {0.35f, 0, lean},
                                .Head = {-0.3f},
                                .LeftAnkle = {-2.3f, 8, 2},
                                .RightAnkle = {2.3f, 8, 2},
                                .LeftWrist = {-3, 2.4f, 4.2f},
                                .RightWrist = {3, 2.4f, 4.2f}});
}

} // namespace

void AddMotorcycle(Tree& tree) {
    AddBody(tree, "motobody", {Bike(0), Fender({-5, -10, -13}, {9, 1.5f, 14})});
    tree.AddModel("mcred", {Rider(0)});
    AddShadow(tree, "mcsh", Bike(0) + Moved(Wheel(4, 1.6f), kFrontHub));
    AddWheel(tree, "mcwhlrg", 4, Wheel(4, 1.4f, kBrightMetal));
    AddWheel(tree, "mcwhsml", 3.5f, Wheel(3.5f, 1.4f, kBrightMetal));

    std::vector<AnimationFrame> bike, rider;
    for (int frame = 0; frame < kFrames; ++frame) {
        const float angle = SteeringOf(frame) * 0.35f;
        // The front wheel is no part of Bike, so each frame tells where its hub is. At full lock,
        // 0.35 radians, the hub has swung about 3 * sin 0.35 = 1 unit sideways.
        const SystemPose wheel{kSteeringHead + Turned(kFrontHub - kSteeringHead, kAxisY, angle),
                               Turned(kAxisZ, kAxisY, angle), kAxisY};
        // Frames hold vertices without faces, so Bike must yield the same vertices in the same
        // order at each angle as it does for the motobody model.
        bike.push_back({Bike(angle).Vertices, {wheel}});
        rider.push_back({Rider(angle).Vertices});
    }
    tree.AddFile("ANM\\mc.anm", AnimationFile(bike));
    tree.AddFile("ANM\\mcred.anm", AnimationFile(rider));
}

} // namespace sample

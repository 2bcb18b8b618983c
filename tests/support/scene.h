// A running back end and a hand-made world in front of it, for tests that look at pixels. The camera stands at the
// origin and looks along z.
#pragma once

#include "game/flow/menu_state.h"
#include "host/graphics/display.h"
#include "sample_data/kit/tree.h"
#include "support/scratch_tree.h"
#include "world/project.h"

#include <gmock/gmock.h>

// Each is also a plain texture, such as "red.tga".
constexpr Rgb kRed{255, 0, 0}, kGreen{0, 255, 0}, kBlue{0, 0, 255}, kGrey{128, 128, 128};

struct PanelStyle {
    FaceFlags Flags;
    uint8_t Alpha = 255;
};

class Scene {
public:
    static constexpr float kPanelHalfSize = 100;
    static constexpr float kLandLevel = 100; // below the camera
    static constexpr int kLandDetailSlot = 1;

    // Besides the plain ones there are "holed.tga" (green, its left half black), "veil.tga" (red at half alpha) and
    // the textures of `extra`. Set Options and the hardware's description first.
    explicit Scene(RendererKind renderer, sample::Tree extra = {});
    ~Scene();

    // An unlit square that faces the camera.
    Project& Panel(const char* texture, Vec3 centre, PanelStyle style = {});
    // Fills the view behind everything else.
    void Backdrop(const char* texture);
    // Level and grey, with blue water over its right half.
    void Land(float viewDistance);

    // Draws until a frame is shown.
    const host::CapturedPicture& Draw();
    // In the last frame.
    Rgb At(int x, int y) const;
    Rgb At(Vec3 point) const;

private:
    ScratchTree Files;
    host::CapturedPicture Frame;
};

inline Rgb ToRgb(host::Argb colour) { return {host::RedOf(colour), host::GreenOf(colour), host::BlueOf(colour)}; }

void PrintTo(const Rgb& colour, std::ostream* out);
// Within what 16-bit texels lose.
testing::Matcher<Rgb> Resembles(Rgb colour);

// The mean difference of a channel, in the block of 32 x 32 pixels in which the two differ most.
double WorstBlockDifference(const host::CapturedPicture& a, const host::CapturedPicture& b);

// Where each panel stands and what it is made of.
#include "game/interface/panels/dialogue_boxes.h"
#include "game/interface/panels/panel.h"
#include "game/interface/panels/result_panels.h"
#include "game/interface/panels/score_tables.h"
#include "game/interface/panels/status_panels.h"

#include <span>

namespace {

constexpr SpriteSheet kIcons{"interfc1.tga", 256};
constexpr SpriteSheet kFrames{"interfc2.tga", 128};
constexpr SpriteSheet kFont1{"font_1.tga", 128};
constexpr SpriteSheet kFont2{"font_2.tga", 128};
constexpr SpriteSheet kPortrait{"DlgAOff.tga", 64};
constexpr SpriteSheet kBanner{"fail.tga", 256};

// The size is what is drawn, in layout units, and texels is the side of the square cut from the
// sheet, so Plate shows 64 texels at a size of 48.
constexpr InterfaceSprite Square(SpriteSheet sheet, LayoutPoint centre, int size, int left, int top, int texels) {
    return {ElementKind::Sprite, centre, {size, size}, sheet, {left, top, texels, texels}};
}
constexpr InterfaceSprite Plate(LayoutPoint centre) { return Square(kFrames, centre, 48, 0, 64, 64); }
// It names no sheet, so InitPanelElement requests no texture for it.
constexpr InterfaceSprite Number(int x) { return {ElementKind::Number, {x, 0}}; }
// The font's glyph for code 0 is a plain tinted square.
constexpr InterfaceSprite Backing(LayoutPoint centre, WindowSize size) {
    // SpritePart trims a texel from each edge, which leaves the 8 by 8 texels that start at (4,
    // 4).
    return {ElementKind::Sprite, centre, size, kFont1, {3, 3, 10, 10}};
}

// Each list runs from back to front, and the panels' routines know their elements by their places in it.
constexpr InterfaceSprite kAltitudeWarning[] = {
    Square(kIcons, {48, 0}, 24, 224, 64, 32), Plate({}),
    Square(kFrames, {}, 32, 64, 32, 32),      Square(kFrames, {}, 32, 0, 32, 32),
    Square(kFrames, {}, 32, 96, 32, 32),      Square(kFrames, {}, 64, 64, 64, 64),
};
constexpr InterfaceSprite kFuelWarning[] = {
    Square(kIcons, {48, 0}, 24, 32, 0, 32), Plate({}),
    Square(kFrames, {}, 32, 32, 32, 32),    Square(kFrames, {}, 32, 0, 32, 32),
    Square(kFrames, {}, 32, 96, 32, 32),    Square(kFrames, {}, 64, 64, 64, 64),
};
// The number's place is moved 36 units left when drawn, so 50 puts it 14 right of the anchor, at x
// 334 for this panel.
constexpr InterfaceSprite kHealth[] = {Plate({41, 6}), Square(kIcons, {0, 6}, 48, 0, 160, 48), Number(50)};
constexpr InterfaceSprite kVehicleStance[] = {Plate({45, 6}), Square(kIcons, {0, 6}, 40, 0, 96, 32), Number(55)};
constexpr InterfaceSprite kAmmo[] = {Plate({41, 6}), Square(kIcons, {0, 6}, 32, 0, 0, 32), Number(50)};
constexpr InterfaceSprite kSecondaryAmmo[] = {Plate({41, 6}), Square(kIcons, {}, 32, 0, 0, 32), Number(50)};
// Shared by the dialogue box and the text box. The text spans -224 to 160 and the portrait 160 to
// 224, which together fill the backing's width of 448. A change to one width has to be matched in
// the others.
constexpr InterfaceSprite kSpeechBox[] = {
    Backing({}, {448, 68}),
    Square(kPortrait, {192, 0}, 64, 0, 0, 64),
    {ElementKind::DialogueText, {-32, 0}, kSpeechWindow},
};
// From the anchor at x 494, the text covers 368 to 620 and the picture, centred at 174, covers 46
// to 302.
constexpr InterfaceSprite kResultBanner[] = {
    {ElementKind::DialogueText, {}, {252, 448}},
    Square(kBanner, {-320, 0}, 256, 0, 0, 256),
};
constexpr InterfaceSprite kTextScreen[] = {Backing({}, {320, 24}), {ElementKind::TextLine, {}, {320, 24}}};
// The two team tables are stacked by their anchors: this one covers y 12 to 208 and the other 217
// to 413, so a taller backing would make them overlap.
constexpr InterfaceSprite kTeamScoresA[] = {Backing({}, {350, 196}), Square(kFont1, {-153, -78}, 32, 48, 0, 32)};
constexpr InterfaceSprite kTeamScoresB[] = {Backing({}, {350, 196}), Square(kFont1, {-153, -78}, 32, 80, 0, 32)};
// The backing hangs 100 below the anchor, so that it covers y 14 to 406, about the height of both
// team tables.
constexpr InterfaceSprite kDeathmatchScores[] = {Backing({0, 100}, {350, 392}),
                                                 Square(kFont2, {-153, -68}, 32, 80, 0, 32)};

// Faded panels start at alpha 0 and stay there until something calls ShowPanel. FadingIn makes
// that call during setup, and Shown starts at full alpha without a fade.
enum class AtFirst { Faded, FadingIn, Shown };

struct PanelLayout {
    void (*Update)(InterfacePanel& panel);
    LayoutPoint Anchor;
    AtFirst Start;
    // A view, not a copy, so the list it refers to must outlive the table, as the constants above
    // do.
    std::span<const InterfaceSprite> Sprites;
};

// By PanelId.
constexpr PanelLayout kLayouts[] = {
    {UpdateAltitudeWarningPanel, {48, 116}, AtFirst::Faded, kAltitudeWarning},
    {UpdateFuelWarningPanel, {48, 48}, AtFirst::Faded, kFuelWarning},
    {UpdateHealthPanel, {320, 432}, AtFirst::FadingIn, kHealth},
    {UpdateVehicleStancePanel, {60, 432}, AtFirst::FadingIn, kVehicleStance},
    {UpdateAmmoPanel, {542, 432}, AtFirst::FadingIn, kAmmo},
    {UpdateSecondaryAmmoPanel, {542, 384}, AtFirst::FadingIn, kSecondaryAmmo},
    {UpdateDialogueBoxPanel, {320, 88}, AtFirst::Faded, kSpeechBox},
    {UpdateTextBoxPanel, {320, 88}, AtFirst::Faded, kSpeechBox},
    {UpdateResultBannerPanel, {494, 230}, AtFirst::FadingIn, kResultBanner},
    {UpdateTextScreenPanel, {320, 432}, AtFirst::FadingIn, kTextScreen},
    {UpdateTeamScoresPanelA, {320, 110}, AtFirst::Shown, kTeamScoresA},
    {UpdateTeamScoresPanelB, {320, 315}, AtFirst::Shown, kTeamScoresB},
    {UpdateDeathmatchScoresPanel, {320, 110}, AtFirst::Shown, kDeathmatchScores},
};

// Empty means that the interface has not been created yet; both InterfaceExists and GetPanel go by
// that.
std::vector<InterfacePanel> gPanels;

InterfacePanel SetupInterfacePanel(const PanelLayout& layout) {
    InterfacePanel panel{.Update = layout.Update, .Anchor = layout.Anchor, .Flags = PanelFlag::On};
    if (layout.Start == AtFirst::FadingIn) ShowPanel(panel);
    if (layout.Start == AtFirst::Shown) panel.Alpha = 1;
    for (const InterfaceSprite& sprite : layout.Sprites) panel.Elements.push_back(InitPanelElement(sprite));
    return panel;
}

} // namespace

void CreateInterface() {
    // A second call rebuilds the panels in their starting state, and references obtained earlier
    // from GetPanel are then no longer valid.
    gPanels.clear();
    for (const PanelLayout& layout : kLayouts) gPanels.push_back(SetupInterfacePanel(layout));
}

bool InterfaceExists() { return !gPanels.empty(); }

InterfacePanel& GetPanel(PanelId id) {
    if (!InterfaceExists()) CreateInterface();
    // The id is used directly as an index, so kLayouts needs one row for each PanelId in the same
    // order: Health is 2 and takes the third row.
    return gPanels[static_cast<size_t>(id)];
}

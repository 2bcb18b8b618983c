// The interface's panels: groups of pictures, numbers and texts that fade and move together.
#pragma once

#include "base/flags.h"
#include "game/interface/dialogue/text_window.h"

#include <vector>

enum class ElementKind { Sprite, Number, DialogueText, TextLine };

struct LayoutPoint {
    int X = 0, Y = 0;
};

inline ScreenPoint Beside(ScreenPoint point, LayoutPoint offset) {
    return {ToInt(point.X + offset.X * ScaleX()), ToInt(point.Y + offset.Y * ScaleY())};
}

struct Texels {
    int Left = 0, Top = 0, Width = 0, Height = 0;
};

struct SpriteSheet {
    const char* File = nullptr;
    int Size = 0; // texels each way
};

struct InterfaceSprite {
    ElementKind Kind = ElementKind::Sprite;
    LayoutPoint Centre; // from its panel
    WindowSize Size;
    SpriteSheet Sheet;
    Texels Part;
};

struct InterfaceElement {
    InterfaceSprite Sprite;
    TextureHandle Texture = nullptr;
    float Scale = 1;
    float Rotation = 0; // radians
    Tint Colour{.Alpha = 0};
    bool OwnAlpha = false; // it may be fainter than its panel
    int Value = 0;         // of a number
    std::string Text;      // of a text line
};

enum class PanelFlag : uint8_t {
    On = 0x01,
    Hidden = 0x08,
    FadingIn = 0x10,
    FadingOut = 0x20,
};
template <>
inline constexpr bool kIsFlagEnum<PanelFlag> = true;

struct InterfacePanel {
    void (*Update)(InterfacePanel& panel) = nullptr; // once for each frame in which it is drawn
    LayoutPoint Anchor;
    LayoutPoint Shift; // by its routine
    ::Flags<PanelFlag> Flags;
    float TargetAlpha = 1;
    float Alpha = 0;
    std::vector<InterfaceElement> Elements; // back to front
};

enum class PanelId {
    AltitudeWarning,
    FuelWarning,
    Health,
    VehicleStance,
    Ammo,
    SecondaryAmmo,
    DialogueBox,
    TextBox,
    ResultBanner,
    TextScreen,
    TeamScoresA,
    TeamScoresB,
    DeathmatchScores,
};

// The panels are created together, when the first of them is needed.
void CreateInterface();
bool InterfaceExists();
InterfacePanel& GetPanel(PanelId id);

InterfaceElement InitPanelElement(const InterfaceSprite& sprite);
ScreenPoint PanelPosition(const InterfacePanel& panel);

// Starts a fade in or out.
void ShowPanel(InterfacePanel& panel, bool shown = true);
inline void HidePanel(InterfacePanel& panel) { ShowPanel(panel, false); }

// Takes one step of the fade, then draws.
void DrawPanelElements(InterfacePanel& panel);
// Runs the panel's routine first.
void DrawPanel(PanelId id);

/*
 * Runs, fades and draws the panels. DrawPanel lets the panel's routine set its values first, then
 * takes one fade step, caps each element's alpha by the panel's and draws the elements in list
 * order. Positions are kept in layout units and scaled to the screen only when drawn.
 */
#include "game/interface/panels/panel.h"

#include "world/upcalls.h"

namespace {

constexpr float kFadeStep = 0.1f; // per frame

void FadeIn(InterfacePanel& panel) {
    // Cleared at the first step, so that the elements are drawn while the alpha rises; from 0 to 1
    // takes about ten frames.
    panel.Flags.Clear(PanelFlag::Hidden);
    panel.Alpha += kFadeStep;
    if (panel.Alpha < panel.TargetAlpha) return;
    panel.Alpha = panel.TargetAlpha;
    panel.Flags.Clear(PanelFlag::FadingIn);
}

void FadeOut(InterfacePanel& panel) {
    const bool vanishes = panel.TargetAlpha == 0;
    if (!vanishes) panel.Flags.Clear(PanelFlag::Hidden);
    panel.Alpha -= kFadeStep;
    // A panel that is already hidden does not fade again but settles on its target at once.
    if (panel.Alpha > panel.TargetAlpha && !panel.Flags.Has(PanelFlag::Hidden)) return;
    panel.Alpha = panel.TargetAlpha;
    panel.Flags.Assign(PanelFlag::Hidden, vanishes);
    panel.Flags.Clear(PanelFlag::FadingOut);
}

// Both flags can be set, since ShowPanel does not clear the opposite one. A fade reversed halfway
// then jumps to its new target: hidden at 0.5 while fading in, the panel goes to 0 in one frame.
void UpdatePanelFade(InterfacePanel& panel) {
    if (panel.Flags.Has(PanelFlag::FadingIn)) FadeIn(panel);
    if (panel.Flags.Has(PanelFlag::FadingOut)) FadeOut(panel);
}

void UpdateElementAlpha(InterfaceElement& element, float panelAlpha) {
    // Under a panel at 0.5, an element with OwnAlpha keeps 0.3 but is cut from 0.8 to 0.5. It does
    // not rise again with the panel; its routine has to raise it.
    if (!element.OwnAlpha || element.Colour.Alpha > panelAlpha) element.Colour.Alpha = panelAlpha;
}

// A texel inside the sprite's edges, so that filtering does not pick up its neighbours.
TextureRect SpritePart(const InterfaceSprite& sprite) {
    const Texels& part = sprite.Part;
    // A 32 by 32 part at (224, 64) becomes 30 by 30 at (225, 65).
    return TexelRect(part.Left + 1, part.Top + 1, part.Width - 2, part.Height - 2, sprite.Sheet.Size);
}

Quad PlaceElementQuad(const InterfaceElement& element, ScreenPoint panel) {
    constexpr LayoutPoint kCornerSigns[] = {{-1, -1}, {-1, 1}, {1, 1}, {1, -1}};
    const InterfaceSprite& sprite = element.Sprite;
    const float centreX = sprite.Centre.X * ScaleX() + panel.X, centreY = sprite.Centre.Y * ScaleY() + panel.Y;
    const float sine = Sin(element.Rotation), cosine = Cos(element.Rotation);

    Quad quad = PictureQuad({}, SpritePart(sprite), element.Colour);
    for (size_t i = 0; i < std::size(kCornerSigns); ++i) {
        const float x = kCornerSigns[i].X * sprite.Size.Width * element.Scale / 2;
        const float y = kCornerSigns[i].Y * sprite.Size.Height * element.Scale / 2;
        // The turn is made in layout units and scaled afterwards, so a turned sprite stretches
        // with the rest of the screen when the two scales differ.
        quad.X[i] = ToInt(centreX + (cosine * x - sine * y) * ScaleX());
        quad.Y[i] = ToInt(centreY + (sine * x + cosine * y) * ScaleY());
    }
    return quad;
}

ScreenPoint TextOrigin(const InterfaceSprite& sprite, ScreenPoint panel) {
    constexpr int kMargin = 12;
    // For the speech box, centred at -32 with a size of 384 by 64, the text starts at (-212, -20)
    // from the panel.
    return Beside(
        panel, {sprite.Centre.X - sprite.Size.Width / 2 + kMargin, sprite.Centre.Y - sprite.Size.Height / 2 + kMargin});
}

void DrawNumberElement(const InterfaceElement& element, ScreenPoint panel) {
    constexpr int kUnitsPlace = 36;
    const ScreenPoint at = Beside(panel, {element.Sprite.Centre.X - kUnitsPlace, element.Sprite.Centre.Y});
    DrawNumber(at.X, at.Y, element.Value, element.Colour);
}

void DrawElement(const InterfaceElement& element, ScreenPoint panel, bool hidden) {
    const InterfaceSprite& sprite = element.Sprite;
    // Dialogue text is still passed on when hidden, along with the flag, because a box steps
    // through its pages even with subtitles off.
    if (hidden && sprite.Kind != ElementKind::DialogueText) return;
    switch (sprite.Kind) {
    case ElementKind::Sprite: DrawInterfaceQuad(element.Texture, PlaceElementQuad(element, panel)); break;
    case ElementKind::Number: DrawNumberElement(element, panel); break;
    case ElementKind::DialogueText:
        DrawDialogueText(TextOrigin(sprite, panel), sprite.Size, element.Colour, hidden);
        break;
    case ElementKind::TextLine:
        DrawTextBox(element.Text, TextOrigin(sprite, panel), sprite.Size, element.Colour);
        break;
    }
}

} // namespace

InterfaceElement InitPanelElement(const InterfaceSprite& sprite) {
    return {.Sprite = sprite, .Texture = sprite.Sheet.File ? RequestTexture(sprite.Sheet.File, false) : nullptr};
}

ScreenPoint PanelPosition(const InterfacePanel& panel) {
    return Beside({}, {panel.Anchor.X + panel.Shift.X, panel.Anchor.Y + panel.Shift.Y});
}

void ShowPanel(InterfacePanel& panel, bool shown) {
    panel.TargetAlpha = shown ? 1 : 0;
    // Only the target and a flag change here; the alpha moves when the panel is next drawn.
    panel.Flags.Set(shown ? PanelFlag::FadingIn : PanelFlag::FadingOut);
}

void DrawPanelElements(InterfacePanel& panel) {
    UpdatePanelFade(panel);
    const ScreenPoint position = PanelPosition(panel);
    for (InterfaceElement& element : panel.Elements) {
        UpdateElementAlpha(element, panel.Alpha);
        DrawElement(element, position, panel.Flags.Has(PanelFlag::Hidden));
    }
}

void DrawPanel(PanelId id) {
    InterfacePanel& panel = GetPanel(id);
    // Runs before the fade step, so a panel that its routine shows or hides starts to fade in the
    // same frame. The routine must not recreate the interface, as the reference is used again
    // below.
    panel.Update(panel);
    DrawPanelElements(panel);
}

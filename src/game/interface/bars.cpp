/*
 * Keeps two timed bars, one for items and one for weapons, and draws them with a fade at both
 * ends. Showing a bar just stores an end tick and the hand; the draw calls then ask UpdateFade,
 * which resets an expired bar and yields an alpha only while there is a hand. The children of that
 * hand fill the slots, so what is drawn follows the hand from frame to frame.
 */
#include "game/interface/bars.h"

#include "actors/weapons/hand_weapons.h"
#include "game/interface/drawing.h"
#include "game/interface/items.h"
#include "game/session/players.h"
#include "game/session/rebirth.h"

#include <algorithm>

namespace {

constexpr int kShowTicks = 182;
constexpr float kFadeTicks = 7.28f;

constexpr int kSlotSize = 32;
constexpr int kSlotPitch = 36;
constexpr int kBarTop = 10;
constexpr int kItemBarLeft = 580;
constexpr int kWeaponBarLeft = 142;
constexpr int kItemSlots = 8;

// Lies outside the weapon icons, 13 to 22, and tells ShowWeapons to take the slot's frame from the
// second sheet.
constexpr int kSlotIcon = 36;
// By weapon kind, the knife first.
constexpr int WeaponIconTable[kWeaponKindCount] = {17, 15, 13, 18, 14, 19, 20, 22, 21, 16};

struct Bar {
    int Until = 0; // tick; 0 while it is hidden
    bool FadeIn = true;
    Project* Hand = nullptr;

    int Age() const { return gPacketCounter - (Until - kShowTicks); }
};
Bar gItemBar, gWeaponBar;

// A bar that is already up only stays longer.
void Show(Bar& bar, Project* hand) {
    // A visible bar keeps FadeIn as it is: once that is off, a renewed bar is 182 ticks from its
    // end and stays at full alpha although its age starts again at 0.
    if (bar.Until == 0) bar.FadeIn = true;
    bar.Until = gPacketCounter + kShowTicks;
    bar.Hand = hand;
}

// The bar's alpha for this frame; none when there is nothing to draw.
std::optional<float> UpdateFade(Bar& bar) {
    // A restart or a saved game can turn the tick counter back.
    if (bar.Until == 0 || gPacketCounter > bar.Until || bar.Age() < 0) bar = {};
    if (!bar.Hand) return std::nullopt;
    // From then on the alpha depends on the ticks left: 174 left is clamped to 1, 4 left gives
    // about 0.55.
    if (bar.Age() > kFadeTicks) bar.FadeIn = false;
    return std::clamp((bar.FadeIn ? bar.Age() : bar.Until - gPacketCounter) / kFadeTicks, 0.0f, 1.0f);
}

void ShowWeapons(int icon, int x, int y, int size, float alpha) {
    constexpr int kPerRow = 8, kIconTexels = 32;
    constexpr TextureRect kSlotPart{0, 0.5f, 0.5f, 1};
    static constinit LazyPicture icons{"interfc1.tga"}, frames{"interfc2.tga"};
    const TextureHandle iconSheet = icons.GetOrDie("ShowWeapons() interfc1.tga not found");
    const TextureHandle frameSheet = frames.GetOrDie("ShowWeapons() interfc2.tga not found");

    // Icon 17 is in column 1 of row 2, so its part starts at texel 32, 64.
    const TextureRect part = icon == kSlotIcon ? kSlotPart
                                               : TexelRect(icon % kPerRow * kIconTexels, icon / kPerRow * kIconTexels,
                                                           kIconTexels, kIconTexels, kPerRow * kIconTexels);
    // Pulls the edges in slightly so that filtering does not pick up the neighbouring icon. An
    // edge at 0 stays put.
    const TextureRect inset{part.Left * 1.01f, part.Top * 1.01f, part.Right * 0.99f, part.Bottom * 0.99f};
    DrawPicture(icon == kSlotIcon ? frameSheet : iconSheet, {x, y, x + size - 1, y + size - 1}, inset,
                {.Alpha = alpha * kOverlayAlpha});
}

// Where a slot starts along its bar. Both directions go by the screen's width, so that slots stay square.
int SlotStart(int barStart, int slot) { return ToInt(barStart * ScaleX()) + slot * ToInt(kSlotPitch * ScaleX()); }
// At a scale of 1 item slot 2 starts at 580, 82.
ScreenPoint ItemSlot(int slot) { return {SlotStart(kItemBarLeft, 0), SlotStart(kBarTop, slot)}; }
ScreenPoint WeaponSlot(int slot) { return {SlotStart(kWeaponBarLeft, slot), SlotStart(kBarTop, 0)}; }

void DrawSlot(ScreenPoint at, float alpha) { ShowWeapons(kSlotIcon, at.X, at.Y, ToInt(kSlotSize * ScaleX()), alpha); }

// The chosen icon grows about its centre; the others are dimmed.
void DrawIcon(const Bar& bar, int icon, ScreenPoint at, bool chosen, float alpha) {
    constexpr float kGrowth = 0.5f, kDimmed = 0.7f;
    // At a scale of 1 the chosen icon grows from 32 to 48 pixels, with an overhang of 8 on each
    // side. Showing the bar again restarts the growth.
    const float growth = chosen ? kGrowth * std::clamp(bar.Age() / kFadeTicks, 0.0f, 1.0f) : 0;
    const float size = kSlotSize * ScaleX(), overhang = growth * size / 2;
    ShowWeapons(icon, ToInt(at.X - overhang), ToInt(at.Y - overhang), ToInt(size * (1 + growth)),
                chosen ? alpha : alpha * kDimmed);
}

} // namespace

void ShowItemBar(const Player& player) {
    if (IsLocalPlayer(player)) Show(gItemBar, player.Hand > 0 ? Pro[player.Hand] : nullptr);
}

void HideItemBar(Player& player) {
    if (IsLocalPlayer(player)) gItemBar = {};
    player.SelectOpen = false;
}

void DrawItemBar() {
    const std::optional<float> alpha = UpdateFade(gItemBar);
    if (!alpha) return;
    for (int slot = 0; slot < kItemSlots; ++slot) DrawSlot(ItemSlot(slot), *alpha);

    const Project* selected = SelectedItemOf(*LocalPlayer());
    int slot = 0;
    for (const Project* item : gItemBar.Hand->Children) {
        const std::optional<int> icon = ItemIcon(*item);
        // The slot number moves on only for drawn icons, so skipped items leave no gap; an icon
        // beyond the eighth is not shown.
        if (!icon || FlagNumberOf(*item) >= 0 || slot == kItemSlots) continue;
        DrawIcon(gItemBar, *icon, ItemSlot(slot++), item == selected, *alpha);
    }
}

void TriggerWeaponBar(Project* hand) {
    if (hand && (!hand->Owner || IsLocalPlayer(*hand->Owner))) Show(gWeaponBar, hand);
}

bool IsWeaponItem(const Project& item) {
    if (WeaponKindOf(item) == WeaponKind::None) return false;
    TriggerWeaponBar(item.Mother);
    return true;
}

void DrawWeaponBar() {
    const std::optional<float> alpha = UpdateFade(gWeaponBar);
    if (!alpha) return;
    for (int slot = 0; slot < kWeaponKindCount; ++slot) DrawSlot(WeaponSlot(slot), *alpha);

    const std::vector<Project*>& held = gWeaponBar.Hand->Children;
    for (int slot = 0; slot < kWeaponKindCount; ++slot) {
        // Slots have fixed kinds, slot 0 looking for kind 1, and the first match stands for
        // further weapons of its kind. The weapon at the front of the hand's children counts as
        // chosen.
        const auto weapon = std::ranges::find(held, static_cast<WeaponKind>(slot + 1),
                                              [](const Project* item) { return WeaponKindOf(*item); });
        if (weapon == held.end()) continue;
        DrawIcon(gWeaponBar, WeaponIconTable[slot], WeaponSlot(slot), weapon == held.begin(), *alpha);
    }
}

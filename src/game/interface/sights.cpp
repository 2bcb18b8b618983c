/*
 * Each step moves a zoom factor between 0 and 1 and computes the projection plane from it.
 * StepSniperZoom takes the direction from the weapon's state, and DrawSights reads the same factor
 * to choose between the cross-hair and the scope mask. The focal length met at the first step is
 * kept as the base, so later values are computed from it and not from a narrowed plane.
 */
#include "game/interface/sights.h"

#include "actors/weapons/first_person_weapon.h"
#include "actors/weapons/hand_weapons.h"
#include "game/interface/drawing.h"
#include "game/interface/interface.h"
#include "game/session/players.h"
#include "world/views.h"

#include <algorithm>

namespace {

constexpr float kZoomIn = 1, kZoomOut = -1;

float ZoomFactor = 0; // 1 is full zoom
float ZoomDirection = kZoomOut;
float NormalFocalFactor = 0;

void DropZoom() {
    ZoomFactor = 0;
    ZoomDirection = kZoomOut;
    ProjectionPlane = NormalFocalFactor;
}

void UpdateSniperZoom() {
    constexpr float kStep = 1.0f / 16, kMagnification = 16;
    ZoomFactor = std::clamp(ZoomFactor + ZoomDirection * kStep, 0.0f, 1.0f);
    // The square makes the zoom start gently: after 8 of 16 steps the factor is 0.5 and the
    // magnification 1 + 15 * 0.25 = 4.75, and at 1 it is 16.
    ProjectionPlane = NormalFocalFactor * (1 + (kMagnification - 1) * Square(ZoomFactor));
}

bool CanZoom(const Player& player) {
    return IsFirstPersonView() && !BodyOf(player).Mother && HeldWeaponKind(player) == WeaponKind::SniperRifle;
}

// The picture is the top left quarter. Textures repeat, so coordinates from 0 to -1 mirror it into the others.
void DrawScopeMask() {
    static constinit LazyPicture mask{"snipemod.tga"};
    const int width = ScreenWidth / 2, height = ScreenHeight / 2;
    for (const int row : {0, 1}) {
        for (const int column : {0, 1}) {
            const ScreenRect quarter{column * width, row * height, (column + 1) * width, (row + 1) * height};
            DrawPicture(mask.Get(), quarter, {0, 0, column ? -1.0f : 1.0f, row ? -1.0f : 1.0f});
        }
    }
}

void DrawCrossHair(int x, int y, bool zoomed) {
    constexpr int kHalfSize = 4; // pixels
    static constinit LazyPicture crossHair{"Target.tga"};
    if (zoomed) return DrawScopeMask();

    Quad quad = RectangleQuad(x - kHalfSize, y - kHalfSize, x + kHalfSize, y + kHalfSize);
    quad.ColourKey = true;
    DrawInterfaceQuad(crossHair.Get(), quad);
}

} // namespace

void StepSniperZoom() {
    Player& player = *LocalPlayer();
    // Zero means that the base has not been taken yet.
    if (NormalFocalFactor == 0) NormalFocalFactor = ProjectionPlane;

    if (CameraLockActive) {
        if (PlayersTable[0]->WeaponState == WeaponState::Ready) return;
        player.WeaponState = WeaponState::Ready;
        DropZoom();
        return;
    }

    if (!CanZoom(player)) {
        // The update below still runs, but the clamp then holds the factor at 0.
        DropZoom();
    } else if (player.WeaponState == WeaponState::Ready) {
        ZoomDirection = kZoomOut;
    } else if (player.WeaponState == WeaponState::Engaged) {
        ZoomDirection = kZoomIn;
    }
    UpdateSniperZoom();
}

void DrawSights() {
    constexpr int kMachineGunDrop = 20;
    if (CameraLockActive || !IsFirstPersonView()) return;
    const Project* weapon = GetFirstPersonWeapon();
    const int drop = weapon && WeaponKindOf(*weapon) == WeaponKind::MachineGun ? ToScreenY(kMachineGunDrop) : 0;
    // Sixteenths add up exactly in a float, so a full zoom reaches 1 and not a value just under
    // it.
    DrawCrossHair(ScreenWidth / 2, ScreenHeight / 2 + drop, ZoomFactor >= 1);
}

// The panels that tell how the local player, or the vehicle it sits in, is doing.
#pragma once

struct InterfacePanel;

void UpdateAltitudeWarningPanel(InterfacePanel& panel);
void UpdateFuelWarningPanel(InterfacePanel& panel);
void UpdateHealthPanel(InterfacePanel& panel);
void UpdateVehicleStancePanel(InterfacePanel& panel);
void UpdateAmmoPanel(InterfacePanel& panel);
void UpdateSecondaryAmmoPanel(InterfacePanel& panel);

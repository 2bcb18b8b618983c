// The banner of the result screens, and the line that says which keys go on from a screen.
#pragma once

struct InterfacePanel;

void UpdateResultBannerPanel(InterfacePanel& panel);
// The banner will zoom in from far beyond the screen.
void ResetResultBannerPanel();

void UpdateTextScreenPanel(InterfacePanel& panel);
void ResetTextScreenPanel();

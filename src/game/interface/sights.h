// The cross-hair and the sniper rifle's zoom.
#pragma once

// Follows the state of the local player's rifle, and narrows the view to match.
void StepSniperZoom();
void DrawSights();

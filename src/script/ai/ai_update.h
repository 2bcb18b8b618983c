// The tick of the computer players.
#pragma once

void UpdateAIs();

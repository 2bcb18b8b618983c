// What one tick does to the world once the players have their input. The order is the same on every machine.
#pragma once

void StepWorld();

// One frame of the world as this machine's player sees it.
#pragma once

void DisplayWorld();

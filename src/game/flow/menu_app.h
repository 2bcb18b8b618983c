// Handing the screen to the menu library and acting on what comes back.
#pragma once

#include "game/flow/menu_contract.h"

// At start-up the intro videos come first. Within a second of the last menu it gives Continue at once.
MenuResult MenuApp(MenuMode mode);

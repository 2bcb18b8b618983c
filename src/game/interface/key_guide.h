// What each key does, for the menu's page of keys. The README shows the same two tables.
#pragma once

// Holds the text of two constant tables that pair a key, or a group of keys, with what it does.
// Nothing here reads input, so a change of binding has to be written in by hand.
struct KeyUse {
    const char* Keys;
    const char* Use; // on foot, or anywhere
    const char* InVehicle = "";
};

// The row for Space fills all three strings, while a row of two, such as the one for R, leaves
// InVehicle at its empty default.
constexpr KeyUse kControlKeys[] = {
    {"W, S", "forward, back (with Shift: walk)", "throttle"},
    {"A, D", "sideways", "steer"},
    {"mouse, arrow keys", "look", "aim the gun; pitch and bank an aeroplane"},
    {"left button, Ctrl", "fire", "fire; open an airship's hatch"},
    {"E, right button", "use, get in", "get out"},
    {"Space", "jump", "drop a bomb"},
    {"Q, 1 to 0", "next weapon, a certain one"},
    {"4 again, 7 again", "zoom the sniper rifle, arm the detonator"},
    {"R", "next item; E uses it, fire puts the items away"},
};

constexpr KeyUse kGameKeys[] = {
    {"Esc", "menu; leaves a briefing or a video"},
    {"Space", "next page of a briefing; goes on from a level's result"},
    {"Tab", "mission map"},
    {"` (left of 1)", "scores, in a network game"},
    {"F1, F2, F3, F4", "first person, from behind, from the front, from a fixed angle"},
    {"F9", "orbit: Del and PgDn turn, Home and End tilt, Ins and PgUp change the distance"},
    {"F12", "screenshot, as shotN.tga in the data tree"},
};

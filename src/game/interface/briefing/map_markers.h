// The kinds of marker on the mission map.
#pragma once

#include <string_view>

struct MapMarker {
    int Kind;
    std::string_view Word; // in mobjs.dat
    int Column, Row;       // in the sheet's grid of four by four
    int Cells = 1;         // wide
};

constexpr int kPlayerMarker = 1;
// The kinds up to this one point the way that their projects face.
constexpr int kLastTurningMarker = 13;

// The kinds that are missing here draw nothing.
constexpr MapMarker MapMarkerTable[] = {
    {kPlayerMarker, "playerpos", 0, 0},
    {2, "friendlyplane", 1, 1},
    {3, "enemyplane", 0, 1},
    {4, "friendlytank", 3, 1},
    {5, "enemytank", 2, 1},
    {6, "friendlycar", 1, 2},
    {7, "enemycar", 0, 2},
    {14, "bombthis", 1, 0},
    {15, "interestingstuff", 2, 0},
    {16, "beware", 3, 0},
    {17, "transport", 2, 2},
    {18, "exit", 3, 2},
    {19, "team1flag", 0, 3, 2},
    {20, "team2flag", 2, 3, 2},
};

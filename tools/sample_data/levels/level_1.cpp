// Level 1: an island. From the south beach a road leads to a farm, where a car stands, and on past a lake to the
// lookout in the north-east.
#include "sample_data/levels/levels.h"
#include "sample_data/levels/scenery.h"

namespace sample {
namespace {

constexpr Spot kLanding{0, -3100};
constexpr Spot kFarm{0, -1200};
constexpr Spot kLookout{1900, 2100};

constexpr float kItemLift = 5;

LandShape Island() {
    return {
        .CoastRadius = 3500,
        .Hills = {{{{-2000, -1500}, 1300}, 330},
                  {{{-1500, 1900}, 1600}, 520},
                  {{{2000, -1700}, 1200}, 210},
                  {{kLookout, 1700}, 150},
                  {{{1300, 100}, 850}, -150}},
        .Clearings = {{kLanding, 150}, {kFarm, 560}, {kLookout, 380}},
        .Roads = {{kLanding, {60, -2300}, kFarm, {-60, -300}, {60, 600}, {600, 1400}, kLookout}},
    };
}

Story Landing() {
    return {
        .Title = "The Landing",
        .Orders = "A boat has put you ashore on the south beach with nothing but a knife. Friends have left weapons "
                  "along the road.\n\nFollow it north to the farm, then make your way past the lake to the lookout "
                  "tower.",
        .Objectives = {"Get to the farm", "Reach the lookout tower"},
        .Shots = {{"cottage.farm", "The road from the beach leads to this farm. Expect company.", {520, 0.7f, -0.35f}},
                  {"car", "A car stands in the yard. It is a long walk without it.", {170, -0.8f, -0.35f}},
                  {"tower.goal",
                   "This is the lookout. Reach it, and the island is ours to watch.",
                   {560, -0.4f, -0.4f}}},
        .MapObjects = {{"cottage.farm", "interestingstuff"}, {"tower.goal", "exit"}},
    };
}

} // namespace

LevelPlan Level1() {
    return {
        .Number = 1,
        .Land = Island(),
        .TeamAStarts = {kLanding},
        .Objects = {{"gun", {0, -2960}, kEast, kItemLift},
                    {"amopack", {20, -2820}, kNorth, kItemLift},
                    {"rifle1", {50, -2400}, kEast, kItemLift},
                    {"hpacksml", {-190, -1290}, kNorth, kItemLift},
                    {"amopack", {190, -1130}, kNorth, kItemLift},
                    {"hpacklg", {1650, 2180}, kNorth, kItemLift},
                    {"cottage.farm", {-300, -1300}, kWest},
                    {"cottage", {-320, -960}, kWest},
                    {"barn", {340, -1150}, kEast},
                    {"lamppost", {-100, -1560}, kNorth, kLampHeight},
                    {"lamppost", {100, -860}, kNorth, kLampHeight},
                    {"boulder", {-120, -1950}},
                    {"boulder", {190, -1800}, kEast},
                    {"tower.goal", {2060, 2240}, kPi / 4},
                    {"cottage", {1700, 2330}}},
        .Vehicles = {{"car", {130, -1000}, kNorth}},
        .Walls = {{{-110, -1620}, {-430, -1620}}, {{130, -1620}, {450, -1620}}, {{2000, 1820}, {2240, 2030}}},
        .Groves = {{"pine", {{-1700, 700}, 1900}, 130},
                   {"oak", {{1400, -1900}, 1500}, 45},
                   {"oak", {{-700, -2500}, 700}, 14},
                   {"pine", {{1500, 1600}, 1700}, 50},
                   {"boulder", {{0, 0}, 3600}, 40}},
        .Story = Landing(),
    };
}

} // namespace sample

// Level 1: an island. From the south beach a road leads to a farm, where a car stands, and on past a lake to the
// lookout in the north-east.
#include "sample_data/combat/combat.h"
#include "sample_data/levels/levels.h"
#include "sample_data/levels/scenery.h"

namespace sample {
namespace {

// The road passes through these three spots, and the clearings, one hill, the player's start and a
// patrol use them too. Moving one shifts all of those, but the objects and the other posts have
// coordinates of their own and must be moved by hand.
constexpr Spot kLanding{0, -3100};
constexpr Spot kFarm{0, -1200};
constexpr Spot kLookout{1900, 2100};

// The road stays more than 400 units outside the hollow at {1300, 100}, whose radius is 850 and
// whose negative height makes room for the lake. Strew rejects ground inside a clearing, so no
// grove puts a tree within 560 of the farm's centre.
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

// The opening line depends on the layout in Level1: the player starts at z -3100 facing north, and
// the gun lies at z -2960, 140 units straight ahead. The shots go by the names of placements, so a
// renamed cottage.farm or tower.goal must be renamed here too.
Story Landing() {
    return {
        .Title = "The Landing",
        .Orders = "A boat has put you ashore on the south beach with nothing but a knife. Friends have left weapons "
                  "and a jacket along the road.\n\nFollow it north and clear the farm of its three guards. Then make "
                  "your way past "
                  "the lake to the lookout, defeat its captain and take the tower.",
        .Opening = "Pick up the pistol ahead of you, press 2 to draw it, and follow the road north.",
        .Shots = {{"cottage.farm", "The road from the beach leads to this farm. Expect company.", {560, -0.5f, -0.4f}},
                  {"car", "A car stands in the yard. It is a long walk without it.", {170, -0.8f, -0.35f}},
                  {"tower.goal",
                   "This is the lookout. Reach it, and the island is ours to watch.",
                   {560, -0.4f, -0.4f}}},
    };
}

// Pistols but for one rifle: a machine pistol would kill a newcomer before he has found who holds it.
std::vector<Post> Garrison() {
    // Officer1.100 to Officer1.102 and Officer1.110 are Defeat targets. WantedNumber ends the run
    // with a fatal error if one of them is missing, appears twice or has too low a number. dog1.1
    // is the first objective's reserve and comes out when the first farm guard falls.
    return {
        Sentry("Officer1.1", {-30, -1700}, kSouth),
        Sentry("Officer1.100", {-130, -1180}, kSouth),
        Sentry("Officer1.101", {170, -820}, kWest),
        Patrol("Officer1.102", Circuit({{20, -1220}, 130})),
        Sentry("civil.1", {-170, -1020}, kEast),
        Reserve("dog1.1", {{-60, -300}, {0, -700}, {60, -900}, {-60, -1000}, {-140, -700}}),
        Sentry("vakt1.2", {1620, 1800}, kSouth),
        Patrol("Officer1.3", Circuit({kLookout, 120})),
        Sentry("Officer1.110", {1900, 2300}, kSouth),
    };
}

} // namespace

// The captain may be defeated before the farm is clear, but the tower counts only once both Defeat
// objectives are done.
LevelPlan Level1() {
    // A building's door is on its -z side, so it faces away from the heading: the cottage at x
    // -300 heads west and opens east onto the road, while the barn at x 340 heads east and opens
    // west. Lamp posts are lifted by kLampHeight because their origin is at the lamp.
    return {
        .Number = 1,
        .Land = Island(),
        .TeamAStarts = {kLanding},
        .Objects = {{"amopack", {0, -3040}, kNorth, kItemLift},
                    {"gun", {0, -2960}, kEast, kItemLift},
                    {"amopack", {20, -2820}, kNorth, kItemLift},
                    {"rifle1", {50, -2400}, kEast, kItemLift},
                    {"jacket2", {55, -2250}, kNorth, kItemLift},
                    {"hpacklg", {100, -1070}, kNorth, kItemLift},
                    {"hpacksml", {-190, -1290}, kNorth, kItemLift},
                    {"amopack", {190, -1130}, kNorth, kItemLift},
                    {"hpacklg", {-40, -560}, kNorth, kItemLift},
                    {"jacket2", {-60, -300}, kNorth, kItemLift},
                    {"hpacklg", {1650, 2180}, kNorth, kItemLift},
                    {"cottage.farm", {-300, -1300}, kWest},
                    {"cottage", {-320, -960}, kWest},
                    {"barn", {340, -1150}, kEast},
                    {"lamppost", {-100, -1560}, kNorth, kLampHeight},
                    {"lamppost", {-130, -800}, kNorth, kLampHeight},
                    {"boulder", {-120, -1950}},
                    {"boulder", {190, -1800}, kEast},
                    {"dropbox", {-110, -2700}, kNorth, 500},
                    {"tpole", {140, -2600}},
                    {"tpole", {150, -2250}},
                    {"tpole", {-130, -500}},
                    {"fence", {-30, 150}},
                    {"fence", {20, 150}},
                    {"barrel", {330, -1390}},
                    {"barrel", {344, -1384}},
                    {"barrel", {410, -1420}},
                    {"supplies", {300, -1420}, kPi / 5},
                    {"tower.goal", {2060, 2240}, kPi / 4},
                    {"cottage", {1700, 2330}}},
        .Vehicles = {{"car", {130, -1000}, kNorth}},
        .Walls = {{{2000, 1820}, {2240, 2030}}},
        .Groves = {{"pine", {{-1700, 700}, 1900}, 130},
                   {"oak", {{1400, -1900}, 1500}, 45},
                   {"oak", {{-700, -2500}, 700}, 14},
                   {"pine", {{1500, 1600}, 1700}, 50},
                   {"boulder", {{0, 0}, 3600}, 40}},
        .Posts = Garrison(),
        .GuardWeapons = {{"gun", WeaponType::GuardPistol},
                         {"rifle1", WeaponType::GuardRifle},
                         {kGrenadeName, WeaponType::GuardGrenade}},
        .Story = Landing(),
        .Objectives = {{Goal::Defeat,
                        {"Officer1.100", "Officer1.101", "Officer1.102"},
                        "Clear the farm",
                        "The farm is clear. Take the car and drive on to the lookout.",
                        "dog1.1"},
                       {Goal::Defeat, {"Officer1.110"}, "Defeat the lookout's captain", "That was their captain."},
                       {Goal::Reach, {"tower.goal"}, "Reach the lookout tower", "The lookout is ours. Well done."}},
        .ClosingFilm = "m1c4.smk",
    };
}

} // namespace sample

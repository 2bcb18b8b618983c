// Level 128, for network games: two camps face each other across a hamlet, with an airstrip to the east and a
// lake to the west. Each camp is the other turned half round.
#include "sample_data/levels/levels.h"

namespace sample {
namespace {

// The camps must be exact opposites through the origin, because ForBothCamps turns camp A's things
// about {0, 0} without looking at kCampB.
constexpr Spot kCampA{0, -900}, kCampB{0, 900};
constexpr Spot kAirstrip{1500, 0};
constexpr Spot kLake{-1900, 0};

// Changing both signs makes a half turn, not a mirror image: {-150, -800} becomes {150, 800}.
Spot Opposite(Spot spot) { return {-spot.X, -spot.Z}; }

// Camp A's placements, followed by camp B's.
std::vector<Placement> ForBothCamps(std::vector<Placement> placements) {
    // The count is taken before the loop because the vector grows inside it; testing against
    // size() would never end.
    for (size_t i = 0, count = placements.size(); i < count; ++i) {
        // This is a copy because push_back may move the vector's storage, which would leave a
        // reference dangling.
        const Placement ours = placements[i];
        placements.push_back({ours.Name, Opposite(ours.Where), ours.Heading + kPi, ours.Lift});
    }
    return placements;
}

std::vector<Spot> StartsAround(Spot camp) {
    constexpr int kStarts = 8;
    constexpr float kSpacing = 50;
    std::vector<Spot> starts;
    // The row is centred on the camp: i - 3.5 runs from -3.5 to 3.5, so the starts lie at x -175,
    // -125 and so on to 175.
    for (int i = 0; i < kStarts; ++i) starts.push_back({camp.X + (i - (kStarts - 1) / 2.0f) * kSpacing, camp.Z});
    return starts;
}

std::vector<Placement> Objects() {
    std::vector<Placement> objects = ForBothCamps({
        {"gun", {-150, -800}, kEast, kItemLift},
        {"kpist", {-50, -800}, kEast, kItemLift},
        {"rifle1", {50, -800}, kEast, kItemLift},
        {"gun", {150, -800}, kEast, kItemLift},
        {"amopack", {-100, -720}, kNorth, kItemLift},
        {"shells", {100, -720}, kNorth, kItemLift},
        {"grenade", {-200, -620}, kEast, kItemLift},
        {"snipegun", {520, -980}, kEast, kItemLift},
        {"hpacksml", {200, -480}, kNorth, kItemLift},
        {"jacket1", {-420, -330}, kNorth, kItemLift},
        {"kpist", {-120, -380}, kEast, kItemLift},
        {"flamew", {420, -120}, kEast, kItemLift},
        {"bazooka", {-60, -120}, kEast, kItemLift},
        {"amopack", {130, -220}, kNorth, kItemLift},
        {"hpacklg", {-600, -60}, kNorth, kItemLift},
        {"cottage", {-480, -180}, kWest},
        {"tower", {520, -1120}},
        {"boulder", {330, -400}},
    });
    // The flag bases are added after the turning because ForBothCamps would give both the same
    // name. They stand 160 behind their camps, at z -1060 and 1060.
    objects.push_back({"flagbase.1", {0, kCampA.Z - 160}});
    objects.push_back({"flagbase.2", {0, kCampB.Z + 160}});
    return objects;
}

std::vector<Placement> Vehicles() {
    std::vector<Placement> vehicles = ForBothCamps({
        {"car", {-330, -820}, kNorth},
        {"motorcyc", {290, -820}, kNorth},
        {"tank2", {-500, -950}, kNorth},
        {"truck", {420, -760}, kNorth},
        {"aagun3", {-260, -1130}, kNorth},
    });
    // These three exist once, not once for each camp. The plane faces along the strip's road,
    // which runs on to z 1100, and the two vessels lie within the lake's hollow of radius 1250.
    vehicles.push_back({"plane", {kAirstrip.X, -900}, kNorth});
    vehicles.push_back({"torpboat", {kLake.X + 450, 0}, kNorth});
    vehicles.push_back({"submarine", {kLake.X - 100, 0}, 0.4f});
    return vehicles;
}

} // namespace

LevelPlan Level128() {
    // Three clearings of radius 450, set 700 apart, overlap to cover the airstrip from z -1150 to
    // 1150. The second wall's corners are the first's turned half round. Having no objectives, the
    // plan gets the network script from AddLevel.
    return {
        .Number = 128,
        .Land = {.Cells = 48,
                 .Roughness = 25,
                 .Seed = 128,
                 .Hills = {{{kLake, 1250}, -220}, {{{-1500, -2400}, 1300}, 380}, {{{900, 2700}, 1200}, 320}},
                 .Clearings = {{kCampA, 600},
                               {kCampB, 600},
                               {{0, 0}, 600},
                               {{kAirstrip.X, -700}, 450},
                               {kAirstrip, 450},
                               {{kAirstrip.X, 700}, 450}},
                 .Roads = {{kCampA, kCampB}, {{kAirstrip.X, -1000}, {kAirstrip.X, 1100}}}},
        .Sky = Sky::Evening,
        .TeamAStarts = StartsAround(kCampA),
        .TeamBStarts = StartsAround(kCampB),
        .Objects = Objects(),
        .Vehicles = Vehicles(),
        .Walls = {{{-160, -1180}, {160, -1180}}, {{160, 1180}, {-160, 1180}}},
        .Groves = {{"pine", {{0, 0}, 3400}, 110}, {"oak", {{900, -1800}, 1100}, 20}},
        .Story = {.Title = "The Two Camps"},
    };
}

} // namespace sample

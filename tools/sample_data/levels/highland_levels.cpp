// Levels 9 to 12: the way up to the governor's citadel.
#include "sample_data/levels/levels.h"

namespace sample {
namespace {

// There are two gas guards, and the number tells them apart: gasGuard.1 stands on the way in and
// counts for nothing, while gasGuard.110 patrols the works and is the one the second objective
// wants, with the foreman stromb.111. The foreman's post is 120 units south of the only cottage,
// which the hint calls his office, so the two belong together. The mask that the story tells the
// player to put on first lies in the stash 70 units from the start.
LevelPlan BitterMarsh() {
    // kWorks fixes the clearing and the end of the road. The tanks, walls, guards and buildings of
    // the works have coordinates of their own and do not move with it.
    constexpr Spot kStart{0, -2000}, kWorks{0, 700};
    // Hills with a negative height are hollows, and the road bends to keep out of them. At y -1100
    // it is at x 80, 880 units from the middle of the first hollow, whose radius is 800; at y -500
    // it is near x -10, about 910 from the middle of the second, also 800 wide. A straight road
    // along x 0 would touch the rim of the first. Further on the road passes the gap between the
    // walls near x -20, with a fence to either side of that line.
    return {
        .Number = 9,
        .Land = {.Cells = 44,
                 .Elevation = 30,
                 .Roughness = 22,
                 .Seed = 9,
                 .RimHeight = 380,
                 .Hills = {{{{-800, -1100}, 800}, -90}, {{{900, -500}, 800}, -90}, {{{-1400, 600}, 700}, -90}},
                 .Clearings = {{kStart, 250}, {kWorks, 560}},
                 .Roads = {{kStart, {80, -1100}, {-40, -300}, kWorks}}},
        .Sky = Sky::Overcast,
        .Weather = WeatherKind::Bubbles,
        .ViewDistance = 2800,
        .TeamAStarts = {kStart},
        .Objects = {{"barn", {-340, 760}, kWest},
                    {"cottage", {-60, 1120}},
                    {"fueltank.100", {300, 620}},
                    {"fueltank.101", {330, 900}},
                    {"barrel", {260, 565}},
                    {"barrel", {280, 850}},
                    {"fence", {-40, 180}},
                    {"fence", {10, 180}},
                    LitLamp({-110, 420})},
        .Stashes = {{{0, -1930}, {"gasmask", "kpist", "amopack", "flamew", "gasw", "tube", "jacket1"}},
                    {{-20, -200}, {"hpacklg", "grenade", "shells", "amopack"}}},
        .Vehicles = {{"tank3", {150, -1500}}},
        .Walls = {{{-100, 220}, {-420, 220}}, {{100, 220}, {420, 220}}},
        .Groves = {{"oak", {{0, 0}, 2700}, 70}, {"boulder", {{0, 0}, 2600}, 20}},
        .Posts = {Sentry("gasGuard.1", {60, -650}, kSouth), Patrol("gasGuard.110", Circuit({{0, 600}, 120})),
                  Sentry("vakt2.2", {-160, 400}, kSouth), Sentry("stromb.111", {-60, 1000}, kSouth),
                  Sentry("scient.1", {-200, 700}, kEast), Sentry("sciman.1", {-200, 830}, kEast),
                  Sentry("prof1.1", {-210, 1040}, kSouth)},
        .Story = {"The Bitter Marsh",
                  "The works in the marsh bottle the gas that bubbles up there. Destroy both tanks, and stop the "
                  "foreman and his guard from building new ones.\n\nPut on the mask before you go in: choose it "
                  "among your items with R and use it with E. Their masks keep out gas, but not fire.",
                  "Mask first. There is a flame tank further up the road.",
                  {{"fueltank.100", "The gas is kept in these tanks.", {420, -0.5f, -0.35f}},
                   {"cottage", "The foreman has his office here."}}},
        .Objectives = {{Goal::Defeat, {"fueltank.100", "fueltank.101"}, "Destroy both gas tanks", "The gas is gone."},
                       {Goal::Defeat,
                        {"gasGuard.110", "stromb.111"},
                        "Defeat foreman and guard",
                        "Nobody is left to run the works."}},
    };
}

// The train to wreck and the train to ride stand on different tracks. The goods train among the
// vehicles is at x -200 on the branch, and the supply train belongs on the main line at x 200.
// Because of the 200 units that the game adds, its post has to be at x 0; with the post on the
// track itself the train would stand beside it, at x 400.
LevelPlan EndOfTheLine() {
    // kHalt is 130 units west of the branch line, so the tower that ends the level is beside the
    // track and not on it. Both lines run on to y 2900, 500 units past the halt.
    constexpr Spot kStart{-600, -2000}, kYard{0, 0}, kHalt{-330, 2400};
    // Used for the roads as well as the rails, so that the ground laid out for a line and its
    // track cannot drift apart. A change to either list moves both.
    const std::vector<Spot> mainLine{{200, -2600}, {200, 2900}}, branch{{-200, -700}, {-200, 2900}};
    // The start has no clearing of its own. It lies 640 units from {-200, -1500}, just inside that
    // clearing's 700, so there is little room to move it south or west. The third road ends about
    // 670 units from kYard, inside the 800 cleared there. The truck's circuit reaches x -670 at
    // its eastern end, which leaves 70 units to that road at x -600.
    return {
        .Number = 10,
        .Land = {.Cells = 52,
                 .Roughness = 30,
                 .Seed = 10,
                 .RimHeight = 560,
                 .Climate = Climate::Desert,
                 .Hills = {{{{1900, -600}, 1000}, 320}, {{{-2000, 900}, 1000}, 280}},
                 .Clearings = {{{-200, -1500}, 700}, {kYard, 800}},
                 .Roads = {mainLine, branch, {kStart, {-600, -300}}}},
        .Sky = Sky::Evening,
        .TeamAStarts = {kStart},
        .Objects = {{"barn", {-460, 150}, kWest},
                    {"tower", {430, 250}},
                    {"supplies", {60, 120}},
                    {"barrel", {130, 330}},
                    {"barrel", {130, 300}},
                    {"tpole", {-90, 900}},
                    {"tpole", {-90, 1400}},
                    {"tpole", {-90, 1900}},
                    {"tower.goal", kHalt, kWest},
                    LitLamp({0, -100})},
        .Stashes = {{{-600, -1930}, {"snipegun", "kpist", "amopack", "bazooka", "shells", "jacket2"}},
                    {{-600, -600}, {"hpacklg", "amopack", "shells", "detonat"}}},
        // "train" itself is the engine's mesh.
        .Vehicles = {{"trai", {-200, 450}}, {"truck", {-520, -1500}}},
        .Rails = {mainLine, branch},
        .Groves = {{"boulder", {kYard, 3200}, 70}},
        // The game makes the long train 200 units east of its post.
        .Posts = {Emplaced("trains.100", {0, 300}, kNorth), Sentry("vakt3.1", {60, -300}, kSouth),
                  Sentry("vakt1.2", {-350, -500}, kSouth), Patrol("vakt6.3", Circuit({{0, 100}, 110})),
                  Emplaced("BunkerG.1", {480, 700}, kSouth), Driven("Truck.1", Circuit({{-1000, -100}, 330}), 4)},
        .Story = {"End of the Line",
                  "A long supply train is about to leave for the citadel. Wreck its engine, then take the goods "
                  "train on the next track north to the halt.\n\nOne of the guards has a rocket launcher. So have you.",
                  "The yard is ahead and to your right.",
                  {{"trains.100", "This engine must not leave.", {360, -2.2f, -0.3f}},
                   {"tower.goal", "We will meet you at the halt.", {500, 0.8f, -0.3f}}}},
        .Objectives = {{Goal::Defeat, {"trains.100"}, "Wreck the supply train", "The citadel will go hungry."},
                       {Goal::Reach, {"tower.goal"}, "Reach the halt", "Right on time."}},
    };
}

// The two objectives lie one behind the other on the road: first the bunker at y -700 and the gun
// at y 1750, then the mast at y 2250. The story tells the player to use a rocket on the bunker and
// the scoped rifle on the gun, so the bazooka, its shells and the snipegun are all in the stash 70
// units from the start. The second stash lies beyond the bunker and comes too late for it.
LevelPlan HighRoad() {
    // kPost and kMooring are corners of the road as well as centres of clearings, and the last
    // patrol circles kMooring. The tower, the airship, the barn and the gun near the mooring are
    // placed separately.
    constexpr Spot kStart{0, -2500}, kPost{-300, -300}, kMooring{500, 2100};
    // The walls leave a gate from x -400 to -200 at y -600. Its middle, x -300, is where the road
    // runs between its second point and kPost, and the two fences stand 25 units to either side of
    // that line. All three have to be moved together. The bunker is 180 units east of the road and
    // 100 south of the walls, so it meets the player before the gate does. The third hill is a
    // hollow, as its height is negative.
    return {
        .Number = 11,
        .Land = {.Cells = 52,
                 .Elevation = 60,
                 .Seed = 11,
                 .RimHeight = 640,
                 .Climate = Climate::Snow,
                 .Hills = {{{{1200, -900}, 1200}, 460}, {{{-1600, 1000}, 1200}, 520}, {{{1700, 800}, 800}, -150}},
                 .Clearings = {{kStart, 350}, {kPost, 400}, {kMooring, 600}},
                 .Roads = {{kStart, {-300, -1400}, kPost, {100, 900}, kMooring}}},
        .TeamAStarts = {kStart},
        .Objects = {{"cottage", {-560, -250}, kWest},
                    {"fence", {-325, -620}},
                    {"fence", {-275, -620}},
                    {"tower.goal", {640, 2250}},
                    {"barn", {200, 2380}},
                    {"barrel", {380, 1800}}},
        .Stashes = {{{0, -2430}, {"snipegun", "kpist", "amopack", "bazooka", "shells", "jacket2"}},
                    {{-300, -150}, {"hpacklg", "shells", "amopack", "jacket1"}}},
        .Vehicles = {{"motorcyc", {80, -2250}}, {"mercedes", {-110, -2300}}, {"zeppelinp", {900, 1950}}},
        .Walls = {{{-400, -600}, {-720, -600}}, {{-200, -600}, {120, -600}}},
        .Groves = {{"pine", {{0, 0}, 3200}, 190}},
        .Posts = {Emplaced("BunkerS.100", {-120, -700}, kSouth), Sentry("vakt4.1", {-380, -450}, kSouth),
                  Patrol("wolf.1", Circuit({{-100, 700}, 200})), Emplaced("GGGun.101", {330, 1750}, kSouth),
                  Patrol("vakt3.2", Circuit({kMooring, 120})), Sentry("eguard.3", {560, 2200}, kSouth),
                  Flown("Zeppelip.1", Circuit({{0, 200}, 1300}, 10), 1000, 20)},
        .Story = {"The High Road",
                  "Only an airship can reach the citadel, and one is moored beyond the pass. A bunker and a field "
                  "gun command the road to it.\n\nThe bunker needs a rocket. The gun has no armour to speak of: stop "
                  "well short of it and use the rifle with the scope: 4, and 4 again to look through it.",
                  "Do not drive up to the bunker. It sees a long way.",
                  {{"BunkerS.100", "The bunker guards the first bend.", {300, 0.4f, -0.25f}},
                   {"tower.goal", "The airship waits by this mast.", {800, -0.3f, -0.25f}}}},
        .Objectives = {{Goal::Defeat, {"BunkerS.100", "GGGun.101"}, "Destroy bunker and gun", "The road is open."},
                       {Goal::Reach, {"tower.goal"}, "Reach the mooring mast", "All aboard for the citadel."}},
    };
}

// The last name in the first objective, dog1.1, is that of the Reserve post and must stay the same
// as it; no other objective in these plans has such a name. The two officers at the gate count for
// nothing, as their small numbers show. The swordsmen stand at y 800 and 820, at least 700 units
// inside the gate, which gives the player the distance that the story advises.
LevelPlan Citadel() {
    // kCourt is the exact middle of the walls, which run from x -490 to 490 and from y 100 to
    // 1100.
    constexpr Spot kStart{0, -1700}, kCourt{0, 600};
    // The wall is one line of six points that starts at the gate, goes round the court and ends at
    // the gate again, open from x -160 to 160. The road from kStart to kCourt runs through the
    // middle of that opening. Four of the towers stand on the corners and two at x -130 and 130
    // beside the gate, so a change to the wall means moving towers too. The corners are 700 units
    // from kCourt, within the 800 of its clearing.
    return {
        .Number = 12,
        .Land = {.Cells = 40,
                 .Elevation = 80,
                 .Seed = 12,
                 .RimHeight = 560,
                 .Climate = Climate::Snow,
                 .Hills = {{{kCourt, 2200}, 140}},
                 .Clearings = {{kStart, 300}, {kCourt, 800}},
                 .Roads = {{kStart, kCourt}}},
        .Sky = Sky::Night,
        .Weather = WeatherKind::Snow,
        .TeamAStarts = {kStart},
        .Objects = {{"tower", {-130, 100}},
                    {"tower", {130, 100}},
                    {"tower", {-490, 100}},
                    {"tower", {490, 100}},
                    {"tower", {-490, 1100}},
                    {"tower", {490, 1100}},
                    {"barn.hall", {0, 1000}},
                    {"cottage", {-350, 620}, kWest},
                    {"cottage", {350, 620}, kEast},
                    {"boulder", {-150, -500}},
                    {"boulder", {170, -700}},
                    LitLamp({80, -1400}),
                    LitLamp({-70, -20}),
                    LitLamp({70, -20}),
                    LitLamp({-170, 520}),
                    LitLamp({170, 520}),
                    LitLamp({110, 860})},
        .Stashes = {{{0, -1630}, {"snipegun", "rifle1", "kpist", "amopack", "amopack", "grenade", "jacket2"}},
                    {{0, -300}, {"hpacklg", "amopack"}},
                    {{0, 200}, {"hpacklg", "jacket2", "amopack", "bottle"}}},
        .Vehicles = {{"zeppelin", {-420, -1650}}},
        .Walls = {{{-160, 100}, {-490, 100}, {-490, 1100}, {490, 1100}, {490, 100}, {160, 100}}},
        .Groves = {{"pine", {{0, 0}, 2600}, 120}},
        .Posts = {Sentry("Officer1.1", {-50, -60}, kSouth), Sentry("Officer1.2", {60, -80}, kSouth),
                  Patrol("BGuard.3", Circuit({kCourt, 110})), Sentry("eguard.100", {-90, 820}, kSouth),
                  Sentry("eguard.101", {60, 800}, kSouth), Sentry("tsar.110", {0, 880}, kSouth),
                  Reserve("dog1.1", Circuit({kCourt, 130}))},
        .Story = {"The Citadel",
                  "The governor has shut himself in with the last of his men. End his rule tonight.\n\nHis two "
                  "swordsmen are slow to notice you and hard to stop once they have. Begin with them, from as far "
                  "off as you can.",
                  "This is the last of it. Take everything you can carry.",
                  {{"Officer1.1", "The gate is the only way into the courtyard.", {420, 0.3f, -0.3f}},
                   {"barn.hall", "The governor waits in front of his hall.", {420, 0.25f, -0.3f}}}},
        .Objectives =
            {{Goal::Defeat, {"eguard.100", "eguard.101"}, "Defeat both swordsmen", "His guard is broken.", "dog1.1"},
             {Goal::Defeat, {"tsar.110"}, "Defeat the governor", "His rule is over."}},
    };
}

} // namespace

// In the order of their numbers, 9 to 12, with the citadel last. Each call builds the plans anew.
std::vector<LevelPlan> HighlandLevels() { return {BitterMarsh(), EndOfTheLine(), HighRoad(), Citadel()}; }

} // namespace sample

// Levels 2 to 5: from the farmland over the desert to the snow.
#include "sample_data/levels/levels.h"

namespace sample {
namespace {

// Describes four levels purely as data: each function returns one LevelPlan holding the land,
// objects, stashes, posts, story and objectives, and InlandLevels gathers them in playing order.
// Within a plan the parts are tied together in two ways. Named spots keep clearings, roads and
// posts on the same ground, and strings such as "fueltank.100" tie an objective or story picture
// to the object or post of that name. The compiler checks the spots but not the strings, so a
// renamed object must be renamed wherever its plan mentions it.
LevelPlan FuelDepot() {
    // X grows to the east and Z to the north, so the player starts at the southern end and works
    // towards larger Z. Moving one of these spots moves only what is written in terms of it. The
    // walls, lamps, tanks and sentries around the depot have coordinates of their own and must be
    // shifted by hand.
    constexpr Spot kStart{0, -2200}, kChapel{-500, -1100}, kDepot{300, 200}, kFord{-900, 2000};
    // The two walls at Z -240 leave a gap from X 180 to 420. Its middle is X 300, where the road
    // runs from {300, -500} to the depot, with a lamp just inside either end. Each tank has a
    // barrel close by, about 67 away for the first and 68 for the second, which the story's hint
    // about shooting the barrels relies on. "dog1.1" is posted as a Reserve and named again at the
    // end of the Defeat objective; the two must agree.
    return {
        .Number = 2,
        .Land = {.Cells = 48,
                 .Elevation = 70,
                 .Seed = 2,
                 .RimHeight = 520,
                 .Hills = {{{{1500, -1300}, 1100}, 260}, {{{-1700, 500}, 900}, -190}},
                 .Clearings = {{kStart, 250}, {kChapel, 300}, {kDepot, 520}, {kFord, 200}},
                 .Roads = {{kStart, {0, -1200}, {300, -500}, kDepot, {300, 900}, {-700, 1850}}}},
        .Sky = Sky::Evening,
        .TeamAStarts = {kStart},
        .Objects = {{"cottage", {-620, -1100}, kWest},
                    {"tower", {-620, -940}, kWest},
                    {"fueltank.100", {40, 250}},
                    {"barrel", {70, 190}},
                    {"fueltank.101", {580, 380}},
                    {"barrel", {540, 325}},
                    {"barn", {620, 20}, kEast},
                    {"supplies", {440, -60}},
                    {"tpole", {140, -1500}},
                    {"tpole", {240, -1000}},
                    LitLamp({190, -180}),
                    LitLamp({410, -180}),
                    {"cottage.goal", kFord}},
        .Stashes = {{{0, -2130}, {"gun", "kpist", "amopack", "grenade", "jacket1"}},
                    {{60, -1080}, {"detonat", "shells", "amopack", "hpacklg"}},
                    {{300, 420}, {"hpacklg", "shells", "amopack"}}},
        .Vehicles = {{"motorcyc", {70, -1900}}, {"truck", {400, 620}}, {"aibird", kChapel, kNorth, 260}},
        .Walls = {{{180, -240}, {-140, -240}, {-140, 560}}, {{420, -240}, {740, -240}}},
        .Groves = {{"oak", {{0, -900}, 2300}, 60}, {"pine", {{0, 600}, 3300}, 130}},
        .Posts = {Sentry("Priest.1", {-480, -1060}, kEast), Sentry("oldman.1", {-420, -1180}, kEast),
                  Sentry("vakt1.1", {230, -320}, kSouth), Patrol("vakt6.2", Circuit({kDepot, 140})),
                  Sentry("radioman.3", {480, 150}, kWest), Sentry("vakt2.4", {60, 480}, kSouth),
                  Reserve("dog1.1", Circuit({{300, 900}, 300}))},
        .Story = {"The Fuel Depot",
                  "The garrison draws all its fuel from one depot in the valley. Blow up both of its tanks and get "
                  "away to the mill.\n\nA grenade will do, or an explosive pack. So will a few bullets in one of the "
                  "red barrels, from a safe distance.",
                  "Take what lies on the road, and leave the people at the chapel in peace.",
                  {{"fueltank.100", "Two of these stand in the depot."},
                   {"cottage.goal", "Our people will wait for you at the mill."}}},
        .Objectives = {{Goal::Defeat,
                        {"fueltank.100", "fueltank.101"},
                        "Blow up both fuel tanks",
                        "That was the last of their fuel. Now get to the mill.",
                        "dog1.1"},
                       {Goal::Reach, {"cottage.goal"}, "Escape to the mill", "You are safe. Good work."}},
    };
}

// The village lies around one square, and the way to the prisoners leads straight north through
// it. The posts follow the lamps, since the story tells the player to look for the warders in
// their light: "vakt1.1" stands about 54 from the nearest lamp, "Officer1.2" about 72 and
// "BGuard.100" about 64. Moving a sentry or its lamp alone would leave that advice untrue.
LevelPlan LightsOut() {
    // The tower stands exactly on kGaol, while the road stops at Z 1350, 150 short of it. The two
    // warders stand on either side of that end, and the prisoners wait beyond the tower at Z 1590
    // to 1640, so the player meets the guards first.
    constexpr Spot kStart{0, -1900}, kSquare{0, 0}, kGaol{0, 1500};
    // The ring road and the route of "mercedes.1" are the same Circuit({kSquare, 850}, 12), so the
    // car stays on the road only while both are changed together. The ring also fits the square's
    // clearing of 1000 with 150 to spare. AddLandscape accepts only cells 160 wide, so 44 of them
    // make land 7040 across, reaching 3520 from the middle; the widest grove, at 3200, stays
    // within that.
    return {
        .Number = 3,
        .Land = {.Cells = 44,
                 .Roughness = 25,
                 .Seed = 3,
                 .RimHeight = 420,
                 .Clearings = {{kStart, 250}, {kSquare, 1000}, {kGaol, 380}},
                 .Roads = {{kStart, {0, 1350}}, Circuit({kSquare, 850}, 12)}},
        .Sky = Sky::Night,
        .TeamAStarts = {kStart},
        .Objects = {{"cottage", {-260, -320}, kWest},
                    {"cottage", {270, -300}, kEast},
                    {"cottage.inn", {-300, 80}, kWest},
                    {"barn", {340, 120}, kEast},
                    {"cottage", {-250, 420}, kWest},
                    {"key", {-190, 80}, kNorth, kItemLift},
                    {"tower.goal", kGaol},
                    {"barn", {-280, 1520}, kWest},
                    LitLamp({80, -1650}),
                    LitLamp({-90, -900}),
                    LitLamp({100, -480}),
                    LitLamp({-150, -40}),
                    LitLamp({130, 320}),
                    LitLamp({-90, 1100}),
                    LitLamp({110, 1400})},
        .Stashes = {{{0, -1830}, {"gun", "snipegun", "rifle1", "amopack", "jacket2"}},
                    {{0, 380}, {"hpacklg", "amopack", "bottle"}}},
        .Vehicles = {{"car", {120, 520}}},
        .Walls = {{{-420, 1700}, {380, 1700}, {380, 1380}}},
        .Groves = {{"oak", {kSquare, 2400}, 50}, {"pine", {kSquare, 3200}, 110}},
        .Posts = {Sentry("vakt1.1", {-40, -880}, kSouth), Sentry("Officer1.2", {60, -420}, kSouth),
                  Patrol("Officer1.3", Circuit({kSquare, 110})), Sentry("traitor.4", {-170, 170}, kEast),
                  Driven("mercedes.1", Circuit({kSquare, 850}, 12), 4), Sentry("BGuard.100", {60, 1360}, kSouth),
                  Sentry("vakt1.101", {-100, 1330}, kSouth), Sentry("prisoner.1", {200, 1620}, kSouth),
                  Sentry("newcivil.1", {260, 1590}, kSouth), Sentry("svetlana.1", {150, 1640}, kSouth)},
        .Story = {"Lights Out",
                  "Three of our friends are held behind the old tower north of the village. The key to their chains "
                  "lies at the door of the inn.\n\nThe warders stand under the lamps, where a rifle with a scope can "
                  "find them. Press 4 to draw it, and 4 again to look through its scope.",
                  "It is a dark night. Watch the lamps, and you will see them first.",
                  {{"cottage.inn", "The key lies in front of this inn."},
                   {"tower.goal", "Two warders guard the tower. Mind the prisoners."}}},
        .Objectives = {{Goal::Fetch, {"key"}, "Find the key", "That is the key. Go on to the tower."},
                       {Goal::Defeat, {"BGuard.100", "vakt1.101"}, "Defeat both warders", "The warders are down."},
                       {Goal::Reach, {"tower.goal"}, "Free the prisoners", "They are free. Bring them home."}},
    };
}

// A level fought with vehicles, so its places lie further apart and the land has more cells than
// in the other three plans. Sky and Weather are not set here and take the defaults of LevelPlan.
// The designated fields must keep the order in which their struct declares them, or the plan does
// not compile.
LevelPlan DustAndIron() {
    // The start's clearing of 400 has to hold both of the player's tanks. They stand about 338 and
    // 392 from kStart, so the second has only 8 to spare: a smaller circle, or a start moved
    // further south, would leave it outside.
    constexpr Spot kStart{0, -2700}, kFlats{0, 0}, kFort{200, 2300};
    // "Tank2.100" circles the flats at 550, inside their clearing of 800, and the road crosses
    // that circle, so the player cannot follow the road without entering it. "Tank2.101" and the
    // bunker stand south of the fort's wall, whose gap from X 60 to 500 lets the road through at X
    // 200. Both tanks are targets of the Defeat objective, whereas the player's own are plain
    // "tank" vehicles; that name also picks the story's picture.
    return {
        .Number = 4,
        .Land = {.Cells = 52,
                 .Elevation = 60,
                 .Roughness = 30,
                 .Seed = 4,
                 .RimHeight = 460,
                 .Climate = Climate::Desert,
                 .Hills = {{{{-1600, -1200}, 800}, 300}, {{{1700, 900}, 800}, 340}, {{{-1500, 1500}, 800}, -130}},
                 .Clearings = {{kStart, 400}, {kFlats, 800}, {kFort, 500}},
                 .Roads = {{kStart, kFlats, {200, 1200}, kFort}}},
        .TeamAStarts = {kStart},
        .Objects = {{"barn", {-330, -2500}, kWest},
                    {"fence", {90, -2150}},
                    {"fence", {140, -2150}},
                    {"tower.goal", {200, 2500}},
                    {"cottage", {-60, 2480}},
                    {"barrel", {420, 2080}},
                    {"tpole", {300, -1500}},
                    {"tpole", {300, -1900}}},
        .Stashes = {{{0, -2630}, {"kpist", "amopack", "bazooka", "shells", "jacket2"}},
                    {{0, -1300}, {"shells", "shells", "hpacklg"}},
                    {{150, 900}, {"shells", "shells", "hpacklg", "amopack"}}},
        .Vehicles = {{"tank", {110, -2380}}, {"tank", {-130, -2330}}},
        .Walls = {{{60, 1950}, {-260, 1950}}, {{500, 1950}, {820, 1950}}},
        .Groves = {{"boulder", {kFlats, 3400}, 90}, {"oak", {{-1500, 1500}, 1000}, 14}},
        .Posts = {Driven("Tank2.100", Circuit({kFlats, 550}), 8), Driven("Car.1", Circuit({{200, 1200}, 380}), 4),
                  Emplaced("Tank2.101", {-100, 1780}, kSouth), Emplaced("BunkerS.1", {420, 1850}, kSouth),
                  Patrol("hyena.1", Circuit({{-700, -1500}, 200})), Patrol("hyena.2", Circuit({{-900, 900}, 200})),
                  Sentry("vakt2.1", {230, 2330}, kSouth)},
        .Story = {"Dust and Iron",
                  "Two tanks hold the road to the desert fort. You have two as well, and a rocket launcher should "
                  "you lose both.\n\nBullets do nothing to such armour. Keep moving, and aim a little high: shells "
                  "drop as they fly. Their crews see less far than your gun carries.",
                  "Pick up the gear, then walk up to a tank and press E to get in.",
                  {{"tank", "Your tanks have the heavier guns.", {220, 2.4f, -0.3f}},
                   {"tower.goal", "The fort lies at the end of the road.", {700, 0.3f, -0.3f}}}},
        .Objectives = {{Goal::Defeat, {"Tank2.100", "Tank2.101"}, "Knock out both tanks", "Their armour is finished."},
                       {Goal::Reach, {"tower.goal"}, "Take the fort", "The fort has fallen."}},
    };
}

// A descent from a mountain top to a camp and on to a hut, built around the skis in the first
// stash. Climate and Weather are set separately: the climate chooses the ground colours in
// LandColour, while falling snow is asked for by Weather. Sky matters to the ground as well,
// because AddLandscape tints the painted land by its light.
LevelPlan WhitePass() {
    // The slope depends on these spots and the first hill together. That hill is centred on {0,
    // -2500} and reaches 2800, so kStart lies 200 from its middle and kCamp 3000, just past its
    // foot. Moving the camp south would put it on the slope, against what the story says.
    constexpr Spot kStart{0, -2300}, kCamp{0, 500}, kHut{700, 2100};
    // The key lies 130 east of the shed that the story shows as "barn", so a second object of that
    // name would make the picture ambiguous. "wolf.3" is a Reserve named by the Fetch objective,
    // as the dog is in the second level. Its circuit of 250 around {0, 1100} spans the road from
    // the camp to the hut, on the way the player takes with the key.
    return {
        .Number = 5,
        .Land = {.Cells = 48,
                 .Elevation = 60,
                 .Seed = 5,
                 .RimHeight = 600,
                 .Climate = Climate::Snow,
                 .Hills = {{{{0, -2500}, 2800}, 760}, {{{-1700, 700}, 1100}, 420}, {{{1800, 300}, 1000}, 380}},
                 .Clearings = {{kStart, 200}, {kCamp, 300}, {kHut, 280}},
                 .Roads = {{kStart, kCamp, {200, 1400}, {640, 1980}}}},
        .Sky = Sky::Overcast,
        .Weather = WeatherKind::Snow,
        .TeamAStarts = {kStart},
        .Objects = {{"barn", {-260, 560}, kWest},
                    {"key2", {-130, 560}, kNorth, kItemLift},
                    {"supplies", {-140, 480}},
                    {"cottage.goal", kHut},
                    LitLamp({580, 2020})},
        .Stashes = {{{0, -2250}, {"ski", "rifle1", "kpist", "amopack", "jacket1"}},
                    {{30, 650}, {"hpacklg", "amopack", "bottle"}}},
        .Groves = {{"pine", {{0, 0}, 3000}, 220}, {"boulder", {{0, 0}, 3000}, 30}},
        .Posts = {Patrol("wolf.1", Circuit({{-350, -300}, 180})), Patrol("wolf.2", Circuit({{450, 1200}, 180})),
                  Patrol("vakt4.1", Circuit({kCamp, 110})), Sentry("vakt4.2", {160, 620}, kSouth),
                  Sentry("vakt2.3", {600, 1900}, kSouth), Reserve("wolf.3", Circuit({{0, 1100}, 250}))},
        .Story = {"The White Pass",
                  "Our courier dropped the key of the mountain hut at the ski troops' camp. Get it back, and be "
                  "indoors before the wolves find you.\n\nSkis are faster downhill than boots. Choose them among "
                  "your items with R and use them with E, then press fire to have your weapon back.",
                  "The skis lie just ahead. The camp is at the foot of the slope.",
                  {{"barn", "The key lies at the door of this shed.", {480, 1, -0.3f}},
                   {"cottage.goal", "The hut is further down the pass."}}},
        .Objectives = {{Goal::Fetch, {"key2"}, "Recover the key", "You have it. Now make for the hut.", "wolf.3"},
                       {Goal::Reach, {"cottage.goal"}, "Reach the hut", "Come in and get warm."}},
    };
}

} // namespace

// The order here follows each plan's Number, 2 to 5, and a new plan reaches callers only once it
// is added to this list. Every call builds the plans afresh, and the braces copy them into the
// vector, so LevelPlan has to remain copyable.
std::vector<LevelPlan> InlandLevels() { return {FuelDepot(), LightsOut(), DustAndIron(), WhitePass()}; }

} // namespace sample

// Levels 6 to 8: boats, ships and aircraft.
#include "sample_data/levels/levels.h"

namespace sample {
namespace {

// The objectives ask for the sailors, numbered from 100, while the battleship and the submarine
// are plain .1 and count for nothing. The other two plans keep the same habit: what has to be
// defeated is numbered from 100 up, and the rest of the posts have small numbers. An objective's
// names must be spelled as they are among the posts or objects, and tower.goal likewise has to
// match the tower it stands for.
LevelPlan NarrowWaters() {
    // The second coordinate grows northwards, so the crossing runs due north for 3950 units. The
    // beacon's tower, barn, lamp and stores and its three sailors are placed by numbers of their
    // own within 300 units of kBeacon, the size of its clearing. Moving kBeacon alone would leave
    // them behind.
    constexpr Spot kStart{0, -2050}, kBeacon{0, 1900};
    // Designated initializers must follow the order in which LevelPlan declares its members, and a
    // member left out takes its default. The battleship's circuit about x 2400 with radius 1100
    // comes no nearer than x 1300, and the submarine lies at x -1000, so the straight way along x
    // 0 passes between them.
    return {
        .Number = 6,
        .Land = {.Cells = 56,
                 .Elevation = -130,
                 .Roughness = 15,
                 .Seed = 6,
                 .Hills = {{{{0, -2200}, 1900}, 200}, {{kBeacon, 2200}, 240}, {{{-2600, 300}, 900}, 260}},
                 .Clearings = {{kStart, 330}, {kBeacon, 300}}},
        .Sky = Sky::Overcast,
        .Weather = WeatherKind::Rain,
        .TeamAStarts = {kStart},
        .Objects = {{"cottage", {-220, -2150}, kWest},
                    {"tower.goal", {0, 2050}},
                    {"barn", {-260, 1950}, kWest},
                    {"barrel", {120, 1760}},
                    {"supplies", {150, 1790}},
                    LitLamp({70, 1980})},
        .Stashes = {{{0, -1990}, {"gun", "rifle1", "amopack", "grenade", "jacket1"}},
                    {{0, 1250}, {"kpist", "amopack", "hpacklg"}}},
        .Vehicles = {{"woodboat", {-90, -1230}}, {"torpboat", {140, -1130}}, {"aibird", {0, -1000}, kEast, 200}},
        .Groves = {{"pine", {{0, -2400}, 700}, 16}, {"pine", {{0, 2300}, 900}, 20}, {"pine", {{-2600, 300}, 500}, 10}},
        .Posts = {Sentry("sailor.100", {90, 1720}, kSouth), Patrol("sailor.101", Circuit({{0, 1850}, 110})),
                  Sentry("sailor.102", {-110, 2080}, kSouth), Emplaced("Submarin.1", {-1000, 0}, kEast),
                  Driven("batlship.1", Circuit({{2400, 0}, 1100}, 10), 14)},
        .Story = {"Narrow Waters",
                  "A beacon across the sound guides their ships through the rain. Cross over, deal with the three "
                  "sailors who tend it, and put it out.\n\nTwo boats lie off the beach. Swim out to one and press E to "
                  "get in.",
                  "The boats are straight ahead. Keep clear of the submarine.",
                  {{"torpboat", "Take this boat, or the slow one beside it.", {260, 0.6f, -0.3f}},
                   {"tower.goal", "The beacon stands on the far island.", {600, 0.4f, -0.3f}}}},
        .Objectives = {{Goal::Defeat,
                        {"sailor.100", "sailor.101", "sailor.102"},
                        "Defeat the beacon's crew",
                        "The beacon is unguarded."},
                       {Goal::Reach, {"tower.goal"}, "Put out the beacon", "They will not sail tonight."}},
    };
}

// The land fight and the naval one are separate objectives, so the three defenders and the two
// warships are listed apart. The ships lie about 1600 and 2000 units from the nearer of the two
// guns, which the story tells the player to turn on them; the guns themselves are among the
// vehicles, not the posts.
LevelPlan ShoreBattery() {
    // kBattery places only the officer. The guns, the clearing, the end of the road and the patrol
    // have their own coordinates near it and must be moved by hand.
    constexpr Spot kStart{0, -1700}, kBattery{0, -300};
    // The two walls leave a gap from x -100 to 100 at y -800, and the road along x 0 runs through
    // it. Shift the road or the walls and the other has to follow, as does the sentry at x -50
    // just behind the gap.
    return {
        .Number = 7,
        .Land = {.Cells = 56,
                 .Elevation = -130,
                 .Roughness = 15,
                 .Seed = 7,
                 .Hills = {{{{0, -1400}, 3300}, 210}},
                 .Clearings = {{kStart, 250}, {{0, -450}, 330}},
                 .Roads = {{kStart, {0, -400}}}},
        .Sky = Sky::Evening,
        .TeamAStarts = {kStart},
        .Objects = {{"tower", {-330, -520}},
                    {"cottage", {300, -620}, kEast},
                    {"supplies", {-60, -360}},
                    {"barrel", {210, -700}}},
        .Stashes = {{{0, -1630}, {"rifle1", "kpist", "amopack", "grenade", "jacket2"}},
                    {{0, -560}, {"hpacklg", "bazooka", "shells", "shells"}}},
        .Vehicles = {{"gggun", {-110, -260}},
                     {"gggun", {130, -260}},
                     {"submarine", {2300, 1300}, kWest},
                     {"accarrier", {-2300, 2000}, kEast}},
        .Walls = {{{-100, -800}, {-420, -800}}, {{100, -800}, {420, -800}}},
        .Groves = {{"pine", {{0, -1700}, 1500}, 70}, {"boulder", {{0, -1400}, 1600}, 14}},
        .Posts = {Sentry("sailor.100", {-50, -760}, kSouth), Patrol("vakt6.101", Circuit({{0, -500}, 110})),
                  Sentry("Officer1.102", kBattery, kNorth), Emplaced("batlshia.110", {-500, 1300}, kEast),
                  Emplaced("batlshig.111", {750, 1600}, kEast)},
        .Story = {"The Shore Battery",
                  "Their fleet lies at anchor under its own coastal guns. Take the battery from the land side and "
                  "turn the guns on the two warships.\n\nWatch where a shell falls, and raise the barrel with the "
                  "mouse or the Up arrow for the next. Press E to get in; a gun is reloaded whenever you do.",
                  "The battery is at the end of this road.",
                  {{"gggun", "These guns reach across the whole bay.", {200, 0.3f, -0.2f}},
                   {"batlshia.110", "Sink this ship and the one behind it.", {900, 0.5f, -0.25f}}}},
        .Objectives =
            {{Goal::Defeat, {"sailor.100", "vakt6.101", "Officer1.102"}, "Take the battery", "The guns are yours."},
             {Goal::Defeat, {"batlshia.110", "batlshig.111"}, "Sink both warships", "The bay is clear."}},
    };
}

// Defeat is not only for posts: the fuel tanks stand among the objects and are named in an
// objective just like the gun. The last hint says that the gun is just south of the first tank,
// which holds while its y of 1750 stays below the tank's 2100.
LevelPlan Airfield() {
    // kStart is where the road and the southern clearing begin, not where the player does: the
    // team starts at {-200, -2750}, to the side of the line x 0 on which the first aeroplane
    // stands.
    constexpr Spot kStart{0, -2700}, kStrip{0, -1500}, kBase{500, 2000};
    // The clearings overlap along x 0: 400 about y -2700, 900 about -1500 and 500 about -300
    // together cover y -3100 to 200 without a break. The aeroplane at y -2500 thus has 2700 units
    // ahead of it, and the road follows the same line. Making one of the circles smaller can open
    // a gap in the strip.
    return {
        .Number = 8,
        .Land = {.Roughness = 25,
                 .Seed = 8,
                 .CoastRadius = 3600,
                 .Hills = {{{{-2000, 800}, 1200}, 220}, {{{2100, -700}, 1100}, 160}},
                 .Clearings = {{kStart, 400}, {kStrip, 900}, {{0, -300}, 500}, {kBase, 560}},
                 .Roads = {{kStart, {0, 200}}, {{0, 200}, {400, 1100}, kBase}}},
        .TeamAStarts = {{-200, -2750}},
        .Objects = {{"barn", {-480, -2450}, kWest},
                    {"tower", {330, -2300}},
                    {"dropbox", {-120, -2300}, kNorth, 600},
                    {"dropbox", {-300, -2150}, kNorth, 800},
                    {"fueltank.100", {330, 2100}},
                    {"barrel", {350, 2040}},
                    {"fueltank.101", {680, 2150}},
                    {"barrel", {650, 2090}},
                    {"barn", {500, 2420}}},
        .Stashes = {{{-200, -2680}, {"kpist", "rifle1", "amopack", "bazooka", "jacket1"}},
                    {{330, 950}, {"hpacklg", "shells", "amopack"}}},
        .Vehicles = {{"plane", {0, -2500}},
                     {"plane2", {150, -2650}},
                     {"aagun3", {-330, -2250}},
                     {"car", {-130, -2420}}},
        .Groves = {{"oak", {{1700, 300}, 1300}, 36}, {"pine", {{-1800, 600}, 1400}, 90}},
        .Posts = {Flown("Plane.1", Circuit({{0, 0}, 2700}, 10), 900),
                  Flown("Plane2.2", Circuit({{0, 300}, 3200}, 10), 1200),
                  Flown("Zeppelin.1", Circuit({{500, 1500}, 1200}, 10), 700, 20),
                  Emplaced("target.1", {-2600, -2900}, kNorth), Emplaced("AAGun3.110", {520, 1750}, kSouth),
                  Sentry("vakt1.1", {380, 1700}, kSouth), Patrol("vakt2.2", Circuit({{500, 2100}, 90}))},
        .Story = {"Open Skies",
                  "Their aircraft refuel at the north end of the island, under the cover of one gun. Silence it and "
                  "burn the fuel.\n\nGo by road, or take an aeroplane: hold W for full power down the strip, then "
                  "pull up gently with the mouse or the Up arrow. Space drops a bomb.",
                  "Supplies are coming down now. Drive or fly, as you like.",
                  {{"plane", "The fighter and the bomber are ready.", {240, 2.5f, -0.25f}},
                   {"fueltank.100", "Here is their fuel. The gun stands just south of it.", {520, 0.4f, -0.4f}}}},
        .Objectives =
            {{Goal::Defeat, {"AAGun3.110"}, "Silence the gun", "The sky is safer now."},
             {Goal::Defeat, {"fueltank.100", "fueltank.101"}, "Burn both fuel tanks", "They are grounded for good."}},
    };
}

} // namespace

// In the order of their numbers, 6 to 8. In each plan Seed repeats Number, so a copied plan needs
// both changed.
std::vector<LevelPlan> CoastLevels() { return {NarrowWaters(), ShoreBattery(), Airfield()}; }

} // namespace sample

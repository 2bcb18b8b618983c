/*
 * Compares a grid that looks up nearby players with a plain walk over all of them. Crowd holds the
 * players and answers by that walk, while FillPlayerGrid and AddToPlayerGrid feed the same players
 * to the grid. The grid may return too many but must not miss one, and its order is that of
 * Player::Counter. Height plays no part in the distance, yet a height that is not finite still
 * makes a search return everyone.
 */
#include "script/ai/player_grid.h"

#include "base/random.h"

#include <gmock/gmock.h>

#include <cmath>
#include <limits>
#include <list>
#include <tuple>

namespace {

using testing::ElementsAreArray;

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kEndless = std::numeric_limits<float>::infinity();
constexpr float kCellSize = 100;

// Players numbered in the order of their list, at the given places; none for one that every search finds.
class Crowd {
public:
    explicit Crowd(const std::vector<std::optional<Vec3>>& places) {
        for (const std::optional<Vec3>& place : places) Add(place);
    }

    // The reference lasts only until the next call, which may move the vector's elements, so a
    // caller who adds more has to copy it.
    PlacedPlayer& Add(std::optional<Vec3> place) {
        Player& player = Records.emplace_back();
        player.Counter = static_cast<int>(Records.size()) - 1;
        return Placed.emplace_back(PlacedPlayer{&player, place});
    }

    // What a walk over all of them would keep: those within the reach in X and in Z, and those found everywhere.
    std::vector<Player*> Within(Vec3 point, float reach) const {
        std::vector<Player*> near;
        for (const auto& [player, place] : Placed) {
            if (!place || (std::fabs(place->X - point.X) <= reach && std::fabs(place->Z - point.Z) <= reach)) {
                near.push_back(player);
            }
        }
        return near;
    }

    std::vector<Player*> All() const {
        std::vector<Player*> all;
        for (const PlacedPlayer& placed : Placed) all.push_back(placed.Player);
        return all;
    }

    // A list, because Placed keeps pointers to its elements and they must not move as it grows.
    std::list<Player> Records;
    std::vector<PlacedPlayer> Placed;
};

std::vector<Player*> Near(const PlayerGrid& grid, Vec3 point, float reach) {
    // The null pointer would survive in a search that appends, and the comparisons would then trip
    // over it.
    std::vector<Player*> found{nullptr}; // replaced, not added to
    FindPlayersNear(grid, point, reach, found);
    return found;
}

// Everyone a walk would keep is found, in the order of the list. Within the players' bounds any more come only from
// the cells around the edge of the reach; the cells at the bounds reach on for ever.
void ExpectFound(const Crowd& crowd, const PlayerGrid& grid, Vec3 point, float reach, bool withinBounds = true) {
    const auto includes = [](const std::vector<Player*>& all, const std::vector<Player*>& some) {
        // Needs both sides sorted by Counter. Crowd's lists are, as long as a test leaves the
        // numbers that Add gave out.
        return std::ranges::includes(all, some, {}, &Player::Counter, &Player::Counter);
    };
    const std::vector<Player*> found = Near(grid, point, reach);
    EXPECT_TRUE(std::ranges::is_sorted(found, {}, &Player::Counter));
    EXPECT_TRUE(includes(found, crowd.Within(point, reach)));
    if (withinBounds) {
        // With cells of 100 and a reach of 150, nobody further than 350 away in X or Z may turn
        // up.
        EXPECT_TRUE(includes(crowd.Within(point, reach + 2 * grid.CellSize), found));
    }
}

TEST(PlayerGrid, FindsEveryoneWithinReachInTheOrderOfTheList) {
    Crowd crowd({});
    RandomGenerator random;
    for (int i = 0; i < 300; ++i) {
        const auto coordinate = [&] { return static_cast<float>(random.Next() % 2000) - 1000; };
        crowd.Add(Vec3{coordinate(), 0, coordinate()});
    }
    crowd.Add(std::nullopt);
    PlayerGrid grid;
    FillPlayerGrid(grid, kCellSize, crowd.Placed);

    // A reach of -5 must still bring up the player without a place. From X 5000 a reach of 4100
    // extends to 900, inside the crowd, while 3900 stops at 1100, beyond everyone placed. The
    // height of 1e30 must make no difference.
    const std::tuple<Vec3, float, bool> searches[] = {
        {{0, 0, 0}, 150, true},      {{-1000, 0, -1000}, 90, true}, {{999, 0, 999}, 250, true},
        {{37, 0, -412}, 0, true},    {{250, 0, 250}, -5, true},     {{0, 1e30f, 0}, 100, true},
        {{5000, 0, 0}, 4100, false}, {{5000, 0, 0}, 3900, false},   {{-3000, 0, 200}, 50, false},
    };
    for (const auto& [point, reach, withinBounds] : searches) {
        SCOPED_TRACE(testing::Message() << point.X << " " << point.Z << " within " << reach);
        ExpectFound(crowd, grid, point, reach, withinBounds);
    }
}

TEST(PlayerGrid, FindsAllWhereADistanceIsUnknown) {
    Crowd crowd({Vec3{0, 0, 0}, Vec3{5000, 0, 0}, Vec3{-5000, 0, 5000}});
    PlayerGrid grid;
    FillPlayerGrid(grid, kCellSize, crowd.Placed);
    EXPECT_THAT(Near(grid, {0, 0, 0}, 10), ElementsAreArray(crowd.Within({0, 0, 0}, 10)));
    for (const float reach : {kEndless, kNaN}) EXPECT_THAT(Near(grid, {0, 0, 0}, reach), ElementsAreArray(crowd.All()));
    for (const Vec3 point : {Vec3{kNaN, 0, 0}, Vec3{0, kEndless, 0}}) {
        EXPECT_THAT(Near(grid, point, 10), ElementsAreArray(crowd.All()));
    }

    // A single player whose place is unknown turns every later search into one that finds all,
    // even one far from that player.
    crowd.Add(Vec3{0, kNaN, 0});
    FillPlayerGrid(grid, kCellSize, crowd.Placed);
    EXPECT_THAT(Near(grid, {5000, 0, 0}, 10), ElementsAreArray(crowd.All()));
}

TEST(PlayerGrid, PlayersFarApartShareWiderCells) {
    Crowd crowd({Vec3{-1e30f, 0, 0}, Vec3{0, 0, 0}, Vec3{1e30f, 0, 1e30f}, Vec3{3e38f, 0, -3e38f}});
    PlayerGrid grid;
    FillPlayerGrid(grid, kCellSize, crowd.Placed);
    // At 100 units a cell these distances would need an absurd number of cells. With at most 128
    // to a side the cells grow instead, and players 1e30 apart may share one, so only missing
    // players count as errors here.
    EXPECT_LE(grid.Cells.size(), 128u * 128u);
    for (const Vec3 point : {Vec3{0, 0, 0}, Vec3{1e30f, 0, 1e30f}, Vec3{3e38f, 0, -3e38f}}) {
        ExpectFound(crowd, grid, point, 10, false);
    }
}

TEST(PlayerGrid, OneAddedLaterTakesItsPlaceInTheListAndBeyondTheEdges) {
    // Those left out of the grid leave gaps in the list, where one may come later.
    Crowd crowd({Vec3{0, 0, 0}, Vec3{300, 0, 300}, Vec3{-300, 0, 300}});
    // Numbered 0, 4 and 5 before the grid is filled, which leaves 3 free for the one who comes
    // later.
    crowd.Placed[1].Player->Counter = 4;
    crowd.Placed[2].Player->Counter = 5;
    PlayerGrid grid;
    FillPlayerGrid(grid, kCellSize, crowd.Placed);
    // Copied, since the second Add may move the vector's elements.
    const PlacedPlayer beyond = crowd.Add(Vec3{2000, 0, 2000});
    beyond.Player->Counter = 3;
    const PlacedPlayer everywhere = crowd.Add(std::nullopt);
    everywhere.Player->Counter = 6;
    AddToPlayerGrid(grid, beyond);
    AddToPlayerGrid(grid, everywhere);

    Player* const first = crowd.Placed[0].Player;
    Player* const northEast = crowd.Placed[1].Player;
    EXPECT_THAT(Near(grid, {0, 0, 0}, 50), ElementsAreArray({first, everywhere.Player}));
    // The player at 300 is about 1690 units away but sits in the corner cell, which also takes in
    // everything beyond it. The late one comes first because its number is 3, although it was
    // added last.
    EXPECT_THAT(Near(grid, {1990, 0, 1990}, 50), ElementsAreArray({beyond.Player, northEast, everywhere.Player}));
    EXPECT_THAT(Near(grid, {0, 0, 0}, 2500),
                ElementsAreArray({first, beyond.Player, northEast, crowd.Placed[2].Player, everywhere.Player}));
}

} // namespace

#include "script/ai/path_search.h"

#include "base/fatal.h"
#include "script/ai/ai_map.h"
#include "script/ai/senses.h"

#include <algorithm>
#include <limits>

namespace {

constexpr int kMaxNodes = 16384;
// Kept small so that the table stays in the nearest cache.
constexpr int kHashBits = 10;
constexpr int kBlockedCost = 1000000;
// A known node is not reached anew through three blocked cells.
constexpr int kHopelessCost = 3 * kBlockedCost;
constexpr float kWidestMargin = 500;
constexpr MapCell kSteps[] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};

struct CellBox {
    MapCell Min{-1, -1}, Max{-1, -1};

    bool Contains(MapCell cell) const {
        return cell.Column >= Min.Column && cell.Column <= Max.Column && cell.Row >= Min.Row && cell.Row <= Max.Row;
    }
    bool IsEmpty() const { return Min.Column > Max.Column || Min.Row > Max.Row; }
    // Grows the box from none as well, whose corners lie beyond every cell.
    void Include(MapCell cell) {
        Min = {std::min(Min.Column, cell.Column), std::min(Min.Row, cell.Row)};
        Max = {std::max(Max.Column, cell.Column), std::max(Max.Row, cell.Row)};
    }
    // The cells in both; all empty boxes come out the same.
    CellBox Within(const CellBox& other) const;
    friend bool operator==(const CellBox&, const CellBox&) = default;
};

constexpr int kBeyond = std::numeric_limits<int>::max();
constexpr CellBox kNoCells{{kBeyond, kBeyond}, {-kBeyond, -kBeyond}};

CellBox CellBox::Within(const CellBox& other) const {
    const CellBox both{{std::max(Min.Column, other.Min.Column), std::max(Min.Row, other.Min.Row)},
                       {std::min(Max.Column, other.Max.Column), std::min(Max.Row, other.Max.Row)}};
    return both.IsEmpty() ? kNoCells : both;
}

// The cells of the nearest player, and a margin around them that grows with a vehicle's speed.
struct AvoidBoxes {
    CellBox Inner, Outer;

    CostClass GetAvoidCost(MapCell cell) const {
        if (!Outer.Contains(cell)) return CostClass::Free;
        return Inner.Contains(cell) ? CostClass::Blocked : CostClass::Crowded;
    }
    // They cost the same in the cells of `box` as any boxes with the same part of them there.
    AvoidBoxes Within(const CellBox& box) const { return {Inner.Within(box), Outer.Within(box)}; }
    friend bool operator==(const AvoidBoxes&, const AvoidBoxes&) = default;
};

AvoidBoxes SetAvoidBoxes(const AI& ai) {
    if (PlayerIsDead(ai.NearestPlayer) || ai.NearestPlayer->Type == ActorType::Submarine) return {};
    const Project& root = RootOf(BodyOf(*ai.NearestPlayer));
    if (!root.Owner) FatalError("No player for dataindex: %d", root.Dataindex);
    const float margin = IsVehicle(*root.Owner) ? std::min(LengthSq(Flat(root.Velocity)), kWidestMargin) : 0;
    const MapCell low = WorldToAIMap(root.BoxMin - Vec3{margin, 0, margin});
    const MapCell high = WorldToAIMap(root.BoxMax + Vec3{margin, 0, margin});
    return {.Inner = {WorldToAIMap(root.BoxMin), WorldToAIMap(root.BoxMax)},
            .Outer = {{low.Column - 1, low.Row - 1}, {high.Column + 1, high.Row + 1}}};
}

struct AStarNode {
    MapCell Cell;
    int G = 0; // the cost from the start
    int F = 0; // that plus the squared distance to the goal, which heads straight for it rather than the best way
    CostClass Cost = CostClass::Free;
    bool IsOpen = false;
    int StepCost = 0; // of entering the cell; 0 until the map has been asked
    AStarNode* HashNext = nullptr;
    AStarNode* Parent = nullptr;
};

MapCell Successor(MapCell cell, MapCell step) { return {cell.Column + step.Column, cell.Row + step.Row}; }

int NodeDistance(MapCell a, MapCell b) {
    const int columns = a.Column - b.Column, rows = a.Row - b.Row;
    return columns * columns + rows * rows;
}

// Reserved once, so that a node never moves, and filled only as far as the longest search has needed, so that the
// pages of nodes that no search reaches are never touched; the first NodeCount are in use.
std::vector<AStarNode> NodeList;
int NodeCount = 0;
std::array<AStarNode*, 1 << kHashBits> NodeHash;
// The most promising node last.
std::vector<AStarNode*> OpenList;

class Search {
public:
    Search(const AvoidBoxes& avoid, MapCell goal) : Avoid(avoid), Goal(goal) {
        AllocateOrDie("Could not allocate NodeList in AStar.C.", [] {
            NodeList.reserve(kMaxNodes);
            OpenList.reserve(kMaxNodes);
        });
        NodeHash.fill(nullptr);
        NodeCount = 0;
        OpenList.clear();
    }

    // The goal's node, or the one at which the search gave up.
    const AStarNode& Run(MapCell start, int maxExpansions) {
        AStarNode& first = NewNode(start);
        first.F = NodeDistance(start, Goal);
        PushOnList(first);
        for (int expansions = 0; !OpenList.empty(); ++expansions) {
            AStarNode& node = PopFromHashList();
            if (expansions >= maxExpansions || node.Cell == Goal) return node;
            for (const MapCell step : kSteps) Reach(Successor(node.Cell, step), node);
        }
        return first;
    }

    // The free cells whose cost near the player to avoid was asked.
    const CellBox& AskedCells() const { return Asked; }

private:
    // Mixed by a multiplication, since a search runs a long way along a row or a column: wrapping each at a power of
    // two would put the cells of such a band in few buckets.
    static AStarNode*& BucketOf(MapCell cell) {
        const uint32_t key = static_cast<uint32_t>(cell.Row) << 16 ^ static_cast<uint32_t>(cell.Column);
        return NodeHash[key * 2654435769u >> (32 - kHashBits)];
    }

    AStarNode* FindNodeInHash(MapCell cell) {
        AStarNode* node = BucketOf(cell);
        while (node && node->Cell != cell) node = node->HashNext;
        return node;
    }

    AStarNode& NewNode(MapCell cell) {
        if (NodeCount == kMaxNodes) FatalError("List size too small in NewNode().");
        if (NodeCount == std::ssize(NodeList)) NodeList.emplace_back();
        AStarNode& node = NodeList[NodeCount++];
        AStarNode*& bucket = BucketOf(cell);
        node = {.Cell = cell, .HashNext = bucket};
        return *(bucket = &node);
    }

    // Behind the nodes that are as promising.
    void PushOnList(AStarNode& node) {
        const auto isWorse = [&](const AStarNode* other) { return other->F > node.F; };
        OpenList.insert(std::find_if(OpenList.rbegin(), OpenList.rend(), isWorse).base(), &node);
        node.IsOpen = true;
    }

    AStarNode& PopFromHashList() {
        AStarNode& node = *OpenList.back();
        OpenList.pop_back();
        node.IsOpen = false;
        return node;
    }

    int GetCellCost(AStarNode& node) {
        node.Cost = GetAIMapCell(node.Cell);
        if (node.Cost == CostClass::Free) {
            Asked.Include(node.Cell);
            node.Cost = Avoid.GetAvoidCost(node.Cell);
        }
        const bool walkable = node.Cost == CostClass::Free || node.Cost == CostClass::Crowded;
        return walkable ? static_cast<int>(node.Cost) : kBlockedCost;
    }

    // An open node that is reached by a better way keeps its place in the list.
    void Reach(MapCell cell, AStarNode& from) {
        AStarNode* known = FindNodeInHash(cell);
        AStarNode& node = known ? *known : NewNode(cell);
        if (node.StepCost == 0) node.StepCost = GetCellCost(node);
        const int cost = from.G + node.StepCost;
        if (known && (cost >= node.G || cost >= kHopelessCost)) return;
        node.Parent = &from;
        node.G = cost;
        node.F = cost + NodeDistance(cell, Goal);
        if (!node.IsOpen) PushOnList(node);
    }

    const AvoidBoxes Avoid;
    const MapCell Goal;
    CellBox Asked = kNoCells;
};

// Keeps the nodes nearest the start. Returns the number of records written, from the first.
int MakePath(const AStarNode& last, Path& path) {
    int length = 0;
    for (const AStarNode* node = &last; node; node = node->Parent) ++length;
    int index = length;
    for (const AStarNode* node = &last; node; node = node->Parent) {
        if (--index < kPathCapacity) path[index] = {AIMapToWorld(node->Cell), node->Cell, node->Cost};
    }
    const int end = std::min(length, kPathCapacity) - 1;
    path[end].Cost = CostClass::Blocked;
    // Walking steers at the waypoint two ahead, which must not be left from an earlier path.
    path[end + 1] = path[end + 2] = path[end];
    return end + 3;
}

// All that a search's result depends on.
struct SearchInputs {
    MapCell Start, Goal;
    AvoidBoxes Avoid;
    int MaxExpansions = 0;
    int MapVersion = -1;
};

struct RememberedSearch {
    SearchInputs Inputs;
    CellBox Asked;   // of the search
    int Written = 0; // records of the path, from the first
    Path Waypoints;

    // The cells to avoid matter only where the search asked about them; elsewhere they may have moved.
    bool Answers(const SearchInputs& inputs) const {
        return Inputs.Start == inputs.Start && Inputs.Goal == inputs.Goal &&
               Inputs.MaxExpansions == inputs.MaxExpansions && Inputs.MapVersion == inputs.MapVersion &&
               Inputs.Avoid.Within(Asked) == inputs.Avoid.Within(Asked);
    }
};

// An AI whose path stays obstructed asks again every tick, and mostly from the same cell for the same goal: a fifth of
// all searches repeat one of the last hundred, and as many more differ only in cells to avoid that they never reach.
constexpr size_t kRememberedSearches = 128;
std::array<RememberedSearch, kRememberedSearches> Remembered;
// Start and goal folded into a word, one for each remembered search: a look-up reads only these unless one matches.
std::array<uint32_t, kRememberedSearches> RememberedPrints;
size_t NextRemembered = 0; // the oldest, which is replaced next

uint32_t PrintOf(const SearchInputs& inputs) {
    const auto fold = [](MapCell cell) {
        return static_cast<uint32_t>(cell.Column) * 2654435761u ^ static_cast<uint32_t>(cell.Row);
    };
    return fold(inputs.Start) * 31 + fold(inputs.Goal);
}

const RememberedSearch* Recall(const SearchInputs& inputs) {
    const uint32_t print = PrintOf(inputs);
    for (size_t index = 0; index < kRememberedSearches; ++index) {
        if (RememberedPrints[index] == print && Remembered[index].Answers(inputs)) return &Remembered[index];
    }
    return nullptr;
}

void Remember(const SearchInputs& inputs, const CellBox& asked, const Path& path, int written) {
    RememberedPrints[NextRemembered] = PrintOf(inputs);
    RememberedSearch& search = Remembered[NextRemembered];
    search.Inputs = inputs;
    search.Asked = asked;
    search.Written = written;
    std::copy_n(path.begin(), written, search.Waypoints.begin());
    NextRemembered = (NextRemembered + 1) % kRememberedSearches;
}

} // namespace

bool FindPath(const AI& ai, MapCell start, MapCell goal, Path& path, int maxExpansions) {
    const SearchInputs inputs{start, goal, SetAvoidBoxes(ai), maxExpansions, AIMapVersion()};
    if (const RememberedSearch* known = Recall(inputs)) {
        std::copy_n(known->Waypoints.begin(), known->Written, path.begin());
    } else {
        Search search(inputs.Avoid, goal);
        const int written = MakePath(search.Run(start, maxExpansions), path);
        Remember(inputs, search.AskedCells(), path, written);
    }
    return GetAIMapCell(goal) == CostClass::Free;
}

bool RouteBlocked(const AI& ai, std::span<const Waypoint> rest) {
    const AvoidBoxes avoid = SetAvoidBoxes(ai);
    for (const Waypoint& waypoint : rest) {
        if (waypoint.IsEnd()) break;
        if (avoid.GetAvoidCost(waypoint.Cell) != CostClass::Free) return true;
    }
    return false;
}

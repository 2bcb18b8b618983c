/*
 * Exercises the life of a project: being handed out from a pool of records, owned, bound to a
 * mother, moved, boxed and freed. The fixture writes two model types and takes the camera first,
 * so the camera holds record 0 and the crates of a test count up from 1. The active list runs from
 * the newest project to the oldest, which is why the expected index lists end in 0. Many
 * expectations depend on which record was handed out last, so adding or reordering a GetProject
 * call changes the results after it.
 */
#include "actors/player.h"
#include "sample_data/kit/shapes.h"
#include "sample_data/kit/tree.h"
#include "support/fatal.h"
#include "support/scratch_tree.h"
#include "world/bounds.h"
#include "world/bumpers.h"
#include "world/hierarchy.h"
#include "world/memory.h"

#include <gmock/gmock.h>

#include <ranges>

namespace {

MATCHER_P(IsNear, expected, "") {
    *result_listener << "which is (" << arg.X << ", " << arg.Y << ", " << arg.Z << ")";
    return Distance(arg, expected) < 1e-4f;
}

class Projects : public testing::Test {
protected:
    Projects() {
        sample::Tree tree;
        const sample::Mesh block = sample::Block({-1, -1, -1}, {1, 1, 1});
        tree.AddModel("crate", {block, block});
        tree.AddModel("ghost", {block});
        tree.Write();
        GetProject(); // the camera
    }

    static Project& Crate(Vec3 position) {
        Project& crate = GetProject("crate");
        SetProjectPosition(crate, position);
        return crate;
    }

    static std::vector<int> ActiveIndices() {
        std::vector<int> indices;
        ForEachActiveProject([&](const Project& project) { indices.push_back(project.ProInx); });
        return indices;
    }

    ScratchTree Files;
};

} // namespace

TEST_F(Projects, AreCopiedAndHandedOutAgain) {
    Project& first = GetProject("crate");
    Project& second = GetProject("CRATE.b");
    // The first project of a type has its mesh at once, whereas a later one has only its own
    // collision shape until GetObjects is called.
    EXPECT_EQ(second.Large(), nullptr);
    EXPECT_NE(second.CollisionObject->Vertices[0], first.CollisionObject->Vertices[0]);
    GetObjects(second);
    second.Large()->Faces[0]->Corners[0]->R.X = 5;
    // With a single mesh in the type, the detail levels share it, so the change made through
    // Large() shows here too. The first crate keeps its own vertices, whose X is still 1 or -1.
    EXPECT_EQ(second.Details[2]->Faces[0]->Corners[0]->R.X, 5);
    EXPECT_EQ(std::fabs(first.Large()->Faces[0]->Corners[0]->R.X), 1);

    first.Mass = 40;
    first.Radius = 9;
    const Object* firstMesh = first.Large();
    FreeProject(first);
    // An idle record goes back only to its own type: record 1 is free, yet the ghost gets a new
    // one, 3. The next crate then gets record 1 with its old mesh, and the mass, radius and
    // collision class changed or set meanwhile do not carry over.
    EXPECT_TRUE(GetProject("ghost").CollisionClass.Has(CollisionBit::Excluded));
    EXPECT_EQ(&GetProject("crate"), &first);
    GetObjects(first);
    EXPECT_EQ(first.Large(), firstMesh);
    EXPECT_EQ(first.Mass, 1);
    EXPECT_EQ(first.Radius, first.BaseRadius);
    EXPECT_FALSE(first.CollisionClass.Has(CollisionBit::Excluded));
    EXPECT_THAT(ActiveIndices(), testing::ElementsAre(1, 3, 2, 0));
}

TEST_F(Projects, FreeingTakesTheTreeAndTheShadow) {
    Project &mother = Crate({}), &child = Crate({}), &grandchild = Crate({}), &shadow = Crate({});
    AddChildToProject(mother, child);
    AddChildToProject(child, grandchild);
    mother.Shadow = &shadow;
    shadow.Shadowed = &mother;
    // The child is a copy and would have no mesh without this call, so the check at the end would
    // prove nothing about KeepsObjects.
    GetObjects(child);
    SetFlags(child, ProjectFlag::KeepsObjects);

    FreeProject(mother);
    EXPECT_THAT(ActiveIndices(), testing::ElementsAre(0));
    // A record outside the active list is linked to itself.
    EXPECT_EQ(grandchild.ActiveNext, &grandchild);
    EXPECT_EQ(mother.Large(), nullptr);
    EXPECT_NE(child.Large(), nullptr);
}

TEST_F(Projects, AWalkSurvivesTheFreeingOfItsNextProject) {
    Project &next = Crate({}), &freeing = Crate({});
    std::vector<int> visited;
    ForEachActiveProject([&](Project& project) {
        visited.push_back(project.ProInx);
        if (&project == &freeing) FreeProject(next);
    });
    // The list is 2, 1, 0. Freeing 1 during the visit to 2 brings the walk back to 2 before it
    // goes on to 0. A callback must therefore bear a second call for the same project, and here
    // FreeProject is also called again on a project already freed.
    EXPECT_THAT(visited, testing::ElementsAre(2, 2, 0));
}

// The search for an idle record starts at the last one handed out, and wraps around to the start.
TEST_F(Projects, AreHandedOutFromTheLastOneOnwardsAndThenFromTheStart) {
    Project &a = Crate({}), &b = Crate({}), &c = Crate({});
    FreeProject(a);
    FreeProject(c);
    // Record 3 was handed out last and is idle, so it comes before record 1, although 1 was freed
    // first.
    EXPECT_EQ(&Crate({}), &c);
    EXPECT_EQ(&Crate({}), &a);
    FreeProject(b);
    EXPECT_EQ(&Crate({}), &b);
    Project& d = Crate({});
    // A new record is made only when no idle one of the type is left.
    EXPECT_EQ(d.ProInx, c.ProInx + 1);
    // Flags put back from a record of other days can take a project out of use, too.
    b.Flags = ProjectState{}.Flags;
    // Flags were written directly, so this call is what lets the search see the record as idle.
    UpdateProjectFlags(b);
    EXPECT_EQ(&Crate({}), &b);
    EXPECT_EQ(Crate({}).ProInx, d.ProInx + 1);

    // Over more than a word of marks.
    std::vector<Project*> many;
    for (int i = 0; i < 150; ++i) many.push_back(&Crate({}));
    for (const int i : {140, 100, 70, 5}) FreeProject(*many[i]);
    // The crates come back by rising index, not in the order they were freed: the search stood at
    // the last of the 150 and wrapped around.
    for (const int i : {5, 70, 100, 140}) EXPECT_EQ(&Crate({}), many[i]) << i;
}

// An owner's list may hold projects that were freed, handed out again and given to somebody else, or given back.
TEST_F(Projects, DisowningClearsExactlyTheOwnersProjects) {
    Player first, second;
    Project &reused = Crate({}), &givenBack = Crate({}), &kept = Crate({});
    // The first player's list keeps an entry for this project after it is freed and passes to the
    // second player. Disowning must therefore compare the current owner and not trust the list.
    SetOwner(reused, &first);
    FreeProject(reused);
    EXPECT_EQ(reused.Owner, nullptr);
    EXPECT_EQ(&Crate({}), &reused);
    SetOwner(reused, &second);
    SetOwner(givenBack, &first);
    SetOwner(givenBack, &second);
    // The project has now been given to the first player twice, and may be listed twice.
    SetOwner(givenBack, &first);
    SetOwner(kept, &second);
    // Enough changes of hands that the lists are sifted on the way.
    std::vector<Project*> many;
    for (int i = 0; i < 40; ++i) {
        many.push_back(&Crate({}));
        SetOwner(*many.back(), &first);
        if (i % 2) SetOwner(*many.back(), &second);
    }

    DisownProjects(&first);
    EXPECT_EQ(reused.Owner, &second);
    EXPECT_EQ(givenBack.Owner, nullptr);
    EXPECT_EQ(kept.Owner, &second);
    for (int i = 0; i < 40; ++i) EXPECT_EQ(many[i]->Owner, i % 2 ? &second : nullptr) << i;
    // A player's list must work again after it has been emptied.
    SetOwner(givenBack, &first);
    DisownProjects(&first);
    EXPECT_EQ(givenBack.Owner, nullptr);
    DisownProjects(&second);
    for (const Project* project : {&reused, &kept, many[1]}) EXPECT_EQ(project->Owner, nullptr);
}

TEST_F(Projects, ChildrenKeepTheirPlaceAndTurnWithTheirMother) {
    Project &mother = Crate({4, 0, 0}), &child = Crate({10, 0, 0});
    BindChildToProject(mother, child);
    // Binding turns the world position into an offset from the mother: 10 - 4 = 6.
    EXPECT_EQ(child.Position.R, (Vec3{6, 0, 0}));

    RotateProject(mother, mother.Up.R, kPi / 2);
    EXPECT_EQ(mother.Position.R, (Vec3{4, 0, 0}));
    EXPECT_THAT(child.Dof.R, IsNear(Vec3{-1, 0, 0}));
    // The move is made in the mother's frame and lengthens the offset to 7 along X. Her quarter
    // turn carries X to Z, so releasing the child leaves it at (4, 0, 7) in the world.
    MoveProject(child, {1, 0, 0});
    RemoveChildFromProject(mother, child);
    EXPECT_THAT(child.Position.R, IsNear(Vec3{4, 0, 7}));
}

TEST_F(Projects, AHalfTurnAboutASlantedAxisIsClamped) {
    Project& crate = Crate({});
    RotateProject(crate, {0.6f, 0, 0.8f}, kPi);
    // An exact half turn would carry (0, 0, 1) to (0.96, 0, 0.28). The clamp leaves 0.6 * 0.8 =
    // 0.48 for X, and the result is brought back to unit length.
    EXPECT_THAT(crate.Dof.R, IsNear(UnitOr({0.48f, 0, 0.28f})));
}

// The box covers the project's centre and its collision vertices in the world: those of a loaded or copied shape, which
// lie one after another, as well as those of any other list.
TEST_F(Projects, TheBoxCoversTheCollisionVertices) {
    // This crate takes the loaded shape, so the one under test holds a copy.
    GetProject("crate");
    Project& crate = Crate({10, 20, 30});
    RotateProject(crate, {0, 1, 0}, kPi / 4);
    Object& shape = *crate.CollisionObject;
    EXPECT_EQ(shape.VertexRun.size(), 8u);
    UpdateBoundingBox(crate);
    constexpr float kHalfDiagonal = 1.4142136f;
    EXPECT_THAT(crate.BoxMin, IsNear(Vec3{10 - kHalfDiagonal, 19, 30 - kHalfDiagonal}));
    EXPECT_THAT(crate.BoxMax, IsNear(Vec3{10 + kHalfDiagonal, 21, 30 + kHalfDiagonal}));

    // The four vertices of one side, backwards.
    std::vector<Vertex*> side;
    for (Vertex* vertex : shape.Vertices | std::views::reverse) {
        if (vertex->R.Y < 0) side.push_back(vertex);
    }
    const std::span<Vertex*> list = NewChunkArray<Vertex*>(side.size());
    std::ranges::copy(side, list.begin());
    SetVertices(shape, list);
    // The box was just computed for all eight vertices and must be marked stale before it is asked
    // for again.
    InvalidateBoundingBox(crate);
    UpdateBoundingBox(crate);
    EXPECT_THAT(crate.BoxMin, IsNear(Vec3{10 - kHalfDiagonal, 19, 30 - kHalfDiagonal}));
    EXPECT_THAT(crate.BoxMax, IsNear(Vec3{10 + kHalfDiagonal, 20, 30 + kHalfDiagonal})); // the centre
}

TEST_F(Projects, BadBindingsAreFatal) {
    Project& root = Crate({});
    Project* last = &root;
    for (int depth = 1; depth <= 32; ++depth) {
        Project& child = Crate({});
        BindChildToProject(*last, child);
        last = &child;
    }
    EXPECT_EQ(FatalText([&] { BindChildToProject(*last, Crate({})); }), "AddMotherPosition(33)");
    // The root has no mother yet, so this loop is caught by the depth count, with the same message
    // as a chain that is too long.
    EXPECT_EQ(FatalText([&] { AddChildToProject(*last, root); }), "AddMotherPosition(33)");
    EXPECT_EQ(FatalText([&] { AddChildToProject(root, *last); }), "Mother already exists in AddChildToProject");
    // The last project has a mother, but it is not the root.
    EXPECT_EQ(FatalText([&] { RemoveChildFromProject(root, *last); }), "RemoveChildFromProject()");
}

TEST_F(Projects, APlacedVehicleTakesWheelsAndRiderAlong) {
    Player vehicle, rider;
    Project &body = Crate({}), &wheel = Crate({3, 2, 0}), &driver = Crate({0, -1, 0});
    AddProjectToPlayer(vehicle, body);
    AddProjectToPlayer(rider, driver);
    MallocBumper({.Body = &body, .Wheel = &wheel, .AxisDirection = {0, 1, 0}});
    ClearFlags(driver, ProjectFlag::Rotating);
    // Rotating is cleared before the flags are noted, so the final comparison shows that riding
    // along gives back the driver's own flags and not a default set.
    const ProjectFlags onFoot = driver.Flags;

    AttachPlayers(vehicle, rider);
    EXPECT_TRUE(driver.CollisionClass.Has(CollisionBit::Excluded));
    SetProjectPosition(body, {100, 0, 0});
    DettachPlayers(vehicle, rider);
    EXPECT_EQ(wheel.Position.R, (Vec3{103, 2, 0}));
    EXPECT_EQ(driver.Position.R, (Vec3{100, -1, 0}));
    EXPECT_EQ(driver.Flags, onFoot);
}

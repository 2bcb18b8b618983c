#include "world/contact.h"

#include "base/random.h"
#include "world/bounds.h"
#include "world/scene.h"

namespace {

// A refused contact moves nothing, so the same test can be asked again.
bool Refuse(Project&, Project*, float, const Vec3*, const Vec3*) { return false; }

class Contacts : public Scene {
protected:
    Contacts() { Begin(); }

    float Between(float low, float high) { return low + (high - low) * static_cast<float>(Random.Next()) / kRandMax; }
    Vec3 Around(float reach) { return {Between(-reach, reach), Between(-reach, reach), Between(-reach, reach)}; }

    RandomGenerator Random;
};

} // namespace

// A valid box lets the test pass over a face that lies beyond all the vertices: it must never pass over one that a
// vertex crosses. Cubes turned every way about the wall's faces, one in seven of the tests touching.
TEST_F(Contacts, TheBoxPassesOverNoFaceThatAVertexCrosses) {
    Project& wall = Fixed(Spawn("wall", {}));
    Project& cube = Weightless(Spawn("cube", {}));
    cube.HitCallback = Refuse;
    UpdateBoundingBox(wall);
    int touching = 0, asked = 0;
    for (int i = 0; i < 500; ++i) {
        RotateProject(cube, UnitOr(Around(1)), Between(0, 6.3f));
        SetProjectPosition(cube, Around(15) + Vec3{0, Between(-50, 50), Between(-50, 50)});
        UpdateBoundingBox(cube);
        cube.WorldPosition.R = cube.WorldPosition.P + Around(30);
        for (const Face* face : wall.CollisionObject->Faces) {
            const Vec3 normal = UnitOr(InwardNormalP(*face));
            const auto ask = [&](bool boxValid) {
                cube.BoxValid = boxValid;
                cube.HitVerdict = wall.HitVerdict = kHitNotAsked;
                return VertexFaceContact(wall, *face, normal, cube);
            };
            const bool touched = ask(false);
            ASSERT_EQ(ask(true), touched) << "cube " << i << ", face " << face->Index;
            touching += touched;
            ++asked;
        }
    }
    EXPECT_GT(touching, asked / 50);
}

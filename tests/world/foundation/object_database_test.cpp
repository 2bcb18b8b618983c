/*
 * Builds a small objects.dat in memory, loads its one type through GetProject and compares the
 * resulting project with the bytes. The damage tests write the same bytes with one replaced and
 * expect a fatal message about that field. They rest on the exact offsets of kFile, so a change to
 * its layout also moves the offsets listed at the end.
 */
#include "host/files.h"
#include "support/fatal.h"
#include "support/scratch_tree.h"
#include "world/lighting.h"
#include "world/object_database.h"
#include "world/projects.h"

#include <gmock/gmock.h>

using testing::HasSubstr;

namespace {

// One type, "Fin": a textured triangle in the nearest detail level, and a collision shape of one loose vertex.
// clang-format off
const Bytes kFile{
    1, 0, 0, 0,  'F', 'i', 'n', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,  38, 0, 0, 0,
    1, 0, 0, 0,  'a', '.', 't', 'g', 'a', 0, 0, 0, 0, 0, 0, 0, 0,
    4, 0, 0, 0,                                    // vertices
    0, 0, 0, 0,     0, 0, 0, 0,  0, 0, 0, 0,
    0, 0, 0, 0,     0, 0, 0, 0,  0, 0, 0x80, 0x3f, // (0, 0, 1), not used
    0, 0, 0, 0x40,  0, 0, 0, 0,  0, 0, 0, 0,       // (2, 0, 0)
    0, 0, 0, 0,     0, 0, 0, 0x40,  0, 0, 0, 0,    // (0, 2, 0)
    1, 0, 0, 0,  0, 0, 2, 0, 1,                    // one edge
    1, 0, 0, 0,  3,  0, 0, 0, 0, 0, 0,  0, 0, 2, 0, 3, 0,
    200, 100, 50,  55,  0x29,  0,  0, 0,           // colour, transparency, bits, texture
    0, 0, 0x60, 0x40,  0, 0, 0, 0xbf,              // (3.5, -0.5)
    0, 0, 0x90, 0x40,  0, 0, 0xc0, 0x3f,           // (4.5, 1.5)
    0, 0, 0x80, 0x40,  0, 0, 0xc0, 0x3f,           // (4, 1.5)
    0, 0, 0, 0,  0, 0, 0, 0,   0, 0, 0, 0,  0, 0, 0, 0,
    1, 0, 0, 0,  0, 0, 0, 0,  0, 0, 0, 0,  0, 0, 0x20, 0x41, // (0, 0, 10)
    0, 0, 0, 0,  0, 0, 0, 0,
};
// clang-format on

} // namespace

TEST(ObjectDatabase, NamesHashWithoutCaseOrFirstLetter) {
    EXPECT_EQ(HashName(""), 0);
    EXPECT_EQ(HashName("x"), 1);
    // The first letter and the case do not count, so equal hashes alone cannot tell two names
    // apart.
    for (const char* name : {"abc", "ABC", "zbc"}) EXPECT_EQ(HashName(name), 495);
}

TEST(ObjectDatabase, ReadsALiteralFile) {
    const ScratchTree tree;
    ASSERT_TRUE(host::WriteFile("objects.dat", kFile));
    AmbientColour.Red = 0.5f;

    // The lookup ignores case and what follows the dot. The ambient red must be set before this
    // call, because loading scales the file's red by it: 200 * 0.5 gives the 100 expected below.
    const Project& fin = GetProject("FIN.left");
    EXPECT_STREQ(GetDataIndexName(fin.Dataindex), "Fin");
    EXPECT_FLOAT_EQ(fin.Radius, 10.1f);
    EXPECT_EQ(fin.nTotalVertices, 4);
    ASSERT_EQ(fin.Large()->Vertices.size(), 3u);
    EXPECT_EQ(fin.Large()->Normals[2], (Vec3{0, 0, 1}));
    EXPECT_EQ(fin.CollisionObject->Normals[0], (Vec3{0, -1, 0}));

    const Face& face = *fin.Large()->Faces[0];
    EXPECT_EQ(face.Corners[2]->R, (Vec3{0, 2, 0}));
    EXPECT_EQ(face.Colour, (Rgb{100, 100, 50}));
    // The file stores transparency, so 55 becomes 255 - 55.
    EXPECT_EQ(face.Alpha, 200);
    EXPECT_EQ(face.Flags.Raw(), 0x2a01);
    // Whole repeats are taken off U, here 3, so 4.5 becomes 1.5, while a V of -0.5 stays.
    EXPECT_EQ(face.TexCoord[1].U, 1.5f);
    EXPECT_EQ(face.TexCoord[0].V, -0.5f);

    const EdgeInfo edges = LoadProjectEdgeInfo(fin.Dataindex);
    // Edges keep the file's vertex numbers, although the mesh has dropped the unused vertex 1.
    EXPECT_EQ(edges.Edges.at(0).To, 2);
    EXPECT_THAT(edges.FaceEdges, testing::ElementsAre(3, 0, 0, 0));
    EXPECT_THAT(FatalText([] { GetProject("Pin"); }), HasSubstr("Projectname not found: Pin"));
}

struct Damage {
    size_t Offset;
    uint8_t Value;
    const char* Message;
};

class DamagedObjectDatabase : public testing::TestWithParam<Damage> {};

TEST_P(DamagedObjectDatabase, IsFatal) {
    const ScratchTree tree;
    Bytes file = kFile;
    file[GetParam().Offset] = GetParam().Value;
    ASSERT_TRUE(host::WriteFile("objects.dat", file));
    EXPECT_THAT(FatalText([] { GetProject("Fin"); }), HasSubstr(GetParam().Message));
}

// Byte 3 raises the type count to 0x7f000001, and byte 19 moves the object's offset from 38 to
// 65574, past the end. Byte 103 is the face's corner count, byte 114 its last vertex (0 to 3
// exist) and byte 122 its texture (only 0 exists). Byte 65 turns 1.0 into 0x7f800000, infinity.
INSTANTIATE_TEST_SUITE_P(, DamagedObjectDatabase,
                         testing::Values(Damage{3, 0x7f, "a count exceeds"}, Damage{19, 1, "LoadObject() fseek error"},
                                         Damage{103, 2, "fewer than three corners"},
                                         Damage{114, 4, "vertex 4 is out of range"},
                                         Damage{122, 1, "texture 1 is out of range"}, Damage{65, 0x7f, "not finite"}));

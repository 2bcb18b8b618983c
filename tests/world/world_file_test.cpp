/*
 * Checks how a level's objects get from files into the world and back. The tests write World.DAT
 * or a cache by hand, load it, and look at the projects, counts or fatal text that result. Loading
 * the text also leaves a binary copy, which stands in when the text is gone, while the caches only
 * save work and are dropped when they do not fit. StartLevel runs a whole start in a child
 * process, so that repeated starts share nothing but files.
 */
#include "world/scene.h"

#include "base/text.h"
#include "host/files.h"
#include "sample_data/levels/placement.h"
#include "support/child.h"
#include "world/land_queries.h"
#include "world/landscape.h"
#include "world/level_caches.h"
#include "world/object_database.h"
#include "world/world_file.h"
#include "world/world_frame.h"
#include "world/world_objects.h"

using testing::HasSubstr;

namespace {

constexpr const char* kText = "LEVEL1\\World.DAT";
constexpr const char* kTwin = "LEVEL1\\data1.bin";
constexpr const char* kProjectCache = "LEVEL1\\ocache.bin";
constexpr const char* kFaceCache = "LEVEL1\\faccache.bin";

// The first two records end their lines with CR LF and the last with LF alone, so both must parse.
// The Right of length 2 shows where vectors are brought to unit length.
constexpr std::string_view kWorld = "Name:cube_07\r\nTranslation: 10,-20.5,30\r\n"
                                    "Dof: 0 0 -1\r\nUp: 0 1 0\r\nRight: 2 0 0\r\n"
                                    "Name:RedStart\r\nTranslation: 1,2,3\r\nDof: 1 0 0\r\nUp: 0 1 0\r\nRight: 0 0 1\r\n"
                                    "Name:mark\nTranslation: 450, 0, 20\nDof: 1 0 0\nUp: 0 1 0\nRight: 0 0 1\n\n";

class WorldFile : public Scene {
protected:
    static void Put(const char* path, std::string_view bytes) { ASSERT_TRUE(host::WriteFile(path, AsBytes(bytes))); }
    static Project& Named(const char* name) { return *Pro.at(FindWorldObject(name)); }

    // Starts the level in a process of its own, lets a cube fall, and tells where all has ended up.
    static std::string StartLevel() {
        Child child([] {
            ResetWorld();
            InitLandScape("land", "", 1000, 0);
            LoadProjectList(kProjectCache);
            // Counted before the world is loaded: if PMax is still the same at the end, the cache
            // had already made every project that the level needed.
            const int prepared = PMax();
            LoadWorld(kText);
            LoadFace_Cache(kFaceCache);
            SetFlags(Named("cube.07"), kSimulated | kCollides);
            Run(50);

            std::string state;
            for (const char* name : {"cube.07", "mark"}) {
                const Project& project = Named(name);
                // %a writes a float exactly, so two starts compare equal only if they agree to the
                // last bit.
                state += Format("%a %a %a %x %d;", project.Position.R.X, project.Position.R.Y, project.Dof.R.X,
                                project.Flags.Raw(), LandFaceNumber(project.LandFace));
            }
            // Saved last, for the next start to find.
            SaveProjectList(kProjectCache);
            SaveFace_Cache(kFaceCache);
            Child::Report(state + (PMax() == prepared ? " prepared" : ""));
        });
        return child.NextReport(60).value_or("no answer");
    }
};

} // namespace

TEST_F(WorldFile, RecordsBecomeProjectsStartPointsAndABinaryCopy) {
    Begin();
    Put(kText, kWorld);
    LoadWorld(kText);
    const Project& cube = Named("CUBE.07");
    EXPECT_EQ(cube.Position.R, (Vec3{10, -20.5f, 30}));
    // The record's Right, 2 0 0, arrives as Dof at unit length, and its Dof arrives as Right.
    EXPECT_EQ(cube.Dof.R, (Vec3{1, 0, 0}));
    EXPECT_EQ(cube.Right.R, (Vec3{0, 0, -1}));
    // A loaded project can be hit but does not move by itself, which is why StartLevel sets these
    // flags.
    EXPECT_EQ(cube.Flags & (kSimulated | kCollides), ProjectFlag::CanBeHit);
    EXPECT_FALSE(Named("mark").Flags.Has(kCollides));
    EXPECT_EQ(GetWorldObjectExtension(cube.ProInx), "07");
    EXPECT_EQ(FindProjectOrder(cube.ProInx), 1);

    // The copy keeps the record as written, with its Right of 2 and the underscore in its name. A
    // name of 32 bytes and twelve floats of 4 make 80.
    ByteWriter first;
    first.Text("cube_07", 32);
    for (const double value : {10., -20.5, 30., 0., 0., -1., 0., 1., 0., 2., 0., 0.})
        first.F32(static_cast<float>(value));
    const Bytes twin = *host::ReadFile(kTwin);
    ASSERT_EQ(twin.size(), 3 * 80u);
    EXPECT_TRUE(std::ranges::equal(std::span(twin).first(80), first.Data()));

    LoadWorld(kText); // as a restart does
    // One start point, not two: a second load replaces what the first one added.
    EXPECT_THAT(RespawnPositions(false), testing::ElementsAre(Vec3{1, 2, 3}));
}

TEST_F(WorldFile, ATeamHolds48StartPoints) {
    Begin();
    std::string text;
    for (int i = 0; i < 48; ++i) text += sample::WorldRecord("TeamBPos", {}, 0);
    Put(kText, text);
    LoadWorld(kText);
    EXPECT_EQ(RespawnPositions(true).size(), 48u);
    EXPECT_EQ(FatalText([] { AddRespawnPos(true, {}); }), "AddRespawnPos() out of range");
}

TEST_F(WorldFile, DamageNeverCostsTheBinaryCopy) {
    Begin();
    const auto load = [] { return FatalText([] { LoadWorld(kText); }); };
    EXPECT_EQ(load(), "LoadWorld(LEVEL1\\data1.bin)");
    Put(kText, kWorld);
    ASSERT_EQ(load(), "");
    const Bytes twin = *host::ReadFile(kTwin);

    Put(kText, "Name:cube\nTranslation: 1,2\n");
    EXPECT_EQ(load(), "LoadWorld(cube)\n");
    // This cuts the last record off after the first number of its Right. Such a record is left out
    // without an error, and the copy from the complete text is not overwritten.
    Put(kText, kWorld.substr(0, kWorld.size() - 5));
    EXPECT_EQ(load(), "");
    EXPECT_EQ(FindWorldObject("mark"), kNoProject);
    EXPECT_EQ(host::ReadFile(kTwin), twin);

    host::RemoveFile(kText);
    // One whole record of 80 bytes and 20 bytes of the next. With no text to make it anew, the
    // broken copy is reported but kept.
    Put(kTwin, AsText(twin).substr(0, 100));
    EXPECT_THAT(load(), HasSubstr("data1.bin"));
    EXPECT_TRUE(host::FileExists(kTwin));
}

TEST_F(WorldFile, ALevelIsTheSameFromTextOrCopyAndWithOrWithoutCaches) {
    // Only files are made here, as each child builds the world from them.
    WriteTypes(SlopingLand(0.1f));
    Put(kText, kWorld);
    const std::string first = StartLevel();
    ASSERT_THAT(first, testing::EndsWith(";"));
    EXPECT_EQ(StartLevel(), first + " prepared");
    host::RemoveFile(kText);
    EXPECT_EQ(StartLevel(), first + " prepared");

    // Eleven bytes are too few for either cache, so the level is made from scratch again: the same
    // result, but no longer prepared.
    for (const char* cache : {kProjectCache, kFaceCache}) Put(cache, AsText(*host::ReadFile(cache)).substr(0, 11));
    EXPECT_EQ(StartLevel(), first);
}

TEST_F(WorldFile, TheProjectCacheMakesWhatIsMissingUnlessItIsStale) {
    Begin();
    GetProject("cube");
    const auto load = [](int version, const char* type, int count) {
        ByteWriter out;
        out.I32(version);
        out.I32(1);
        out.U8(5);
        out.Text(type, 5);
        for (const int word : {count, /* no script */ 1, /* object sets */ 2, /* PMax */ 9, /* OMax */ 20})
            out.I32(word);
        Put(kProjectCache, AsText(out.Data()));
        LoadProjectList(kProjectCache);
        return PMax();
    };
    // The camera and one cube make 2. A wrong version, an unknown type and far too high a count
    // each leave it at that.
    EXPECT_EQ(load(10, "cube", 3), 2);
    EXPECT_EQ(load(11, "gone", 3), 2);
    EXPECT_EQ(load(11, "cube", 9000), 2);
    EXPECT_FALSE(host::FileExists(kProjectCache));

    const int objects = OMax();
    // The cache asks for 3 cubes and one exists, so two are added. That makes 4, not the 9 that
    // the file gives as PMax.
    EXPECT_EQ(load(11, "cube", 3), 4);
    EXPECT_EQ(OMax(), objects + 2 + kDetailLevels); // two collision copies and one set
    EXPECT_FALSE(Pro[3]->IsActive());
}

TEST_F(WorldFile, TheFaceCacheRestoresFacesUnlessTheWorldHasChanged) {
    Begin(SlopingLand(0, 2));
    // In the square from (-100, -100) to (0, 0) this lies on the side where z is greater than x,
    // which is face 1.
    Project& cube = Spawn("cube", {-90, 0, -20});
    const auto load = [&](int face, int dataindex) {
        ByteWriter out;
        for (const int word : {77, cube.ProInx, face, dataindex, PMax(), 0, 0}) out.I32(word);
        Put(kFaceCache, AsText(out.Data()));
        return LoadFace_Cache(kFaceCache);
    };
    EXPECT_EQ(load(1, cube.Dataindex + 1), 0);
    // Two by two squares of two faces are numbered 0 to 7, so 8 is just out of range.
    EXPECT_EQ(load(8, cube.Dataindex), 0);
    EXPECT_FALSE(host::FileExists(kFaceCache));
    EXPECT_EQ(cube.LandFace, nullptr);
    // Success returns the file's first word, 77, and a refusal returns 0.
    EXPECT_EQ(load(1, cube.Dataindex), 77);
    EXPECT_EQ(LandFaceNumber(cube.LandFace), 1);
}

/*
 * Tests the briefing's shots and map objects, the flight of its camera, the mission map and the
 * camera lock, on a level whose files the tests write themselves. Shots, markers and locks refer
 * to a project by name. The fixture indexes just one, mast.1, so the name "gone" leads to no
 * project.
 */
#include "game/interface/briefing/briefing_camera.h"
#include "game/interface/briefing/camera_lock.h"
#include "game/interface/briefing/mission_map.h"
#include "interface_fixture.h"
#include "world/projects.h"
#include "world/upcalls.h"
#include "world/world_objects.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Briefing : public InterfaceTest {
protected:
    Briefing() {
        GetProject();
        Project& mast = GetProject();
        mast.Position.R = {1000, -50, -2000};
        AddProjectIndex("mast.1", mast.ProInx);
    }
};

TEST_F(Briefing, ReadsShotsAndMapObjectsWithoutRepeats) {
    // The second shot repeats the first: its name and the first twenty characters of its text
    // differ only in case, so it is dropped along with its numbers. The two map objects share a
    // name but not a type, and both stay.
    Put("LEVEL3\\brief.dat", "Text:the first twenty char A\r\nName:mast.1 rest\r\nDist:10\r\nYaw: 1.5\r\nPitch:-2\r\n"
                             "Text:THE FIRST TWENTY CHAR B\r\nName:MAST.1\r\nDist:1\r\nYaw:1\r\nPitch:1\r\n");
    Put("LEVEL3\\mobjs.dat", "Name:mast.1\nType:Enemytank_2\nName:mast.1\nType:team2flag");
    LoadBriefingFile();
    AddDefaultMapObjects();

    const auto entries = BriefingEntries();
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].Text, "the first twenty char A");
    EXPECT_EQ(entries[0].Name, "mast.1");
    EXPECT_THAT((std::array{entries[0].Stand.Distance, entries[0].Stand.Yaw, entries[0].Stand.Pitch}),
                ElementsAre(10, 1.5f, -2));
    EXPECT_THAT((std::array{entries[0].Kind, entries[1].Kind, entries[2].Kind}), ElementsAre(0, 5, 20));
}

TEST_F(Briefing, ErrorsNameTheRow) {
    const std::string shot = "Text:a\nName:b\nDist:1\nYaw:1\nPitch:1\n";
    // The good shot fills rows 1 to 5. A missing row goes by the number it would have had, so a
    // second shot without Pitch fails at row 10. A wrong label in place of Name is reported under
    // the Text row, 6.
    const std::pair<const char*, const char*> shots[] = {{"Text:a\nNome:b\n", "Row:6"},
                                                         {"Text:a\n", "Row:7"},
                                                         {"Text:a\nName:b\nFar:1\n", "Row:8"},
                                                         {"Text:a\nName:b\nDist:1\nYaw:1\n", "Row:10"}};
    for (const auto& [text, message] : shots) {
        Put("LEVEL3\\brief.dat", shot + text);
        EXPECT_THAT(FatalText(LoadBriefingFile), testing::EndsWith(message));
    }
    const std::pair<const char*, const char*> objects[] = {
        {"Name:b\nType:tank\n", "Unknown type in row 4"}, {"\n", "A Name row"}, {"Name:b\n", "A Type row"}};
    for (const auto& [text, message] : objects) {
        Put("LEVEL3\\mobjs.dat", std::string("Name:a\nType:none\n") + text);
        EXPECT_THAT(FatalText(AddDefaultMapObjects), HasSubstr(message));
    }
}

TEST_F(Briefing, TheCameraSlowsDownAsItNears) {
    const Vec3 target{5, 6, 7}, stand{0, -20, 0};
    const auto gapAfterStep = [&](float gap) {
        // The camera's places are passed as offsets from the target, but the result is a place in
        // the world, hence target + stand.
        return Distance(FlyBriefingCamera(target, stand, stand + Vec3{0, 0, gap}, 1), target + stand);
    };
    // One step covers 70 of a gap of 1000, but 1.57 of a gap of 10.
    EXPECT_NEAR(gapAfterStep(1000), 930, 0.01);
    EXPECT_NEAR(gapAfterStep(10), 8.43, 0.01);
}

TEST_F(Briefing, TheMapShowsMarkersAndDoneObjectives) {
    Put("LEVEL3\\MAPOBJ.TXT", "3\r\n0,0,10,10\r\n16,32,64,128\r\n1,2,3,4\r\nend");
    LoadMapInfo();
    // Only the first of these gives a marker: kind 9 draws none, and the third has no project to
    // stand on.
    AddBriefing("", "mast.1", {}, 14);
    AddBriefing("", "mast.1", {}, 9);
    AddBriefing("", "gone", {}, 14);
    // Objectives count from 1, so 2 picks the row 16,32,64,128, which is left, top, width and
    // height. Its patch starts at (320 + 16, 256 + 32). There is no eleventh row, and 11 adds no
    // patch.
    MarkObjectiveDone(2, true);
    MarkObjectiveDone(11, true);
    DrawMissionMap();

    ASSERT_EQ(DrawnQuads("mapmark").size(), 1u);
    const Quad marker = DrawnQuads("mapmark")[0];
    EXPECT_NEAR((marker.X[0] + marker.X[2]) / 2.0, 394, 1);
    EXPECT_NEAR((marker.Y[0] + marker.Y[2]) / 2.0, 260, 1);

    ASSERT_EQ(DrawnQuads("map33a").size(), 2u);
    const Quad patch = DrawnQuads("map33a")[1];
    EXPECT_THAT((std::array{patch.X[0], patch.Y[0], patch.X[2], patch.Y[2]}), ElementsAre(336, 288, 400, 416));
}

TEST_F(Briefing, ALockBorrowsTheCameraAndGivesItBack) {
    Camera().Position.R = {1, 2, 3};
    StartCameraLock("mast.1", 10, {.Distance = 100});
    ApplyCameraLock();
    EXPECT_EQ(Camera().Position.R, (Vec3{1000, -50, -2100}));

    // The lock was set for 10 packets, so the next ApplyCameraLock ends it and puts the camera
    // back.
    gPacketCounter += 10;
    ApplyCameraLock();
    EXPECT_FALSE(IsCameraLocked());
    EXPECT_EQ(Camera().Position.R, (Vec3{1, 2, 3}));

    StartCameraLock("gone", 10, {});
    ApplyCameraLock();
    EXPECT_FALSE(IsCameraLocked());
}

} // namespace

/*
 * Checks how the host's file functions turn the game's path names into files below the working
 * directory. Each test makes a scratch tree, writes and reads through the host functions, and uses
 * plain system calls where it needs a directory, a limit or an environment variable set up behind
 * their back.
 */
#include "host/files.h"
#include "support/scratch_tree.h"

#include <gmock/gmock.h>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>

using testing::ElementsAre;

TEST(Files, PathsHaveBackslashesAndAnyCase) {
    const ScratchTree tree;
    mkdir("Level1", 0777);
    ASSERT_TRUE(host::WriteFile("LEVEL1\\World.DAT", Bytes{1}));
    // Another spelling must overwrite the same file, which keeps the name it was created with. The
    // listing below sorts without regard to case, since by plain byte values "World.DAT" would
    // come before "ai.dat".
    ASSERT_TRUE(host::WriteFile("level1\\WORLD.dat", Bytes{2}));
    ASSERT_TRUE(host::WriteFile("level1/ai.dat", {}));

    EXPECT_THAT(host::ListFiles("LEVEL1"), ElementsAre("ai.dat", "World.DAT"));
    EXPECT_EQ(host::ReadFile("\\leVel1\\world.dat"), Bytes{2});
    EXPECT_EQ(host::ReadFile("LEVEL1"), std::nullopt);
    EXPECT_TRUE(host::RemoveFile("LEVEL1\\WORLD.DAT"));
    EXPECT_FALSE(host::FileExists("Level1\\World.DAT"));
}

TEST(Files, NoNameLeadsOutOfTheTree) {
    const ScratchTree tree;
    ASSERT_TRUE(host::WriteFile("outside", Bytes{1}));
    mkdir("tree", 0777);
    mkdir("tree/sub", 0777);
    ASSERT_EQ(chdir("tree"), 0);

    // The last path needs its length spelled out, because a string made from the literal alone
    // would end at the zero after the two dots.
    for (const std::string& path :
         {std::string("..\\outside"), std::string("sub/../../outside"), tree.Path() + "/outside",
          std::string("C:\\outside"), std::string("..\0\\outside", 11)}) {
        EXPECT_EQ(host::ReadFile(path), std::nullopt) << path;
        EXPECT_FALSE(host::WriteFile(path, Bytes{2})) << path;
        EXPECT_FALSE(host::RemoveFile(path)) << path;
    }
}

TEST(Files, TheInstallDiskHasADriveLetter) {
    const ScratchTree tree;
    mkdir("disc", 0777);
    ASSERT_TRUE(host::WriteFile("disc\\intro.smk", Bytes{7}));
    EXPECT_EQ(host::InstallDrive(), "");

    // InstallDrive has already answered once without a disk, and that empty answer must not stick.
    setenv("VARNOK_DISC", "disc", 1);
    const std::string drive(host::InstallDrive());
    EXPECT_EQ(host::ReadFile(drive + "\\INTRO.SMK"), Bytes{7});
    // Going up from the drive is refused even where the path would come back to the same file.
    EXPECT_EQ(host::ResolvePath(drive + "\\..\\disc\\intro.smk"), std::nullopt);
}

TEST(Files, AFailedWriteLeavesTheOldFile) {
    const ScratchTree tree;
    ASSERT_TRUE(host::WriteFile("sg1.dat", Bytes{1, 2}));

    // By default this signal ends the process. Ignored, it lets the oversized write fail with an
    // error instead.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit usual;
    getrlimit(RLIMIT_FSIZE, &usual);
    // Only the soft limit is lowered, as a lowered hard limit could not be raised again without
    // privileges.
    const rlimit tight{100, usual.rlim_max};
    setrlimit(RLIMIT_FSIZE, &tight);
    const bool written = host::WriteFile("sg1.dat", Bytes(200));
    // The limit holds for every file the process writes, so it is lifted before a check can print
    // anything.
    setrlimit(RLIMIT_FSIZE, &usual);

    EXPECT_FALSE(written);
    EXPECT_EQ(host::ReadFile("sg1.dat"), (Bytes{1, 2}));
    // A temporary file left behind by the failed write would show up here.
    EXPECT_THAT(host::ListFiles(""), ElementsAre("sg1.dat"));
}

// Writers that are killed, or that run out of room.
#include "base/random.h"
#include "game/flow/restart.h"
#include "game/flow/saved_game.h"
#include "game/interface/results/high_scores.h"
#include "game/interface/results/mission_stats.h"
#include "host/clock.h"
#include "host/files.h"
#include "host/pipes.h"
#include "platform/render/texture_cache.h"
#include "play/robustness/long_form.h"
#include "support/child.h"
#include "support/fatal.h"
#include "support/play.h"
#include "world/level_caches.h"

#include <gmock/gmock.h>

#include <csignal>
#include <filesystem>
#include <set>

#include <sys/resource.h>
#include <unistd.h>

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

constexpr double kPatience = 120; // seconds

constexpr const char* kWrittenFiles[] = {
    "sg0.dat",
    "menuinfo.dat",
    "LEVEL1\\HiScores.dat",
    "LEVEL1\\scrcache.bin",
    "LEVEL1\\acache.bin",
    "LEVEL1\\scache.bin",
    "LEVEL1\\ocache.bin",
    "LEVEL1\\texcache.bin",
    "LEVEL1\\faccache.bin",
    "LEVEL1\\wcache.bin",
    "LEVEL1\\data1.bin",
    "LEVEL1\\data2.bin",
    "data3.bin",
    "data4.bin",
};

// A line for each file, with a digest of what it holds.
std::set<std::string> Versions() {
    std::set<std::string> versions;
    for (const char* name : kWrittenFiles) {
        const std::optional<Bytes> bytes = host::ReadFile(name);
        // A missing file gets 0, so a file that appears or vanishes also shows as another version.
        // std::hash promises equal results only within one run, so digests have to be compared in
        // the process that made them.
        versions.insert(Format("%s %zx", name, bytes ? std::hash<std::string_view>{}(AsText(*bytes)) : 0));
    }
    return versions;
}

std::vector<std::string> Temporaries() {
    std::vector<std::string> paths;
    for (const char* folder : {"", "LEVEL1/"}) {
        for (const std::string& name : host::ListFiles(folder)) {
            if (name.ends_with(".tmp")) paths.push_back(folder + name);
        }
    }
    return paths;
}

// Gives the saved game, the menu state and the scores one of several contents.
void ChangeState(int16_t variant) {
    LocalPlayer()->Bullets = variant;
    Options.WaveVolume = static_cast<uint8_t>(variant);
}

void WriteScores() { WriteHiScores({.BestTime = LocalPlayer()->Bullets}, 1); }

void WriteEverything(int16_t variant) {
    ChangeState(variant);
    SaveGame("sg0.dat");
    SaveMenuInfo();
    WriteScores();
    SaveLevelCaches();
    SaveFace_Cache(LevelFile("faccache.bin"));
}

// While it lives, no file can grow beyond that size.
class FullDisk {
public:
    explicit FullDisk(rlim_t room) {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &Usual);
        // Lowers the soft limit alone; a lowered hard limit could not be raised again by the
        // destructor without privilege.
        const rlimit tight{room, Usual.rlim_max};
        setrlimit(RLIMIT_FSIZE, &tight);
    }
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &Usual); }

private:
    rlimit Usual{};
};

// Through a pipe, which has room when the disk has none.
std::string Complaints(const std::function<void()>& action) {
    const host::Pipe pipe = host::OpenPipe(0).value();
    const int terminal = dup(STDERR_FILENO);
    dup2(pipe.WriteEnd, STDERR_FILENO);
    action();
    dup2(terminal, STDERR_FILENO);
    Bytes text;
    host::ReadPipe(pipe.ReadEnd, text, SIZE_MAX);
    return std::string(AsText(text));
}

TEST(BrokenWrites, AFullDiskIsReportedAndChangesNoFile) {
    Play play(1);
    WriteEverything(1);
    const std::set<std::string> before = Versions();
    // Set after the digests are taken, the other state makes a write that gets through show as a
    // changed file.
    ChangeState(2);
    std::string save, menu, scores, caches;
    {
        // Three bytes let a file be begun but not finished. The limit ends with this scope, before
        // the checks.
        const FullDisk full(3);
        save = FatalText([] { SaveGame("sg0.dat"); });
        menu = FatalText([] { SaveMenuInfo(); });
        scores = Complaints(WriteScores);
        caches = FatalText(SaveLevelCaches);
    }
    EXPECT_EQ(save, "could not savegame");
    EXPECT_THAT(menu, HasSubstr("saveAndCloseInfoStream"));
    EXPECT_THAT(scores, HasSubstr("Could not write the scores"));
    EXPECT_EQ(caches, "");
    EXPECT_EQ(Versions(), before);
    EXPECT_THAT(Temporaries(), IsEmpty());
}

// The product with the seconds is formed first, as a double, so the division does not cut the
// fraction down to 0 or 1.
void SleepUpTo(double seconds, RandomGenerator& dice) { host::Sleep(seconds * dice.Next() / kRandMax); }

// A start costs too much to spend one on each kill, so forked copies of the running game do the writing. Returns
// whether the kill fell into the midst of a file.
bool KillWritingCopy(RandomGenerator& dice) {
    // Leftovers go first, so a temporary found after the kill belongs to this copy and shows that
    // it died within a file.
    for (const std::string& path : Temporaries()) fs::remove(path);
    Child copy([] {
        Child::Report("writing");
        for (int16_t variant = 0;; variant ^= 1) WriteEverything(variant);
    });
    // The random wait starts when the copy is about to write, not while it is still being forked.
    if (copy.NextReport(kPatience) != "writing") throw std::runtime_error("the copy has died");
    SleepUpTo(0.15, dice);
    copy.Kill();
    return !Temporaries().empty();
}

// Starts from the saved game, if there is one, and leaves the tree as the last kill has.
void PlayAndKillWriters(const std::string& tree, RandomGenerator dice, int kills) {
    std::ignore = std::freopen("/dev/null", "w", stdout);
    // Set before Play, so that the game's own scratch tree goes to the spare folder, which the
    // next round clears.
    setenv("TMPDIR", (tree + "/spare").c_str(), 1);
    const auto enterTree = [&] {
        fs::current_path(tree);
        Child::Report("starting");
    };
    Play play({.Prepare = enterTree, .CommandLine = host::FileExists("sg0.dat") ? "4711 6" : "4711 2"});
    Child::Report("started");

    // With the clock running, a file could hold contents that match neither recorded variant.
    PauseMissionClock(true);
    std::set<std::string> complete;
    for (const int16_t variant : {0, 1}) {
        WriteEverything(variant);
        // Gathers each file in both variants. After a kill some files may be of variant 0 and
        // others of variant 1, so each line is looked up by itself.
        complete.merge(Versions());
    }
    for (int i = 0; i < kills; ++i) {
        const bool inMidFile = KillWritingCopy(dice);
        for (const std::string& version : Versions()) {
            if (!complete.contains(version)) throw std::runtime_error("neither old nor new: " + version);
        }
        Child::Report(inMidFile ? "within a file" : "between files");
    }
}

TEST(KilledGames, LeaveEachFileOldOrNewAndTheNextStartWorks) {
    // In the long form 20 rounds of 20 make 400 kills of writers, in the short one 2 rounds of 5
    // make 10.
    const int rounds = IsLongForm() ? 20 : 2, killsInRound = IsLongForm() ? 20 : 5;
    const ScratchTree tree;
    tree.CopySampleTree();
    fs::create_directory("spare");
    RandomGenerator dice{ChosenSeed()};
    const auto play = [&] { PlayAndKillWriters(tree.Path(), dice, killsInRound); };

    double startSeconds = 0;
    for (int round = 1; round <= rounds; ++round) {
        // What a start writes is not known beforehand, so the start after it is the judge.
        if (round > 1) {
            Child killed(play);
            ASSERT_EQ(killed.NextReport(kPatience), "starting");
            // The start is cut off at a random point within the time that the last whole start
            // took. The first round has no such time yet and leaves this out.
            SleepUpTo(startSeconds, dice);
        }
        for (const auto& deadGamesOwnTree : fs::directory_iterator("spare")) fs::remove_all(deadGamesOwnTree);

        Child game(play);
        ASSERT_EQ(game.NextReport(kPatience), "starting");
        const double start = host::Now();
        ASSERT_EQ(game.NextReport(kPatience), "started");
        startSeconds = host::Now() - start;
        int withinFiles = 0;
        for (int i = 0; i < killsInRound; ++i) {
            // Without a report the text stands in, so the assertion shows that the game is gone.
            const std::string report = game.NextReport(kPatience).value_or("it has died");
            ASSERT_THAT(report, testing::AnyOf("within a file", "between files"));
            withinFiles += report == "within a file";
        }
        std::printf("Round %d: %d of %d kills within a file\n", round, withinFiles, killsInRound);
    }
}

TEST(BrokenWrites, WritersThatShareAFileNeitherMixNorLitter) {
    const ScratchTree tree;
    // Different lengths and different bytes, so that a file mixed from the two, or cut short,
    // equals neither.
    const Bytes contents[] = {Bytes(300'000, 1), Bytes(200'000, 2)};
    const auto keepWriting = [](const Bytes& bytes) {
        while (host::WriteFile("file", bytes)) Child::Report("written");
    };
    for (int round = 0; round < (IsLongForm() ? 300 : 20); ++round) {
        Child first([&] { keepWriting(contents[0]); }), second([&] { keepWriting(contents[1]); });
        // Each writer is heard twice in turn while the other goes on writing, so the file is read
        // with both at work.
        for (Child* writer : {&first, &second, &first, &second}) {
            ASSERT_EQ(writer->NextReport(kPatience), "written");
            const std::optional<Bytes> found = host::ReadFile("file");
            ASSERT_TRUE(found == contents[0] || found == contents[1]);
        }
    }
    // Both writers are out of scope by now. One byte written over a file of at least 200000 shows
    // that nothing of the longer contents remains.
    ASSERT_TRUE(host::WriteFile("file", Bytes{3}));
    EXPECT_EQ(host::ReadFile("file"), Bytes{3});
    EXPECT_THAT(Temporaries(), IsEmpty());
}

// A process reads the cache's directory once, so each use of it takes a new one.
class TextureCacheWrites : public testing::Test {
protected:
    static constexpr int kPictures = 24, kSide = 128;
    static std::string Name(int number) { return Format("p%d.tga", number); }
    static Picture Plain(int number) {
        // Each picture is 128 * 128 * 3 = 49152 bytes of its own number, so one picture read in
        // place of another is noticed.
        return {kSide, kSide, 3, Bytes(kSide * kSide * 3, static_cast<uint8_t>(number))};
    }

    TextureCacheWrites() {
        fs::create_directory("24bits");
        for (int i = 0; i < kPictures; ++i) EXPECT_TRUE(SaveTGA("24bits\\" + Name(i), Plain(i)));
    }

    // Adds what the cache lacks, and reports on each picture.
    static void Fill() {
        std::ignore = std::freopen("/dev/null", "w", stdout);
        // The verdicts are reported from within and the fatal text after them: a filler that fails
        // after one picture reports "right" and then the message.
        Child::Report(FatalText([] {
            for (int i = 0; i < kPictures; ++i) {
                // Pictures that a killed filler completed are not added again, so reading them
                // back tests what it left.
                if (!ReadCachedPicture(Name(i))) AddTGAToCache(Name(i));
                Child::Report(ReadCachedPicture(Name(i)).value().Pixels == Plain(i).Pixels ? "right" : "wrong");
            }
        }));
    }

    static void ExpectPictures(Child& filler, int count) {
        for (int i = 0; i < count; ++i) ASSERT_EQ(filler.NextReport(kPatience), "right") << i;
    }

    ScratchTree Tree;
};

TEST_F(TextureCacheWrites, SurviveAKill) {
    RandomGenerator dice{ChosenSeed()};
    for (int round = 0; round < (IsLongForm() ? 300 : 10); ++round) {
        host::RemoveFile(kTextureCachePath);
        Child killed(Fill);
        // Waits for 0 to 23 verdicts, so the kill falls at varying points of the filling.
        ExpectPictures(killed, dice.Next() % kPictures);
        killed.Kill();
        Child next(Fill);
        ExpectPictures(next, kPictures);
    }
}

TEST_F(TextureCacheWrites, LeaveNoPieceBehindOnAFullDisk) {
    const size_t onePicture = kCacheDirectorySize + TgaImageInfo::kSize + Plain(0).Pixels.size();
    Child starved([&] {
        // Set in the child, so the test and the next filler keep their room. The 1000 bytes beyond
        // the first picture are enough for the start of the second but not for all of it.
        const FullDisk full(onePicture + 1000);
        Fill();
    });
    ExpectPictures(starved, 1);
    EXPECT_EQ(starved.NextReport(kPatience), "texturecache disk error");
    // No byte of the second picture may remain: the cache has to end exactly where the first one
    // does.
    EXPECT_EQ(host::ReadFile(kTextureCachePath)->size(), onePicture);
    Child next(Fill);
    ExpectPictures(next, kPictures);
}

} // namespace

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
        versions.insert(Format("%s %zx", name, bytes ? std::hash<std::string_view>{}(AsText(*bytes)) : 0));
    }
    return versions;
}

std::vector<std::string> Temporaries() {
    std::vector<std::string> paths;
    for (const auto& entry : fs::recursive_directory_iterator(".")) {
        if (entry.path().extension() == ".tmp") paths.push_back(entry.path());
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
    ChangeState(2);
    std::string save, menu, scores, caches;
    {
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

// Starts from the saved game, if there is one, and then changes all files back and forth until it is killed. It tells
// beforehand what they may hold.
void PlayAndWrite(const std::string& tree) {
    std::ignore = std::freopen("/dev/null", "w", stdout);
    setenv("TMPDIR", (tree + "/spare").c_str(), 1);
    Play play({.Prepare = [&] { fs::current_path(tree), Child::Report("starting"); },
               .CommandLine = host::FileExists("sg0.dat") ? "4711 6" : "4711 2"});
    PauseMissionClock(true);
    for (const int16_t variant : {1, 2}) {
        WriteEverything(variant);
        for (const std::string& version : Versions()) Child::Report(version);
    }
    Child::Report("writing");
    for (;;) {
        for (const int16_t variant : {1, 2}) WriteEverything(variant);
    }
}

class KilledGames : public testing::Test {
protected:
    KilledGames() { Tree.CopySampleTree(); }

    void StartAndKill(bool whileStarting) {
        const double moment = Dice.Next() / double{kRandMax};
        fs::create_directory("spare");
        Child game([&] { PlayAndWrite(Tree.Path()); });
        ASSERT_EQ(game.NextReport(kPatience), "starting");
        const double start = host::Now();
        for (std::string report; !whileStarting && report != "writing"; Sound.insert(report)) {
            report = game.NextReport(kPatience).value_or("error: it has died");
            ASSERT_THAT(report, testing::Not(testing::StartsWith("error: ")));
            StartSeconds = host::Now() - start;
        }
        host::Sleep(moment * (whileStarting ? StartSeconds : 0.1));
        game.Kill();
        fs::remove_all("spare");
    }

    ScratchTree Tree;
    RandomGenerator Dice{ChosenSeed()};
    std::set<std::string> Sound; // every version that was seen complete
    double StartSeconds = 0;
};

// What a start writes is not known beforehand, so the start after it is the judge.
TEST_F(KilledGames, LeaveEachFileOldOrNewAndTheNextStartWorks) {
    const int rounds = IsLongForm() ? 150 : 2;
    int caughtWriting = 0;
    for (int round = 0; round < rounds; ++round) {
        if (round > 0) {
            ASSERT_NO_FATAL_FAILURE(StartAndKill(true));
        }
        ASSERT_NO_FATAL_FAILURE(StartAndKill(false));
        ASSERT_THAT(Versions(), testing::IsSubsetOf(Sound));
        caughtWriting += !Temporaries().empty();
    }
    std::printf("%d kills; %d of the %d after the start left a temporary file\n", 2 * rounds - 1, caughtWriting,
                rounds);
}

TEST(BrokenWrites, WritersThatShareAFileNeitherMixNorLitter) {
    const ScratchTree tree;
    const Bytes contents[] = {Bytes(300'000, 1), Bytes(200'000, 2)};
    const auto keepWriting = [](const Bytes& bytes) {
        while (host::WriteFile("file", bytes)) Child::Report("written");
    };
    for (int round = 0; round < (IsLongForm() ? 300 : 20); ++round) {
        Child first([&] { keepWriting(contents[0]); }), second([&] { keepWriting(contents[1]); });
        for (Child* writer : {&first, &second, &first, &second}) {
            ASSERT_EQ(writer->NextReport(kPatience), "written");
            const std::optional<Bytes> found = host::ReadFile("file");
            ASSERT_TRUE(found == contents[0] || found == contents[1]);
        }
    }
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
        return {kSide, kSide, 3, Bytes(kSide * kSide * 3, static_cast<uint8_t>(number))};
    }

    TextureCacheWrites() {
        fs::create_directory("24bits");
        for (int i = 0; i < kPictures; ++i) EXPECT_TRUE(SaveTGA("24bits\\" + Name(i), Plain(i)));
    }

    // Adds what the cache lacks, and reports on each picture.
    static void Fill() {
        std::ignore = std::freopen("/dev/null", "w", stdout);
        Child::Report(FatalText([] {
            for (int i = 0; i < kPictures; ++i) {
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
        ExpectPictures(killed, dice.Next() % kPictures);
        killed.Kill();
        Child next(Fill);
        ExpectPictures(next, kPictures);
    }
}

TEST_F(TextureCacheWrites, LeaveNoPieceBehindOnAFullDisk) {
    const size_t onePicture = kCacheDirectorySize + TgaImageInfo::kSize + Plain(0).Pixels.size();
    Child starved([&] {
        const FullDisk full(onePicture + 1000);
        Fill();
    });
    ExpectPictures(starved, 1);
    EXPECT_EQ(starved.NextReport(kPatience), "texturecache disk error");
    EXPECT_EQ(host::ReadFile(kTextureCachePath)->size(), onePicture);
    Child next(Fill);
    ExpectPictures(next, kPictures);
}

} // namespace

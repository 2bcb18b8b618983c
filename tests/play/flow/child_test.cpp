// A piece of a test in a process of its own leaves nothing in the temporary folder, however it ends.
#include "base/fatal.h"
#include "host/files.h"
#include "host/process.h"
#include "support/child.h"
#include "support/scratch_tree.h"

#include <gmock/gmock.h>

#include <csignal>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

enum class Ending { Returns, Throws, FatalError, Crashes, IsKilled };

} // namespace

TEST(Child, LeavesNothingInTheTemporaryFolderHoweverItEnds) {
    const ScratchTree temporary;
    // Read before TMPDIR changes, since temp_directory_path follows that variable and would name
    // the scratch folder afterwards.
    const std::string previous = fs::temp_directory_path();
    host::SetEnvironment("TMPDIR", temporary.Path().c_str());
    const std::pair<Ending, const char*> endings[] = {{Ending::Returns, "returns"},
                                                      {Ending::Throws, "throws"},
                                                      {Ending::FatalError, "fatal error"},
                                                      {Ending::Crashes, "crashes"},
                                                      {Ending::IsKilled, "is killed"}};
    for (const auto& [ending, name] : endings) {
        {
            // The inner block destroys the child before the folder is checked. That is what ends
            // the one that waits in pause for ever.
            Child child([ending] {
                const ScratchTree tree;
                if (!host::WriteFile("made", Bytes(1 << 16))) throw std::runtime_error("not written");
                Child::Report("made");
                if (ending == Ending::Throws) throw std::runtime_error("on purpose");
                if (ending == Ending::FatalError) FatalError("On purpose");
                if (ending == Ending::Crashes) {
                    // Restores the default action, so that the signal ends the process and no
                    // handler installed earlier gets to run.
                    std::signal(SIGSEGV, SIG_DFL);
                    std::raise(SIGSEGV);
                }
                while (ending == Ending::IsKilled) pause();
            });
            // The report comes after the file is written, so the folder is known to hold
            // something. Without this, a child that never made its tree would pass the last check
            // too.
            ASSERT_EQ(child.NextReport(60), "made") << name;
            EXPECT_FALSE(fs::is_empty(temporary.Path())) << name;
            // The other endings are awaited, so that the child ends in its own way and not by
            // being destroyed.
            if (ending != Ending::IsKilled) {
                while (!child.HasEnded()) child.NextReport(1);
            }
        }
        EXPECT_TRUE(fs::is_empty(temporary.Path())) << name;
    }
    host::SetEnvironment("TMPDIR", previous.c_str());
}

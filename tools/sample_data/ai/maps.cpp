// The engine holds one level in a process, so each map is made in a child of its own.
#include "base/fatal.h"
#include "base/text.h"
#include "game/flow/level.h"
#include "host/files.h"
#include "platform/render/render_funcs.h"
#include "sample_data/ai/ai.h"
#include "sample_data/levels/levels.h"
#include "script/ai/ai_map.h"
#include "script/machine/script_files.h"
#include "world/world_file.h"
#include "world/world_frame.h"

#include <cstdio>

#include <sys/wait.h>
#include <unistd.h>

namespace sample {
namespace {

// The builder ends the program when it has succeeded, too.
void LeaveChild(const char* text) {
    const bool succeeded = std::string_view(text).starts_with("Generated a new AIMap");
    if (!succeeded) std::fprintf(stderr, "sample-data: level %d: %s\n", CurrentLevel, text);
    _exit(succeeded ? 0 : 1);
}

// Nothing is drawn, but the level's script insists on its textures.
TextureHandle BlankTexture(std::string_view, bool) {
    static Texture blank;
    return &blank;
}

[[noreturn]] void BuildMap(int level) {
    CurrentLevel = level;
    SetFatalHandler(LeaveChild);
    if (!std::freopen("/dev/null", "w", stdout)) FatalError("cannot silence the engine");
    RenderFuncs.CreateTextureFunc = BlankTexture;
    SetScriptPath(Format("LEVEL%d", level));
    ResetWorld();
    LoadWorld(LevelFile("World.DAT"));
    SetupAIMap(LevelFile("AIMap"));
    MakeAIMap();
    FatalError("cannot write the AI map");
}

} // namespace

void MakeAIMaps(std::span<const LevelPlan> plans) {
    std::fflush(nullptr);
    std::vector<pid_t> children;
    for (const LevelPlan& plan : plans) {
        if (plan.Number >= kFirstNetworkLevel) continue;
        host::RemoveFile(LevelPath(plan, "AIMap.raw"));
        children.push_back(fork());
        if (children.back() == 0) BuildMap(plan.Number);
    }

    bool succeeded = true;
    for (const pid_t child : children) {
        int status = 0;
        succeeded &= child > 0 && waitpid(child, &status, 0) == child && status == 0;
    }
    if (!succeeded) FatalError("Could not make the AI maps");
    // Four megabytes a level that say nothing new.
    for (const LevelPlan& plan : plans) host::RemoveFile(LevelPath(plan, "AIMap_8bit.raw"));
}

} // namespace sample

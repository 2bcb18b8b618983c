// A tiny world with the types "tank" and "crate", for scripts to be bound in.
#pragma once

#include "host/files.h"
#include "sample_data/kit/script_builder.h"
#include "sample_data/kit/shapes.h"
#include "sample_data/kit/tree.h"
#include "script/machine/engine_events.h"
#include "script/machine/instances.h"
#include "script/machine/machine.h"
#include "script/machine/script_files.h"
#include "support/fatal.h"
#include "support/scratch_tree.h"
#include "world/events.h"
#include "world/projects.h"

#include <gmock/gmock.h>

using sample::ScriptBuilder;
using sample::Var;

class ScriptFixture : public testing::Test {
protected:
    ScriptFixture() {
        sample::Tree tree;
        const sample::Mesh block = sample::Block({-1, -1, -1}, {1, 1, 1});
        tree.AddModel("tank", {block});
        tree.AddModel("crate", {block});
        tree.AddText("LEVEL1\\World.DAT", "");
        tree.AddText("GLOBAL\\readme.txt", "");
        tree.Write();
        SetScriptPath("LEVEL1");
        GetProject(); // the camera
    }

    // Due before the first project is asked for, which lists the folders.
    static void Install(const std::string& name, ByteSpan file, const std::string& folder = "LEVEL1") {
        ASSERT_TRUE(host::WriteFile(folder + "\\" + name, file));
    }

    static float Read(const Project& project, Var variable) { return VariableOf(*project.Script, variable.Number); }

    static void RunTicks(int count) {
        for (; count > 0; --count) {
            ++gPacketCounter;
            RunEvents();
        }
    }

    ScratchTree Files;
};

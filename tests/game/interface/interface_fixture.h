// An empty level 3 on a fake screen.
#pragma once

#include "game/flow/level.h"
#include "game/flow/menu_state.h"
#include "host/files.h"
#include "support/fake_screen.h"
#include "support/fatal.h"
#include "support/scratch_tree.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

class InterfaceTest : public testing::Test {
protected:
    InterfaceTest() {
        UseFakeScreen();
        CurrentLevel = 3;
        for (const char* folder : {"LEVEL1", "LEVEL2", "LEVEL3"}) mkdir(folder, 0777);
    }

    // A failed write ends only Put; the test itself goes on.
    static void Put(const char* path, std::string_view text) { ASSERT_TRUE(host::WriteFile(path, AsBytes(text))); }
    // A missing file reads the same as an empty one.
    static std::string Get(const char* path) { return std::string(AsText(host::ReadFile(path).value_or(Bytes{}))); }

    // Members are built before the constructor's body runs, so the tree stands by the time mkdir
    // makes the level folders.
    ScratchTree Tree;
};

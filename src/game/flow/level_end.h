// The end of a level: its caches, the success and fail screens, and what the player chooses there.
#pragma once

enum class AfterLevel {
    Restart, // in this process
    Resume,  // a saved game has been loaded
    Finish,
};

// Does not return when the player goes on to the next level.
AfterLevel EndLevel(bool quit);

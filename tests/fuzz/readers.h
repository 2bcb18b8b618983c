// Everything that reads bytes from outside, in rows that can each be fuzzed by themselves. The first byte of an input
// chooses one of its row's formats, and the rest becomes that format's file.
#pragma once

#include "base/bytes.h"

#include <functional>

using Inputs = std::vector<Bytes>;

struct InputFormat {
    const char* File;
    // Reads the file, and uses what it has read: the code past the entry trusts it.
    void (*Read)();
    // Cuts or makes the seeds, given the tree's own file. Without it that file is the only seed.
    Inputs (*Seeds)(const Bytes& sample) = nullptr;
    // The text that would be read in place of a binary copy.
    const char* Text = nullptr;
};

// Brings the process into the state in which inputs arrive, and runs the work there. A process can have one only.
using Stage = void (*)(const std::function<void()>& work);

struct Reader {
    const char* Name;
    ::Stage Stage;
    std::span<const InputFormat> Formats; // kept inputs know them by their places, so new ones go last
    // A new process costs far more than most inputs do. 1 for files that a process reads only once.
    int InputsPerProcess;
    ::Stage SeedStage = Stage;
};

extern const std::span<const Reader> kReaders;

// Within the reader's SeedStage.
Inputs MakeSeeds(const Reader& reader);

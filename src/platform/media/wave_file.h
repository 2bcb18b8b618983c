// WAV files.
#pragma once

#include "host/audio/direct_sound.h"

#include <optional>

struct WaveFile {
    host::WaveFormat Format;
    Bytes Samples;
};

// None for a file that is missing, damaged, empty or in a format that cannot be played.
std::optional<WaveFile> ReadWaveFile(std::string_view path);

// A small file of named records that is kept between runs, packed and scrambled. One stream is open at a time.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

struct InfoStreamChunk {
    InfoStreamChunk() = default;
    // Keeps the first 15 characters.
    explicit InfoStreamChunk(std::string_view name) { name.copy(Name.data(), Name.size() - 1); }

    std::array<char, 16> Name{}; // compared without regard to case
    std::array<uint8_t, 256> Data{};
};

// False, with an empty table, when there is no such file.
bool openInfoStream(std::string_view path);
// Fills in the chunk from the one of its name. False, with the chunk as it was, when there is none.
bool getInfoStreamChunk(InfoStreamChunk* chunk);
// Replaces the chunk of that name or appends one, also when no stream was opened.
void setInfoStreamChunk(const InfoStreamChunk* chunk);
void saveAndCloseInfoStream(std::string_view path);
void freeInfoStream();

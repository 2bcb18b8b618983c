// Readable texts for the result codes of DirectX calls.
#pragma once

#include <cstdint>
#include <string>

// Several lines. File and expression may be none.
std::string GetComErrorText(uint32_t result, const char* file = nullptr, int line = 0,
                            const char* expression = nullptr);
// One sentence, for DirectDraw's own codes.
std::string DirectDrawErrorText(uint32_t result);

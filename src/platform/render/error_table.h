// The known DirectX result codes with their names and descriptions.
#pragma once

#include <cstdint>
#include <optional>

enum class ErrorFamily { DirectDraw, Direct3D, RetainedMode, DirectPlay, General };

struct KnownError {
    ErrorFamily Family;
    const char* Name;
    const char* Description;
};

// A value that several families share is listed once.
std::optional<KnownError> FindKnownError(uint32_t result);

/*
 * Puts result codes into words by way of FindKnownError. One function builds a report of several
 * lines for a code of any family; the other gives a single sentence and knows success and
 * DirectDraw's codes only.
 */
#include "platform/render/error_texts.h"

#include "base/text.h"
#include "host/graphics/results.h"
#include "platform/render/error_table.h"

namespace {

// By the values of ErrorFamily.
constexpr const char* kFamilyNames[] = {"Direct Draw", "Direct 3D", "Direct 3D Retained mode", "Direct Play",
                                        "General"};

} // namespace

std::string GetComErrorText(uint32_t result, const char* file, int line, const char* expression) {
    std::string text = "\n  Error in COM returnvalue:";
    if (file) text += Format("\n    File: %s\n    Line: %d", file, line);
    if (expression) text += Format("\n    Expression: %s", expression);
    // Written before the lookup, so that an unknown code still shows its number, in hexadecimal.
    text += Format("\n    ErrorValue: %x", result);

    const auto error = FindKnownError(result);
    if (!error) return text + "\n    The error could not be recogniced";
    // The family's number is the index, so a new family needs its name at the same place in
    // kFamilyNames.
    return text + Format("\n  Parsed as a %s COM Error...\n    ErrorCode: %s\n    ErrorDesc: %s\n\n",
                         kFamilyNames[static_cast<int>(error->Family)], error->Name, error->Description);
}

std::string DirectDrawErrorText(uint32_t result) {
    if (result == host::DD_OK) return "The request completed successfully. ";
    const auto error = FindKnownError(result);
    // A code of another family is refused here even though its description is known.
    if (!error || error->Family != ErrorFamily::DirectDraw) return "Unrecognized error value.";
    return std::string(error->Description) + " ";
}

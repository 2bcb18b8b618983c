/*
 * Checks the texts made for COM error codes, both the full report and the short DirectDraw text.
 */
#include "platform/render/error_texts.h"

#include "host/graphics/results.h"

#include <gmock/gmock.h>

TEST(ErrorTexts, NameTheCodeAndItsFamily) {
    EXPECT_THAT(GetComErrorText(host::DDERR_SURFACELOST),
                testing::MatchesRegex("\n  Error in COM returnvalue:\n    ErrorValue: 887601c2\n"
                                      "  Parsed as a Direct Draw COM Error...\n    ErrorCode: DDERR_SURFACELOST\n"
                                      "    ErrorDesc: Access to the surface .*\n\n"));
    // The code nine above BADOBJECT is BADVALUE, so the lookup must go by exact value.
    EXPECT_THAT(GetComErrorText(host::D3DRMERR_BADOBJECT + 9), testing::HasSubstr("D3DRMERR_BADVALUE"));
    // The file, line and expression appear only when they are passed in.
    EXPECT_EQ(GetComErrorText(5, "a.cpp", 7, "Flip()"),
              "\n  Error in COM returnvalue:\n    File: a.cpp\n    Line: 7\n    Expression: Flip()\n    ErrorValue: 5"
              "\n    The error could not be recogniced");

    EXPECT_THAT(DirectDrawErrorText(host::DDERR_WASSTILLDRAWING), testing::EndsWith("is incomplete. "));
    // A Direct3D code is unknown to the DirectDraw lookup.
    EXPECT_EQ(DirectDrawErrorText(host::D3DERR_SCENE_IN_SCENE), "Unrecognized error value.");
}

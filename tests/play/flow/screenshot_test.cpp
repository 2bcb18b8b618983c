// The screenshot key, in a tree that holds the pictures of earlier levels.
#include "host/files.h"
#include "support/play.h"
#include "support/shell.h"

#include <gmock/gmock.h>

namespace {

TEST(Screenshots, FollowTheHighestNumberInTheTreeAndOverwriteNone) {
    const Bytes earlier{1, 2, 3};
    // Only the first two count, whatever their case, so the next number is 8. Another extension,
    // or letters before or after the number, rule out 12, 20 and 30.
    constexpr const char* kEarlier[] = {"shot1.tga", "SHOT7.TGA", "shot12.bmp", "shot20x.tga", "myshot30.tga"};
    Play play(PlayOptions{.Prepare = [&] {
        for (const char* name : kEarlier) ASSERT_TRUE(host::WriteFile(name, earlier));
    }});
    for (const char* name : {"shot8.tga", "shot9.tga"}) {
        TapKey(host::Key::F12);
        play.Frame();
        // More than a byte for each pixel, so a bare header does not pass.
        EXPECT_GT(host::ReadFile(name).value_or(Bytes{}).size(), 640u * 480) << name;
    }
    for (const char* name : kEarlier) EXPECT_EQ(host::ReadFile(name), earlier) << name;
}

} // namespace

// The pictures beside the menu's saved games.
#include "menu/painter.h"

#include "host/files.h"
#include "platform/render/tga.h"
#include "support/scratch_tree.h"
#include "support/shell.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace {

TEST(MenuPictures, OneThatIsCutShortIsNamed) {
    const ScratchTree tree;
    std::filesystem::create_directory("MENU");
    Picture picture{8, 8};
    picture.Pixels.assign(picture.ByteCount(), 0x40);
    const Bytes whole = EncodeTga(picture);
    const menu::Page page{"Load a game", {{.Label = "Slot 1", .PictureFile = "MENU\\sg_sg0.tga"}}};
    // One painter serves all three rounds. The second cut has to be reported again, so the failure
    // of the first must not keep the painter from trying the file anew.
    menu::Painter painter;
    // In the header, in the pixels, and whole.
    for (const size_t size : {size_t{11}, whole.size() - 1, whole.size()}) {
        ASSERT_TRUE(host::WriteFile(page.Items[0].PictureFile, ByteSpan(whole).first(size)));
        EXPECT_EQ(Printed([&] { painter.Paint(page, 0); }),
                  size < whole.size() ? "MENU\\sg_sg0.tga is cut short\n" : "")
            << size;
    }
}

} // namespace

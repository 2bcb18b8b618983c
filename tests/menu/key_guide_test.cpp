// The menu's page of keys and the README show the same table.
#include "game/interface/key_guide.h"

#include <gmock/gmock.h>

#include <fstream>
#include <sstream>

namespace {

std::string ReadmeText() {
    // If the file cannot be opened the text stays empty, and the check for the heading fails
    // before any row is compared.
    std::ifstream file(README_FILE);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

TEST(KeyGuide, IsTheReadmesTable) {
    const std::string readme = ReadmeText();
    ASSERT_THAT(readme, testing::HasSubstr("## Keys"));
    for (const KeyUse& key : kControlKeys) {
        const std::string row = std::string("| ") + key.Keys + " | " + key.Use + " | " + key.InVehicle;
        // An empty last column has no text and no second space: the row ends in "| |", not in "|
        // |".
        EXPECT_THAT(readme, testing::HasSubstr(row + (*key.InVehicle ? " |\n" : "|\n")));
    }
    for (const KeyUse& key : kGameKeys) {
        // This table has two columns, so the row must end right after the use.
        EXPECT_THAT(readme, testing::HasSubstr(std::string("| ") + key.Keys + " | " + key.Use + " |\n"));
    }
}

} // namespace

/*
 * Records each quad that is drawn, with its texture, and reads the large font's characters back
 * from the record. UseFakeScreen draws nothing, while WatchRealScreen passes each quad on. The
 * record grows until ClearDrawn is called, so a test clears it before the drawing it wants to look
 * at.
 */
#include "support/fake_screen.h"

#include "base/text.h"
#include "world/screen.h"

#include <map>
#include <utility>

namespace {

std::vector<std::pair<TextureHandle, Quad>> gDrawn;
void (*gRealDrawQuad)(TextureHandle, const Quad&) = nullptr;

TextureHandle CreateFakeTexture(std::string_view name, bool) {
    static std::map<std::string, Texture> textures;
    // Entries of a std::map keep their address as others are added, so the address can serve as
    // the handle, and a repeated name gets the same one.
    return &textures[ToLower(BeforeDot(name))];
}

void NoteQuad(TextureHandle texture, const Quad& quad) {
    gDrawn.emplace_back(texture, quad);
    if (gRealDrawQuad) gRealDrawQuad(texture, quad);
}

TextureHandle HandleOf(const std::string& picture) { return RenderFuncs.CreateTextureFunc(picture, true); }

} // namespace

void UseFakeScreen(int width, int height) {
    SetScreenMode(width, height, 16);
    // The slots not named here go back to their defaults.
    RenderFuncs = {.DrawQuadFunc = NoteQuad, .CreateTextureFunc = CreateFakeTexture};
}

void WatchRealScreen() {
    // Without the test, a second call would store NoteQuad as the real function, and it would then
    // call itself without end.
    if (RenderFuncs.DrawQuadFunc != NoteQuad) gRealDrawQuad = std::exchange(RenderFuncs.DrawQuadFunc, NoteQuad);
}

void ClearDrawn() { gDrawn.clear(); }

std::vector<Quad> DrawnQuads(const std::string& picture) {
    std::vector<Quad> quads;
    for (const auto& [texture, quad] : gDrawn) {
        if (texture == HandleOf(picture)) quads.push_back(quad);
    }
    return quads;
}

std::vector<DrawnChar> DrawnChars() {
    const std::map<TextureHandle, int> firstCodes = {
        {HandleOf("font_1"), 0}, {HandleOf("font_2"), 8}, {HandleOf("font_3"), 128}, {HandleOf("font_4"), 136}};
    std::vector<DrawnChar> characters;
    for (const auto& [texture, quad] : gDrawn) {
        // The sheets also hold the boxes' backing and the emblems, which are not the size of a cell.
        if (!firstCodes.contains(texture) || std::abs((quad.U[2] - quad.U[0]) * 128 - 15) > 0.1f) continue;
        // A sheet has 8 by 8 cells, and each of its rows is half a row of 16 codes. U 0.125 and V
        // 0.5 are column 1, row 4: 4 * 16 + 1 = 65, "A", on font_1, and 73, "I", on font_2.
        const int code =
            firstCodes.at(texture) + static_cast<int>(quad.V[0] * 8) * 16 + static_cast<int>(quad.U[0] * 8);
        characters.push_back(
            {static_cast<char>(code), (quad.X[0] + quad.X[2]) / 2, (quad.Y[0] + quad.Y[2]) / 2, quad.Red});
    }
    return characters;
}

std::string DrawnText() {
    std::vector<std::string> rows;
    std::optional<int> rowY;
    for (const DrawnChar& character : DrawnChars()) {
        // rowY starts empty, so the first character opens a row and rows.back() is valid. Heights
        // of 40, 40, 60 give two rows.
        if (std::exchange(rowY, character.Y) != character.Y) rows.emplace_back();
        rows.back() += character.Code;
    }
    std::string text;
    for (const std::string& row : rows) text.append(text.empty() ? "" : "\n").append(Trim(row));
    return text;
}

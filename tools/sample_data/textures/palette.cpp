// A median cut: the box of colours that fits its pixels worst is split until there is a box for each entry.
#include "sample_data/textures/palette.h"

#include <algorithm>

namespace sample {
namespace {

constexpr int kEntries = 256;
constexpr int kCells = 1 << 15; // five bits a channel

// Each channel keeps its top five bits, red highest. {200, 100, 50} gives 25, 12 and 6, so cell 25
// * 1024 + 12 * 32 + 6 = 25990.
int CellOf(Rgb colour) { return colour.Red / 8 << 10 | colour.Green / 8 << 5 | colour.Blue / 8; }

// Only exact black is keyed. {1, 1, 1} falls into cell 0 like black does, yet counts as a colour
// and gets an entry of its own.
bool IsKeyed(const Pixel& pixel) { return pixel.Alpha < 128 || pixel.Colour == Rgb{}; }

struct Cell {
    int Number = 0;
    Vec3 Colour;
    float Weight = 0;
};

// The root of the pixel count, so that a small picture's colours are heard too.
std::vector<Cell> UsedCells(const std::vector<Named<Picture>>& textures) {
    // Indexed by cell number only until the unused cells are erased, which is why each cell also
    // stores its Number.
    std::vector<Cell> cells(kCells);
    for (const auto& [name, picture] : textures) {
        for (const Pixel& pixel : picture.Pixels) {
            if (IsKeyed(pixel)) continue;
            Cell& cell = cells[CellOf(pixel.Colour)];
            const auto [red, green, blue] = pixel.Colour;
            cell.Number = CellOf(pixel.Colour);
            cell.Weight += 1;
            // A running mean: the weight is raised first, so the first pixel has share 1 and
            // replaces the zero. Reds of 8 and then 12 give 8 and then 10.
            cell.Colour = Lerp(cell.Colour, Vec3(red, green, blue), 1 / cell.Weight);
        }
    }
    // A box divides by the sum of its weights, so a leading cell of weight 0 would make its mean 0
    // / 0.
    std::erase_if(cells, [](const Cell& cell) { return cell.Weight == 0; });
    for (Cell& cell : cells) cell.Weight = Sqrt(cell.Weight);
    return cells;
}

// A view of a stretch of the caller's cells, which have to outlive it and stay in place.
struct ColourBox {
    std::span<Cell> Cells;
    Vec3 Mean, Spread;

    explicit ColourBox(std::span<Cell> cells) : Cells(cells) {
        float weight = 0;
        for (const Cell& cell : cells) {
            weight += cell.Weight;
            Mean = Lerp(Mean, cell.Colour, cell.Weight / weight);
        }
        for (const Cell& cell : cells) {
            const Vec3 off = cell.Colour - Mean;
            // The sum is not divided by the weight, so of two equally wide boxes the one with more
            // pixels counts as worse.
            Spread += Vec3{Square(off.X), Square(off.Y), Square(off.Z)} * cell.Weight;
        }
    }

    // Zero also marks a box that cannot be split, which ends the loop in the constructor.
    float Error() const { return Cells.size() > 1 ? Spread.X + Spread.Y + Spread.Z : 0; }
};

// Along the channel in which the box spreads most. Returns the upper part.
ColourBox Split(ColourBox& box) {
    const Vec3 spread = box.Spread;
    const auto channel = spread.X > std::max(spread.Y, spread.Z) ? &Vec3::X : spread.Y > spread.Z ? &Vec3::Y : &Vec3::Z;
    const std::span<Cell> cells = box.Cells;
    std::ranges::stable_sort(cells, {}, [&](const Cell& cell) { return cell.Colour.*channel; });
    // Both parts get at least one cell, provided the box has two. Values 10, 20 and 90 of equal
    // weight have the mean 40 and split into {10, 20} and {90}.
    size_t middle = 1;
    while (middle + 1 < cells.size() && cells[middle].Colour.*channel < box.Mean.*channel) ++middle;
    box = ColourBox(cells.first(middle));
    return ColourBox(cells.subspan(middle));
}

} // namespace

Palette::Palette(const std::vector<Named<Picture>>& textures) : Colours(kEntries), EntryOfCell(kCells) {
    std::vector<Cell> cells = UsedCells(textures);
    std::vector<ColourBox> boxes{ColourBox(cells)};
    // Stops at 255 boxes, which leaves entry 0 to the key, or earlier when each box is down to one
    // cell.
    while (boxes.size() < kEntries - 1) {
        ColourBox& worst = *std::ranges::max_element(boxes, {}, &ColourBox::Error);
        if (worst.Error() == 0) break;
        boxes.push_back(Split(worst));
    }
    for (size_t entry = 1; entry <= boxes.size(); ++entry) {
        const ColourBox& box = boxes[entry - 1];
        Colours[entry] = {ToInt<uint8_t>(box.Mean.X), ToInt<uint8_t>(box.Mean.Y), ToInt<uint8_t>(box.Mean.Z)};
        // Cells that no pixel used stay at 0, the key, so a picture unknown to the constructor
        // could get holes.
        for (const Cell& cell : box.Cells) EntryOfCell[cell.Number] = static_cast<uint8_t>(entry);
    }
}

Bytes Palette::BmpFile(const Picture& picture) const {
    constexpr uint32_t kFileHeaderSize = 14, kInfoHeaderSize = 40;
    constexpr uint32_t kPixelsAt = kFileHeaderSize + kInfoHeaderSize + 4 * kEntries;
    // Rows are filled up to a multiple of four bytes: a width of 5 needs 3 more, a width of 4
    // none.
    const int padding = -picture.Width & 3;

    ByteWriter file;
    file.Append(AsBytes("BM"));
    file.U32(kPixelsAt + (picture.Width + padding) * picture.Height);
    file.U32(0);
    file.U32(kPixelsAt);
    file.U32(kInfoHeaderSize);
    file.I32(picture.Width);
    file.I32(picture.Height);
    file.U16(1);    // planes
    file.U16(8);    // bits a pixel
    file.Zeros(24); // not compressed, no resolution, all colours used
    for (const Rgb colour : Colours) file.U32(colour.Red << 16 | colour.Green << 8 | colour.Blue);
    // A positive height in the header means that the bottom row comes first.
    for (int y = picture.Height - 1; y >= 0; --y) {
        for (int x = 0; x < picture.Width; ++x) {
            const Pixel& pixel = picture.At(x, y);
            file.U8(IsKeyed(pixel) ? 0 : EntryOfCell[CellOf(pixel.Colour)]);
        }
        file.Zeros(padding);
    }
    return file.Data();
}

} // namespace sample

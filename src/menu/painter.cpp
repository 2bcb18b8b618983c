/*
 * Paints a menu page on a canvas of fixed size and finds the row under a position in the window.
 * Paint lays down the background first and then the title, the rows, the selected item's picture
 * and the hint, since text is blended with what is already there. Show hands the canvas to the
 * host and needs an earlier Paint, which gives the canvas its size. PointAt undoes the host's
 * scaling and then tests the same row areas that Paint uses, so a change to the layout constants
 * moves the picture and the mouse targets together.
 */
#include "menu/painter.h"

#include "host/files.h"
#include "host/graphics/display.h"
#include "platform/render/tga.h"

namespace menu {
namespace {

using host::Rect;

constexpr int kWidth = 960, kHeight = 720;
constexpr int kMargin = 60, kPadding = 16;
constexpr int kTitleBaseline = 104, kRuleTop = 128, kHintBaseline = 700;
// The value column leaves room between its arrows for the longest value, "Direct3D hardware".
constexpr int kFirstRowTop = 150, kRowHeight = 40, kRowWidth = 630, kRowBaseline = 29;
// Only the left and right edges are used, 330 and 674; the height comes from the row.
constexpr Rect kValueColumn{kMargin + 270, 0, kMargin + kRowWidth - kPadding, 0};
constexpr int kNoteLeft = kValueColumn.Left, kNoteLineHeight = 17, kNoteBaseline = 26;
// The picture spans 700 to 900 across, which leaves 10 pixels between it and the rows, whose right
// edge is at 690.
constexpr Rect kPictureArea{kWidth - kMargin - 200, kFirstRowTop, kWidth - kMargin, kFirstRowTop + 150};

constexpr Rgb kTop{12, 18, 34}, kBottom{34, 52, 58}, kAccent{235, 160, 70};
constexpr Rgb kInk{215, 222, 226}, kFaintInk{140, 156, 164}, kSelectedInk{16, 20, 30};

constexpr const char* kHint = "Arrow keys or mouse: select and change      Enter or click: choose      Esc: back";

Rect RowArea(int row) {
    const int top = kFirstRowTop + row * kRowHeight;
    return {kMargin, top, kMargin + kRowWidth, top + kRowHeight};
}

int ValueCentre() { return (kValueColumn.Left + kValueColumn.Right) / 2; }

Rgb Blend(Rgb from, Rgb to, float share) {
    // The difference is taken as an int, so it may be negative when a channel gets darker. From 12
    // to 34 with a share of 0.5 the result is 23.
    const auto channel = [&](uint8_t a, uint8_t b) { return ToInt<uint8_t>(a + (b - a) * share); };
    return {channel(from.Red, to.Red), channel(from.Green, to.Green), channel(from.Blue, to.Blue)};
}

host::Argb ToArgb(Rgb colour) { return host::MakeArgb(255, colour.Red, colour.Green, colour.Blue); }

std::optional<Picture> LoadThumbnail(const std::string& path) {
    const std::optional<Bytes> file = host::ReadFile(path);
    if (!file) return std::nullopt;
    ByteReader in(*file, path, OnDamage::Note);
    const std::optional<TgaHeader> header = ReadTgaHeader(in);
    if (!header) {
        ReportCutShort(in);
        return std::nullopt;
    }
    // The size is checked before the pixels are decoded, so an oversized picture costs no more
    // than its header.
    if (header->Info.Width > kWidth || header->Info.Height > kHeight) return std::nullopt;
    Picture picture = DecodeTgaPixels(in, *header);
    // A picture that is cut short is dropped whole and not shown in part.
    if (ReportCutShort(in) || picture.Pixels.empty()) return std::nullopt;
    return picture;
}

} // namespace

void Painter::Fill(const Rect& area, Rgb colour) {
    // Only the bottom is clipped, for rows that run past the end of the canvas. The other edges
    // must lie inside it.
    for (int y = area.Top; y < std::min(area.Bottom, kHeight); ++y) {
        std::fill_n(&Canvas[y * kWidth + area.Left], area.Width(), ToArgb(colour));
    }
}

void Painter::Write(const host::Typeface& face, std::string_view text, int left, int baseline, Rgb colour) {
    face.Draw(text, left, baseline, [&](int x, int y, float coverage) {
        // Without the test on x, a pixel past the right edge would land at the start of the next
        // line.
        if (x < 0 || x >= kWidth || y < 0 || y >= kHeight) return;
        host::Argb& pixel = Canvas[y * kWidth + x];
        pixel = ToArgb(Blend({host::RedOf(pixel), host::GreenOf(pixel), host::BlueOf(pixel)}, colour, coverage));
    });
}

// One line sits level with the labels, two share the row. A line too long for the page breaks at a blank.
void Painter::PaintNote(std::string_view lines, const Rect& row, Rgb ink) {
    constexpr int kNoteWidth = kWidth - kMargin - kNoteLeft;
    size_t end = lines.find('\n');
    // A line feed in the text settles the break, and the loop is skipped. Otherwise each blank is
    // tried in turn, and the break falls on the first one after which the next word no longer
    // fits. The second line is not broken again.
    for (size_t blank = lines.find(' '); end == lines.npos && blank != lines.npos; blank = lines.find(' ', blank + 1)) {
        if (HintFace.Width(lines.substr(0, lines.find(' ', blank + 1))) > kNoteWidth) end = blank;
    }
    if (end == lines.npos) return Write(HintFace, lines, kNoteLeft, row.Top + kNoteBaseline, ink);
    Write(HintFace, lines.substr(0, end), kNoteLeft, row.Top + kNoteLineHeight, ink);
    // The 1 skips the blank or line feed at the break.
    Write(HintFace, lines.substr(end + 1), kNoteLeft, row.Top + 2 * kNoteLineHeight, ink);
}

void Painter::PaintRow(const Item& item, const Rect& row, bool selected) {
    const Rgb ink = selected ? kSelectedInk : kInk;
    const int baseline = row.Top + kRowBaseline;
    // The bar has to come before the text, which it would otherwise cover.
    if (selected) Fill(row, kAccent);
    Write(ItemFace, item.Label, row.Left + kPadding, baseline, ink);
    if (IsNote(item)) {
        PaintNote(item.Value, row, ink);
        return;
    }

    const int valueWidth = ItemFace.Width(item.Value), valueLeft = ValueCentre() - valueWidth / 2;
    Write(ItemFace, item.Value, valueLeft, baseline, ink);
    // The underscore marks where typing goes on. The value is centred, so both shift as it grows.
    if (item.Text && selected) Write(ItemFace, "_", valueLeft + valueWidth, baseline, ink);
    if (!item.Step) return;
    const Rgb arrowInk = selected ? kSelectedInk : kFaintInk;
    Write(ItemFace, "<", kValueColumn.Left, baseline, arrowInk);
    Write(ItemFace, ">", kValueColumn.Right - ItemFace.Width(">"), baseline, arrowInk);
}

void Painter::PaintPicture(const std::string& file) {
    const std::optional<Picture> picture = LoadThumbnail(file);
    if (!picture) return;
    for (int y = 0; y < kPictureArea.Height(); ++y) {
        for (int x = 0; x < kPictureArea.Width(); ++x) {
            // Each canvas pixel takes the nearest one at or before its place in the picture: with
            // a picture 320 wide, x = 100 of 200 reads column 160. The last x, 199, reads 318, so
            // the index stays inside. The bytes come in the order blue, green, red.
            const uint8_t* bgr = &picture->Pixels[picture->OffsetOf(x * picture->Width / kPictureArea.Width(),
                                                                    y * picture->Height / kPictureArea.Height())];
            Canvas[(kPictureArea.Top + y) * kWidth + kPictureArea.Left + x] = ToArgb({bgr[2], bgr[1], bgr[0]});
        }
    }
}

void Painter::Paint(const Page& page, int selected) {
    Canvas.resize(kWidth * kHeight);
    for (int y = 0; y < kHeight; ++y) {
        // One opaque line at a time makes the gradient and also wipes out the page painted before.
        Fill({0, y, kWidth, y + 1}, Blend(kTop, kBottom, static_cast<float>(y) / kHeight));
    }
    Write(TitleFace, page.Title, kMargin, kTitleBaseline, kWhite);
    Fill({kMargin, kRuleTop, kWidth - kMargin, kRuleTop + 2}, kAccent);
    for (int row = 0; row < std::ssize(page.Items); ++row) PaintRow(page.Items[row], RowArea(row), row == selected);
    // The selection must be a valid index, so a page needs at least one item.
    if (const std::string& file = page.Items[selected].PictureFile; !file.empty()) PaintPicture(file);
    Write(HintFace, kHint, kMargin, kHintBaseline, kFaintInk);
}

void Painter::Show() const { host::ShowPicture(Canvas, kWidth, kHeight); }

std::optional<Pointed> PointAt(const Page& page, int x, int y) {
    const Rect shown = host::PictureArea(kWidth, kHeight);
    // An area without width or height would lead to a division by zero below.
    if (shown.Width() <= 0 || shown.Height() <= 0) return std::nullopt;
    // From window to canvas: in an area 1920 wide that starts at 0, x = 660 becomes 330.
    x = (x - shown.Left) * kWidth / shown.Width();
    y = (y - shown.Top) * kHeight / shown.Height();
    for (int row = 0; row < std::ssize(page.Items); ++row) {
        const Rect area = RowArea(row);
        if (x < area.Left || x >= area.Right || y < area.Top || y >= area.Bottom) continue;
        // The left half of the value column, from 314 up to but not including 502, steps back.
        // Anywhere else in the row steps forward, the label included.
        return Pointed{row, x >= kValueColumn.Left - kPadding && x < ValueCentre() ? -1 : 1};
    }
    return std::nullopt;
}

} // namespace menu

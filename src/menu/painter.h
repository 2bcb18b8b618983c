// What a page looks like, and so where its rows are.
#pragma once

#include "host/graphics/pixels.h"
#include "host/typeface.h"
#include "menu/page.h"

#include <optional>

namespace menu {

class Painter {
public:
    void Paint(const Page& page, int selected);
    // Shows what was painted last.
    void Show() const;

private:
    void Fill(const host::Rect& area, Rgb colour);
    void Write(const host::Typeface& face, std::string_view text, int left, int baseline, Rgb colour);
    void PaintRow(const Item& item, const host::Rect& row, bool selected);
    void PaintNote(std::string_view lines, const host::Rect& row, Rgb ink);
    void PaintPicture(const std::string& file);

    host::Typeface TitleFace{host::FontStyle::Bold, 52};
    host::Typeface ItemFace{host::FontStyle::Regular, 25};
    host::Typeface HintFace{host::FontStyle::Regular, 16};
    std::vector<host::Argb> Canvas;
};

struct Pointed {
    int Row;
    int Direction; // in which a click there steps the row's value
};

// From a position in the window.
std::optional<Pointed> PointAt(const Page& page, int x, int y);

} // namespace menu

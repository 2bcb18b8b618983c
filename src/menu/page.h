// A page of the menu is a title and a column of items. It is built anew from the menu's state after every input.
#pragma once

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace menu {

// An item does one of three things: it is chosen, it steps through values, or it takes typed text. Or it is a note.
struct Item {
    std::string Label;
    std::string Value;
    std::function<void()> Choose;
    std::function<void(int direction)> Step;
    std::string* Text = nullptr;
    size_t LongestText = 0;
    std::string PictureFile; // shown beside the column while the item is selected
};

struct Page {
    std::string Title;
    std::vector<Item> Items;
};

// A note does nothing: its value is one line of small text, or two divided by a line feed, which may be long.
inline Item Note(std::string label, std::string value) {
    return {.Label = std::move(label), .Value = std::move(value)};
}
inline bool IsNote(const Item& item) { return !item.Choose && !item.Step && !item.Text; }

inline Item Action(std::string label, std::function<void()> choose) {
    return {.Label = std::move(label), .Choose = std::move(choose)};
}

inline Item TextField(std::string label, std::string& text, size_t longest) {
    return {.Label = std::move(label), .Value = text, .Text = &text, .LongestText = longest};
}

template <typename T>
using Alternatives = std::vector<std::pair<T, std::string>>;

// Steps round. A value that is not among the alternatives counts as the first.
template <typename T>
Item Choice(std::string label, T& field, Alternatives<T> alternatives) {
    const int count = static_cast<int>(alternatives.size());
    const int index =
        (std::ranges::find(alternatives, field, &std::pair<T, std::string>::first) - alternatives.begin()) % count;
    return {.Label = std::move(label), .Value = alternatives[index].second, .Step = [=, &field](int direction) {
                field = alternatives[(index + direction + count) % count].first;
            }};
}

} // namespace menu

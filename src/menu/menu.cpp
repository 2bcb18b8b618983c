#include "menu/menu.h"

#include "menu/pages.h"
#include "menu/painter.h"

#include <utility>

namespace menu {

using host::Key;

Menu::Menu()
    : State(ReadMenuState(kMenuInfoFile)), InvertMouse(ReadInvertMouseSetting().value_or(false)),
      Network(State.PlayInfo), Address(AddressText(Network)), ChosenWidth(State.Options.ScreenResX),
      ChosenBpp(State.Options.BPP), StoredState(State), StoredInvertMouse(InvertMouse), Builder(MainPage) {
    Rebuild();
}

void Menu::Store() const {
    if (State != StoredState) WriteMenuState(kMenuInfoFile, State);
    if (InvertMouse != StoredInvertMouse) WriteInvertMouseSetting(InvertMouse);
}

void Menu::Open(PageBuilder page) {
    Builder = page;
    SelectedOnMainPage = std::exchange(Selected, 0);
}

void Menu::Back() {
    if (Builder != MainPage) {
        Builder = MainPage;
        Selected = SelectedOnMainPage;
    } else if (CanContinue()) {
        Finish(MenuResult::Continue);
    }
}

void Menu::Rebuild() {
    Current = Builder(*this);
    if (Builder != MainPage) Current.Items.push_back(Action("Back", [this] { Back(); }));
    Selected = std::min(Selected, static_cast<int>(Current.Items.size()) - 1);
}

void Menu::Use(int direction) {
    const Item& item = Current.Items[Selected];
    if (item.Choose) item.Choose();
    if (item.Step) item.Step(direction);
}

void Menu::PressKey(const host::Message& message) {
    const Item& item = Current.Items[Selected];
    const int count = static_cast<int>(Current.Items.size());
    // The key that opened the menu, or a page, may still be down.
    if (message.Repeated && (message.Key == Key::Escape || message.Key == Key::Enter)) return;
    switch (message.Key) {
    case Key::Escape: Back(); break;
    case Key::Up: Selected = (Selected + count - 1) % count; break;
    case Key::Down:
    case Key::Tab: Selected = (Selected + 1) % count; break;
    case Key::Left:
    case Key::Right:
        if (item.Step) item.Step(message.Key == Key::Left ? -1 : 1);
        break;
    case Key::Enter:
        Use(1);
        if (item.Text) ++Selected;
        break;
    case Key::Backspace:
        if (item.Text && !item.Text->empty()) item.Text->pop_back();
        break;
    default: break;
    }
}

// A cursor that is shown again reports where it is, which is no wish to select that row. A hand sends many more.
void Menu::Hover(const host::Message& message) {
    constexpr int kUnmeantMoves = 3;
    if (++MouseMoves <= kUnmeantMoves) return;
    if (const auto pointed = PointAt(Current, message.X, message.Y)) Selected = pointed->Row;
}

void Menu::Click(const host::Message& message) {
    if (static_cast<host::MouseButton>(message.Param) == host::MouseButton::Right) return Back();
    const std::optional<Pointed> pointed = PointAt(Current, message.X, message.Y);
    if (!pointed) return;
    Selected = pointed->Row;
    Use(pointed->Direction);
}

void Menu::Handle(const host::Message& message) {
    if (Outcome) return;
    const Item& item = Current.Items[Selected];
    switch (message.Id) {
    case host::MessageId::KeyDown: PressKey(message); break;
    case host::MessageId::MouseDown: Click(message); break;
    case host::MessageId::Character:
        if (item.Text && item.Text->size() < item.LongestText) *item.Text += static_cast<char>(message.Param);
        break;
    case host::MessageId::MouseMove: return Hover(message);
    default: return;
    }
    Rebuild();
}

} // namespace menu

#include "menu/menu.h"

#include "menu/pages.h"
#include "menu/painter.h"

#include <utility>

namespace menu {

using host::Key;

namespace {

// The chosen mode goes into bytes of the options chunk that the game leaves alone and writes back as they are, since
// the game may start with a renderer that cannot show it. 0: the mode in use is the chosen one.
constexpr size_t kChosenWidthByte = 21, kChosenBppByte = 23;

uint16_t StoredChoice(const OptionsRecord& options, size_t at, uint16_t inUse) {
    const uint16_t stored = static_cast<uint16_t>(options.Stored[at] | options.Stored[at + 1] << 8);
    return stored ? stored : inUse;
}

void StoreChoice(OptionsRecord& options, size_t at, uint16_t chosen, uint16_t inUse) {
    const uint16_t stored = chosen == inUse ? 0 : chosen;
    options.Stored[at] = static_cast<uint8_t>(stored);
    options.Stored[at + 1] = static_cast<uint8_t>(stored >> 8);
}

} // namespace

Menu::Menu()
    : State(ReadMenuState(kMenuInfoFile)), InvertMouse(ReadInvertMouseSetting().value_or(false)),
      Network(State.PlayInfo), Address(AddressText(Network)),
      ChosenWidth(StoredChoice(State.Options, kChosenWidthByte, State.Options.ScreenResX)),
      ChosenBpp(StoredChoice(State.Options, kChosenBppByte, State.Options.BPP)), StoredState(State),
      StoredInvertMouse(InvertMouse), Builder(MainPage) {
    Rebuild();
}

void Menu::Store() const {
    MenuState state = State;
    StoreChoice(state.Options, kChosenWidthByte, ChosenWidth, state.Options.ScreenResX);
    StoreChoice(state.Options, kChosenBppByte, ChosenBpp, state.Options.BPP);
    if (state != StoredState) WriteMenuState(kMenuInfoFile, state);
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

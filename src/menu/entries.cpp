// The library's two entries, and its message loop.
#include "host/clock.h"
#include "host/controls.h"
#include "menu/menu.h"
#include "menu/painter.h"

namespace {

constexpr double kIdleNap = 0.01;
// The window has no memory of its picture for when it is uncovered.
constexpr double kRefreshTime = 0.25;
constexpr double kReleasePatience = 1;

menu::Menu* RunningMenu;

// Tells whether there were any.
bool DispatchMessages() {
    bool any = false;
    for (; const auto message = host::PeekMessage(); any = true) host::DispatchMessage(*message);
    return any;
}

MenuResult Run(menu::Menu& menu) {
    menu::Painter painter;
    double refreshAt = 0;
    for (bool changed = true; !menu.Result(); changed = DispatchMessages()) {
        if (changed) painter.Paint(menu.CurrentPage(), menu.Selection());
        if (changed || host::Now() >= refreshAt) {
            painter.Show();
            refreshAt = host::Now() + kRefreshTime;
        }
        host::Sleep(kIdleNap);
    }
    return *menu.Result();
}

// What chose an item would otherwise skip the video, or fire the gun, that comes next.
void AwaitRelease() {
    for (const double end = host::Now() + kReleasePatience; host::AnyControlHeld() && host::Now() < end;) {
        host::Sleep(kIdleNap);
        DispatchMessages();
    }
}

} // namespace

extern "C" {
MenuHook Ordinal1;
MenuEntry Ordinal2;
}

void Ordinal1(const host::Message* message) {
    if (RunningMenu) RunningMenu->Handle(*message);
}

// After a video the word no longer holds the mode, so the pages ask the game whether a level runs.
void Ordinal2(int* word) {
    menu::Menu menu;
    RunningMenu = &menu;
    host::ShowCursor();
    *word = static_cast<int>(Run(menu));
    AwaitRelease();
    host::HideCursor();
    RunningMenu = nullptr;
    menu.Store();
}

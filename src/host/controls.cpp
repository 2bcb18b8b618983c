// The controls and the message queue, which share the cursor's state and one lock.
#include "host/controls.h"

#include "base/math.h"
#include "host/clock.h"
#include "host/desktop.h"
#include "host/shared_input.h"
#include "host/window.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <deque>
#include <mutex>

namespace host {
namespace {

// The frame loop looks at the keyboard about once a tick, but other polls come between.
constexpr double kShortestPress = 0.05;
// A tap that nobody polled for, during loading say, is not meant for what comes after.
constexpr double kTapLife = 0.5;

struct KeyState {
    bool Held = false;
    double TapExpires = 0;
    double HeldUntil = 0;
};

// A hidden cursor's motion is queued as a distance, so that SetCursorPos never meets a stale position.
struct QueuedMessage : Message {
    bool Relative = false;
};

std::atomic<bool> CursorHidden;
std::mutex Lock;
std::deque<QueuedMessage> Queue;
std::array<KeyState, kKeyCodes> Keys;

// These belong to the main thread.
bool Focused = true;
int CursorX, CursorY;
std::bitset<2> Buttons;

void SetCursorHidden(bool hidden) {
    if (hidden == CursorHidden) return;
    CursorHidden = hidden;
    CaptureMouse(hidden);
    PauseSharedInput(InputPause::InMenu, !hidden);
}

std::pair<int, int> ArrowDirection() {
    const std::lock_guard guard(Lock);
    const auto held = [](Key key) { return int{Keys[static_cast<size_t>(key)].Held}; };
    return {held(Key::Right) - held(Key::Left), held(Key::Down) - held(Key::Up)};
}

// In play the arrow keys move the hidden cursor, slowly at first, and so look and aim wherever the mouse does.
void MoveCursorByArrows() {
    constexpr double kSlowest = 120, kFastest = 900, kGain = 900; // pixels and seconds
    constexpr double kLongestStep = 0.2;
    static double speed, owed, lastTime;
    const double seconds = std::min(Now() - lastTime, kLongestStep);
    lastTime = Now();

    const auto [right, down] = ArrowDirection();
    if (!CursorHidden || (right == 0 && down == 0)) {
        speed = owed = 0;
        return;
    }
    speed = std::clamp(speed + kGain * seconds, kSlowest, kFastest);
    owed += speed * seconds;
    const int pixels = ToInt(owed);
    owed -= pixels;
    if (pixels > 0) NoteMotion(0, 0, right * pixels, down * pixels);
}

std::optional<QueuedMessage> TakeQueued() {
    const std::lock_guard guard(Lock);
    if (Queue.empty()) return std::nullopt;
    const QueuedMessage message = Queue.front();
    Queue.pop_front();
    return message;
}

} // namespace

void PostMessage(const Message& message) {
    const std::lock_guard guard(Lock);
    Queue.push_back({message});
}

std::optional<Message> PeekMessage() {
    if (!OnMainThread()) return std::nullopt;
    std::optional<QueuedMessage> message = TakeQueued();
    if (!message) {
        TakeInEvents();
        message = TakeQueued();
    }
    if (message && message->Relative) {
        message->X = CursorX += message->X;
        message->Y = CursorY += message->Y;
    }
    return message;
}

void HideCursor() { SetCursorHidden(true); }

void ShowCursor() { SetCursorHidden(false); }

void SetCursorPos(int x, int y) {
    CursorX = x;
    CursorY = y;
}

bool HasFocus() { return Focused; }

void NoteKey(Key key, bool down, char letter) {
    const std::lock_guard guard(Lock);
    KeyState& state = Keys[static_cast<size_t>(key)];
    if (down) Queue.push_back({{MessageId::KeyDown, letter, key, state.Held}});
    if (key == Key::None) return;
    if (down && !state.Held && CursorHidden) state.TapExpires = Now() + kTapLife;
    if (down != state.Held) PublishKey(static_cast<uint8_t>(key), down);
    state.Held = down;
}

void NoteButton(MouseButton button, bool down, int x, int y) {
    Buttons[static_cast<size_t>(button)] = down;
    PublishMouseButton(button, down);
    if (down) PostMessage({.Id = MessageId::MouseDown, .Param = static_cast<int>(button), .X = x, .Y = y});
}

void NoteMotion(int x, int y, int dx, int dy) {
    PublishMouseMotion(dx, dy);
    const std::lock_guard guard(Lock);
    // A mouse reports far more often than the pump takes messages, so motions in a row make one.
    if (Queue.empty() || Queue.back().Id != MessageId::MouseMove || Queue.back().Relative != CursorHidden) {
        Queue.push_back({{MessageId::MouseMove}, CursorHidden});
    }
    Message& move = Queue.back();
    move.X = CursorHidden ? move.X + dx : x;
    move.Y = CursorHidden ? move.Y + dy : y;
}

void NoteFocus(bool focused) {
    Focused = focused;
    PauseSharedInput(InputPause::NoFocus, !focused);
    PostMessage({MessageId::ActivateApp, focused});
}

KeySet PollKeys() {
    // Keys pressed in the menu are nothing to the ticks that run behind it.
    if (!OnMainThread() && !CursorHidden) return {};
    if (OnMainThread()) {
        TakeInEvents();
        MoveCursorByArrows();
    }
    const double now = Now();
    const std::lock_guard guard(Lock);
    KeySet down;
    for (size_t code = 0; code < Keys.size(); ++code) {
        KeyState& state = Keys[code];
        if (now < state.TapExpires) state.HeldUntil = now + kShortestPress;
        state.TapExpires = 0;
        down[code] = state.Held || now < state.HeldUntil;
    }
    return down;
}

bool AnyControlHeld() {
    const std::lock_guard guard(Lock);
    return Buttons.any() || std::ranges::any_of(Keys, &KeyState::Held);
}

} // namespace host

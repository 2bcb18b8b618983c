/*
 * Carries SDL's events to the controls and the message queue, and a request to close to its
 * handler. TakeInEvents drains the events through TakeEvent, which passes them on to the Note
 * functions, PostMessage or RequestClose; then it looks at the close flag, which a signal may have
 * set as well.
 */
#include "host/desktop.h"

#include "base/text.h"
#include "host/controls.h"
#include "host/window.h"

#include <SDL.h>
#include <atomic>
#include <csignal>
#include <thread>
#include <utility>

namespace host {
namespace {

// Set during static initialization, so it names the thread that starts the program.
const std::thread::id MainThread = std::this_thread::get_id();
std::atomic<bool> CloseRequested;
void (*CloseHandler)();

// Keys that follow each other in both numberings.
struct KeyRun {
    SDL_Scancode First;
    Key FirstKey;
    int Count = 1;
};

constexpr KeyRun kKeyRuns[] = {
    {SDL_SCANCODE_1, Key::Digit1, 10},
    {SDL_SCANCODE_F1, Key::F1, 10},
    {SDL_SCANCODE_F12, Key::F12},
    {SDL_SCANCODE_ESCAPE, Key::Escape},
    {SDL_SCANCODE_BACKSPACE, Key::Backspace},
    {SDL_SCANCODE_TAB, Key::Tab},
    {SDL_SCANCODE_Q, Key::Q},
    {SDL_SCANCODE_W, Key::W},
    {SDL_SCANCODE_E, Key::E},
    {SDL_SCANCODE_R, Key::R},
    {SDL_SCANCODE_A, Key::A},
    {SDL_SCANCODE_S, Key::S},
    {SDL_SCANCODE_D, Key::D},
    {SDL_SCANCODE_RETURN, Key::Enter},
    {SDL_SCANCODE_KP_ENTER, Key::Enter},
    {SDL_SCANCODE_LCTRL, Key::LeftControl},
    {SDL_SCANCODE_RCTRL, Key::RightControl},
    {SDL_SCANCODE_LSHIFT, Key::LeftShift},
    {SDL_SCANCODE_RSHIFT, Key::RightShift},
    {SDL_SCANCODE_GRAVE, Key::Grave},
    {SDL_SCANCODE_SPACE, Key::Space},
    {SDL_SCANCODE_HOME, Key::Home},
    {SDL_SCANCODE_END, Key::End},
    {SDL_SCANCODE_PAGEUP, Key::PageUp},
    {SDL_SCANCODE_PAGEDOWN, Key::PageDown},
    {SDL_SCANCODE_INSERT, Key::Insert},
    {SDL_SCANCODE_DELETE, Key::Delete},
    {SDL_SCANCODE_UP, Key::Up},
    {SDL_SCANCODE_DOWN, Key::Down},
    {SDL_SCANCODE_LEFT, Key::Left},
    {SDL_SCANCODE_RIGHT, Key::Right},
};

// Goes by the key's place, so W, A, S and D stay together whatever the layout. SDL_SCANCODE_3 lies
// 2 past SDL_SCANCODE_1 and gives the Key 2 past Digit1; a place in no run, such as F11, gives
// None.
Key KeyAt(SDL_Scancode place) {
    for (const KeyRun& run : kKeyRuns) {
        const int offset = place - run.First;
        if (offset >= 0 && offset < run.Count) return static_cast<Key>(static_cast<int>(run.FirstKey) + offset);
    }
    return Key::None;
}

// Goes by the layout, unlike KeyAt, so a key that KeyAt does not know can still bring its letter
// to the message queue.
char LetterOn(SDL_Keycode code) {
    const bool named = (code >= 'a' && code <= 'z') || (code >= '0' && code <= '9');
    return named ? ToUpper(static_cast<char>(code)) : '\0';
}

void TakeButton(const SDL_MouseButtonEvent& event) {
    if (event.button != SDL_BUTTON_LEFT && event.button != SDL_BUTTON_RIGHT) return;
    NoteButton(event.button == SDL_BUTTON_LEFT ? MouseButton::Left : MouseButton::Right, event.state == SDL_PRESSED,
               event.x, event.y);
}

void TakeEvent(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT: RequestClose(); break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        NoteKey(KeyAt(event.key.keysym.scancode), event.type == SDL_KEYDOWN, LetterOn(event.key.keysym.sym));
        break;
    case SDL_TEXTINPUT:
        for (const char c : std::string_view(event.text.text)) {
            // The text is UTF-8; the bytes of a character beyond ASCII all fall outside this range
            // and are dropped.
            if (c >= ' ' && c <= '~') PostMessage({MessageId::Character, c});
        }
        break;
    case SDL_MOUSEMOTION: NoteMotion(event.motion.x, event.motion.y, event.motion.xrel, event.motion.yrel); break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: TakeButton(event.button); break;
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) NoteFocus(true);
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) NoteFocus(false);
        break;
    }
}

} // namespace

bool OnMainThread() { return std::this_thread::get_id() == MainThread; }

// Only sets a flag, since it also runs inside a signal handler; CloseHandler is called later, from
// TakeInEvents.
void RequestClose() { CloseRequested = true; }

void SetCloseHandler(void (*handler)()) {
    CloseHandler = handler;
    struct sigaction action = {};
    action.sa_handler = handler ? +[](int) { RequestClose(); } : SIG_DFL;
    // A second signal ends a program that no longer looks for input.
    action.sa_flags = SA_RESTART | SA_RESETHAND;
    for (const int number : {SIGINT, SIGTERM}) sigaction(number, &action, nullptr);
}

void TakeInEvents() {
    // Without a window no event is polled, but a request to close is still honoured.
    for (SDL_Event event; HasWindow() && SDL_PollEvent(&event);) TakeEvent(event);
    // The handler is cleared before it runs, so it is called once even if it comes back here. The
    // flag stays set, so a handler set later runs at the next call.
    if (CloseRequested && CloseHandler) std::exchange(CloseHandler, nullptr)();
}

void CaptureMouse(bool captured) {
    if (!HasWindow()) return;
    SDL_SetRelativeMouseMode(captured ? SDL_TRUE : SDL_FALSE);
    captured ? SDL_StopTextInput() : SDL_StartTextInput();
}

} // namespace host

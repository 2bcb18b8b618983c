/*
 * Plays a prepared string of keys into the next menu through the window's message queue.
 * ScriptMenu stores the script and the hook, installs Procedure and posts a knock, which Procedure
 * posts again until a menu is running. Then the hook runs and the keys follow; other messages go
 * on to WindowProc. There is one script and one hook, so a second call replaces the first.
 */
#include "play/saves/menu_script.h"

#include "game/flow/menu_library.h"
#include "platform/shell/main_window.h"
#include "support/shell.h"

#include <utility>

namespace {

using host::Key;

// Goes round the queue until a menu is up.
constexpr host::Message kKnock{host::MessageId::Character, 0};

std::string Script;
std::function<void()> OnOpen;

void Type(const std::string& script) {
    // A sign and its key share a position: "\n" is at 4, which is Enter. A letter "v" can
    // therefore not be typed, since it is always Down.
    constexpr std::string_view kSigns = "^v<>\n\b\33";
    constexpr Key kKeys[] = {Key::Up, Key::Down, Key::Left, Key::Right, Key::Enter, Key::Backspace, Key::Escape};
    for (const char c : script) {
        const size_t sign = kSigns.find(c);
        sign == kSigns.npos ? host::PostMessage({host::MessageId::Character, c}) : TapKey(kKeys[sign]);
    }
}

void Procedure(const host::Message& message) {
    if (message.Id != kKnock.Id || message.Param != kKnock.Param) return WindowProc(message);
    if (!IsMenuRunning()) return host::PostMessage(kKnock);
    // The hook is emptied before it runs, so it runs once and may set a new one.
    if (OnOpen) std::exchange(OnOpen, {})();
    Type(Script);
}

} // namespace

void ScriptMenu(std::string script, std::function<void()> onOpen) {
    Script = std::move(script);
    OnOpen = std::move(onOpen);
    host::RegisterWindowProcedure(Procedure);
    host::PostMessage(kKnock);
}

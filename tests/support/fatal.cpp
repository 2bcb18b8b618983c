/*
 * Turns a fatal error into a local exception that cuts the action short, then puts the previous
 * handler back.
 */
#include "support/fatal.h"

#include "base/fatal.h"

std::string FatalText(const std::function<void()>& action) {
    struct Raised {
        std::string Text;
    };
    const FatalHandler previous = SetFatalHandler([](const char* text) { throw Raised{text}; });
    std::string text;
    try {
        action();
    } catch (const Raised& raised) {
        text = raised.Text;
    }
    SetFatalHandler(previous);
    return text;
}

// The one way out for errors that the program cannot go on from.
#pragma once

#include <new>
#include <stdexcept>

// Formats the text, cut to 259 characters, and hands it to the handler. Should there be none, or should it return,
// the text is printed and the process ends with code 1.
[[noreturn]] [[gnu::format(printf, 1, 2)]] void FatalError(const char* format, ...);

// The shell's handler releases everything and shows the text; a test's handler throws.
using FatalHandler = void (*)(const char* text);
// Returns the handler that it replaces.
FatalHandler SetFatalHandler(FatalHandler handler);

// Runs an allocating step and turns its failure into a fatal error with the caller's message.
template <typename Step>
decltype(auto) AllocateOrDie(const char* message, Step&& step) {
    try {
        return step();
    } catch (const std::bad_alloc&) {
    } catch (const std::length_error&) {
    }
    FatalError("%s", message);
}

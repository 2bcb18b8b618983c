/*
 * Formats the message into a fixed buffer and passes it to the one handler the process has.
 */
#include "base/fatal.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <utility>

static FatalHandler Handler;

FatalHandler SetFatalHandler(FatalHandler handler) { return std::exchange(Handler, handler); }

void FatalError(const char* format, ...) {
    char text[260];
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(text, sizeof text, format, arguments);
    va_end(arguments);

    if (Handler) Handler(text);
    std::printf("Error:%s\n", text);
    // _Exit need not flush open streams, so the text could be lost.
    std::fflush(stdout);
    std::_Exit(1);
}

/*
 * Takes the numbers off the front of the text one after another, so the order of the calls is the
 * format, and what is left is the name. A missing number counts as zero and marks the text as bad;
 * the reading goes on, and the caller gets nothing at the end.
 */
#include "lobby/arguments.h"

#include "base/text.h"
#include "game/session/protocol.h"

std::optional<Arguments> ParseArguments(std::string_view text) {
    bool complete = true;
    const auto number = [&] {
        const std::optional<int> value = TakeInt(text);
        complete = complete && value;
        return value.value_or(0);
    };

    // Braces evaluate from left to right, so the pipe ends are read in the order in which they
    // stand here.
    Arguments arguments{.ToGame{number(), number()}, .ToLobby{number(), number()}};
    if (const int mode = number(); mode != kSinglePlayerMode) {
        const auto bits = Flags<NetMode>::FromRaw(static_cast<uint8_t>(mode));
        arguments.Role = bits.Has(NetMode::Join) ? Role::Guest : Role::Host;
        arguments.InternetAddress = bits.Has(NetMode::AddressFormA);
    }
    number(); // always 0
    for (uint8_t& part : arguments.Address) part = static_cast<uint8_t>(number());
    number(); // the other form of address has two more parts
    number();
    arguments.Team = static_cast<uint8_t>(number());
    arguments.Rules.Mode = static_cast<uint32_t>(number());
    arguments.Rules.Level = static_cast<uint8_t>(number());
    arguments.Name = Trim(text);
    return complete ? std::optional(arguments) : std::nullopt;
}

// Typed sets of flag bits.
#pragma once

#include <type_traits>

// An enum becomes a set's bits with `template <> inline constexpr bool kIsFlagEnum<E> = true;`.
template <typename E>
inline constexpr bool kIsFlagEnum = false;

template <typename E>
class Flags {
public:
    using Bits = std::underlying_type_t<E>;

    constexpr Flags() = default;
    constexpr Flags(E bit) : Value(static_cast<Bits>(bit)) {}
    static constexpr Flags FromRaw(Bits bits) { return static_cast<E>(bits); }

    constexpr Bits Raw() const { return Value; }
    constexpr bool Any() const { return Value != 0; }
    // True when any bit of the mask is set.
    constexpr bool Has(Flags mask) const { return (Value & mask.Value) != 0; }
    constexpr bool HasAll(Flags mask) const { return (Value & mask.Value) == mask.Value; }

    constexpr void Set(Flags mask) { Value |= mask.Value; }
    constexpr void Clear(Flags mask) { Value &= static_cast<Bits>(~mask.Value); }
    constexpr void Assign(Flags mask, bool on) { on ? Set(mask) : Clear(mask); }

    friend constexpr Flags operator|(Flags a, Flags b) { return FromRaw(a.Value | b.Value); }
    friend constexpr Flags operator&(Flags a, Flags b) { return FromRaw(a.Value & b.Value); }
    friend constexpr bool operator==(Flags, Flags) = default;

private:
    Bits Value = 0;
};

template <typename E, typename = std::enable_if_t<kIsFlagEnum<E>>>
constexpr Flags<E> operator|(E a, E b) {
    return Flags<E>(a) | Flags<E>(b);
}

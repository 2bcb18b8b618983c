// Turns a handler with typed parameters into a row of the table: one that pops its arguments, the last one first.
#pragma once

#include "script/builtins/arguments.h"
#include "script/builtins/table.h"

#include <tuple>

// Says how many stack cells a parameter takes and of what kind. The count is of cells, not
// parameters: a Vec3 takes three.
template <CellKind Kind, size_t Count = 1>
struct TakesCells {
    static constexpr CellKind kKind = Kind;
    static constexpr size_t kCount = Count;
};
using TakesNumber = TakesCells<CellKind::Number>;
using TakesNothing = TakesCells<CellKind::Number, 0>;

inline int PopInt() { return ToInt(PopStackValue()); }

inline float PopFinite() {
    const float value = PopStackValue();
    // Infinity and NaN stop here; a handler that accepts them must declare AnyNumber instead of
    // float.
    if (!std::isfinite(value)) ScriptError("an argument is not a finite number");
    return value;
}

// An int or an enum, unless one of the specialisations says otherwise.
template <typename Type>
struct Argument : TakesNumber {
    // A parameter type without its own specialisation fails to compile here instead of being
    // quietly cast from an int.
    static_assert(std::is_same_v<Type, int> || std::is_enum_v<Type>);
    // An enum is merely cast, so a handler may receive a value that none of its enumerators has.
    static Type Pop(Caller) { return static_cast<Type>(PopInt()); }
};

template <>
struct Argument<bool> : TakesNumber {
    static bool Pop(Caller) { return PopStackValue() != 0; }
};

template <>
struct Argument<float> : TakesNumber {
    static float Pop(Caller) { return PopFinite(); }
};

template <>
struct Argument<AnyNumber> : TakesNumber {
    static AnyNumber Pop(Caller) { return {PopStackValue()}; }
};

template <>
struct Argument<Vec3> : TakesCells<CellKind::Number, 3> {
    static Vec3 Pop(Caller) {
        // The last number lies on top, so z comes off first. Declarators in one declaration run
        // from left to right; three calls as the arguments of one function would have no fixed
        // order.
        const float z = PopFinite(), y = PopFinite(), x = PopFinite();
        return {x, y, z};
    }
};

template <>
struct Argument<Text> : TakesCells<CellKind::Text> {
    static Text Pop(Caller) { return PopStackString(); }
};

template <>
struct Argument<Result> : TakesCells<CellKind::Variable> {
    static Result Pop(Caller) { return {PopStackVariable()}; }
};

template <>
struct Argument<VectorResult> : TakesCells<CellKind::Variable, 3> {
    static VectorResult Pop(Caller) {
        const int z = PopStackVariable(), y = PopStackVariable(), x = PopStackVariable();
        return {{x}, {y}, {z}};
    }
};

template <>
struct Argument<InOut> : TakesNumber {
    static InOut Pop(Caller) {
        InOut cell{};
        // The slot is filled in along with the value, which lets a handler write back to the
        // variable or refuse a plain number.
        cell.Value = PopStackValue(&cell.Slot);
        return cell;
    }
};

template <>
struct Argument<Project&> : TakesNumber {
    static Project& Pop(Caller) { return ProjectAt(PopInt()); }
};

template <>
struct Argument<ProjectOrOwn> : TakesNumber {
    static ProjectOrOwn Pop(Caller caller) {
        const int index = PopInt();
        // kOwn is singled out before ProjectAt, whose range check knows nothing of it.
        return {index == kOwn ? OwnProjectOf(caller) : ProjectAt(index)};
    }
};

template <>
struct Argument<Human> : TakesNumber {
    static Human Pop(Caller) { return {HumanAt(PopInt())}; }
};

template <>
struct Argument<VehicleOrOwn> : TakesNumber {
    static VehicleOrOwn Pop(Caller caller) {
        const int number = PopInt();
        // For kOwn, the script needs a project and that project an owner; either one missing is a
        // script error.
        return {number == kOwn ? OwnerOf(OwnProjectOf(caller)) : VehicleAt(number)};
    }
};

template <>
struct Argument<Caller> : TakesNothing {
    // Nothing is popped, so the script does not pass this argument, and its place among the
    // parameters does not shift the others.
    static Caller Pop(Caller caller) { return caller; }
};

template <>
struct Argument<OwnProject> : TakesNothing {
    static OwnProject Pop(Caller caller) { return {OwnProjectOf(caller)}; }
};

template <auto Handler>
struct Convention;

template <typename... Parameters, void (*Handler)(Parameters...)>
struct Convention<Handler> {
    // Lists the cells in the script's order, worked out at compile time. A handler with (Human,
    // Stat, Result) gives Number, Number, Variable; a Vec3 adds three Numbers, and a Caller adds
    // none.
    static constexpr auto kCells = [] {
        std::array<CellKind, (0 + ... + Argument<Parameters>::kCount)> cells{};
        // Without parameters the fill below expands to nothing, and this would count as unused.
        [[maybe_unused]] auto next = cells.begin();
        ((next = std::fill_n(next, Argument<Parameters>::kCount, Argument<Parameters>::kKind)), ...);
        return cells;
    }();

    static void Call(ScriptInstance& caller) { PopAndCall<sizeof...(Parameters)>(caller); }

    // Left counts the parameters still to pop. For (Human, Stat, float), the float is popped
    // first, then the Stat, then the Human, and at 0 the handler is called with them in their
    // declared order.
    template <size_t Left>
    static void PopAndCall([[maybe_unused]] Caller caller, auto&&... popped) {
        if constexpr (Left == 0) {
            Handler(popped...);
        } else {
            using Next = std::tuple_element_t<Left - 1, std::tuple<Parameters...>>;
            // Each value is put in front of those popped before it. The popped values are
            // temporaries that live until this call returns, so the references to them hold while
            // the handler runs.
            PopAndCall<Left - 1>(caller, Argument<Next>::Pop(caller), popped...);
        }
    }
};

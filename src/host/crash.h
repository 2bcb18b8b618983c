// Faults of the main thread, caught as exceptions with a code and the processor's state.
#pragma once

#include <cstdint>
#include <span>

namespace host {

enum class ExceptionCode : uint32_t {
    Abort = 0x40000015,
    DatatypeMisalignment = 0x80000002,
    Breakpoint,
    SingleStep,
    AccessViolation = 0xC0000005,
    InPageError,
    IllegalInstruction = 0xC000001D,
    NoncontinuableException = 0xC0000025,
    InvalidDisposition,
    ArrayBoundsExceeded = 0xC000008C,
    FloatDenormalOperand,
    FloatDivideByZero,
    FloatInexactResult,
    FloatInvalidOperation,
    FloatOverflow,
    FloatStackCheck,
    FloatUnderflow,
    IntegerDivideByZero,
    IntegerOverflow,
    PrivilegedInstruction,
    StackOverflow = 0xC00000FD,
};

struct Register {
    const char* Name = "";
    uint64_t Value = 0;
};

struct Exception {
    ExceptionCode Code;
    uintptr_t Address = 0; // of the instruction
    uintptr_t StackPointer = 0, FramePointer = 0;
    std::span<const Register> Registers;
};

// Runs `body`. On a fault `filter` is called, with the faulted stack still in place, and false comes back.
bool RunGuarded(void (*body)(), void (*filter)(const Exception& exception));

// Copies from an address that may not be readable.
bool TryRead(uintptr_t address, void* into, size_t size);

} // namespace host

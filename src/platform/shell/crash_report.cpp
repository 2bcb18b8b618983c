/*
 * Prints a fault report to the standard output and then lets go of the devices. ReportException
 * drives it: it takes the code, the registers and the two stack addresses out of one
 * host::Exception and hands them to the printers in turn. The stack dump and the call list both
 * start from what the faulted thread left in its registers, so they read memory through
 * host::TryRead, which can fail without a second fault.
 */
#include "platform/shell/crash_report.h"

#include "platform/media/keyboard.h"
#include "platform/shell/shutdown.h"

#include <algorithm>
#include <cinttypes>
#include <cstdio>

namespace {

using enum host::ExceptionCode;

struct KnownException {
    host::ExceptionCode Code;
    const char* Name;
    const char* Meaning;
};

// Searched from the front by PrintMeaning. A code that is missing here costs the report these two
// lines and nothing else.
constexpr KnownException kKnownExceptions[] = {
    {DatatypeMisalignment, "EXCEPTION_DATATYPE_MISALIGNMENT",
     "The thread tried to read or write data that is misaligned on hardware that does not provide alignment. For "
     "example 16-bit values must be aligned on 2-byte boundaries 32-bit values on 4-byte boundaries and so on."},
    {Breakpoint, "EXCEPTION_BREAKPOINT", "A breakpoint was encountered."},
    {SingleStep, "EXCEPTION_SINGLE_STEP",
     "A trace trap or other single-instruction mechanism signaled that one instruction has been executed."},
    {AccessViolation, "EXCEPTION_ACCESS_VIOLATION",
     "The thread tried to read from or write to a virtual address for which it does not have the appropriate access."},
    {InPageError, "EXCEPTION_IN_PAGE_ERROR",
     "The thread tried to access a page that was not present and the system was unable to load the page. For example "
     "this exception might occur if a network connection is lost while running a program over the network."},
    {IllegalInstruction, "EXCEPTION_ILLEGAL_INSTRUCTION", "The thread tried to execute an invalid instruction."},
    {NoncontinuableException, "EXCEPTION_NONCONTINUABLE_EXCEPTION",
     "The thread tried to continue execution after a noncontinuable exception occurred."},
    {InvalidDisposition, "EXCEPTION_INVALID_DISPOSITION",
     "An exception handler returned an invalid disposition to the exception dispatcher. Programmers using a high-level "
     "language such as C should never encounter this exception."},
    {ArrayBoundsExceeded, "EXCEPTION_ARRAY_BOUNDS_EXCEEDED",
     "The thread tried to access an array element that is out of bounds and the underlying hardware supports bounds "
     "checking."},
    {FloatDenormalOperand, "EXCEPTION_FLT_DENORMAL_OPERAND",
     "One of the operands in a floating-point operation is denormal. A denormal value is one that is too small to "
     "represent as a standard floating-point value."},
    {FloatDivideByZero, "EXCEPTION_FLT_DIVIDE_BY_ZERO",
     "The thread tried to divide a floating-point value by a floating-point divisor of zero."},
    {FloatInexactResult, "EXCEPTION_FLT_INEXACT_RESULT",
     "The result of a floating-point operation cannot be represented exactly as a decimal fraction."},
    {FloatInvalidOperation, "EXCEPTION_FLT_INVALID_OPERATION",
     "This exception represents any floating-point exception not included in this list."},
    {FloatOverflow, "EXCEPTION_FLT_OVERFLOW",
     "The exponent of a floating-point operation is greater than the magnitude allowed by the corresponding type."},
    {FloatStackCheck, "EXCEPTION_FLT_STACK_CHECK",
     "The stack overflowed or underflowed as the result of a floating-point operation."},
    {FloatUnderflow, "EXCEPTION_FLT_UNDERFLOW",
     "The exponent of a floating-point operation is less than the magnitude allowed by the corresponding type."},
    {IntegerDivideByZero, "EXCEPTION_INT_DIVIDE_BY_ZERO",
     "The thread tried to divide an integer value by an integer divisor of zero."},
    {IntegerOverflow, "EXCEPTION_INT_OVERFLOW",
     "The result of an integer operation caused a carry out of the most significant bit of the result."},
    {PrivilegedInstruction, "EXCEPTION_PRIV_INSTRUCTION",
     "The thread tried to execute an instruction whose operation is not allowed in the current machine mode."},
    {StackOverflow, "EXCEPTION_STACK_OVERFLOW", "The thread used up its stack."},
};

// What a frame pointer points at.
struct FrameLink {
    // The order matters: the record is read straight from memory at the frame pointer, where x86
    // code keeps the caller's frame pointer first and the return address right above it.
    uintptr_t CallerFrame, ReturnAddress;
};

// Code without frame pointers leaves anything in that register, and a runaway recursion leaves a very long chain.
constexpr uintptr_t kMostStackBytes = 4096;
// Also ends a chain that loops back on itself, where every read succeeds.
constexpr int kMostCalls = 200;

// The code is printed signed, so one with its top bit set comes out negative: 0xC0000005 would
// show as -1073741819.
void PrintMeaning(host::ExceptionCode code) {
    const auto* known = std::ranges::find(kKnownExceptions, code, &KnownException::Code);
    if (known == std::end(kKnownExceptions)) return;
    std::printf("Errorcode: %d %s\n Meaning: %s\n", static_cast<int32_t>(code), known->Name, known->Meaning);
}

void PrintRegisters(std::span<const host::Register> registers) {
    std::printf("\n");
    for (const host::Register& entry : registers) std::printf("%6s: 0x%" PRIx64 "\n", entry.Name, entry.Value);
    std::printf("\n");
}

// The faulted frame up to its return address, four bytes to a row.
void PrintStackBytes(uintptr_t stack, uintptr_t frame) {
    std::printf("esp->");
    // The nearer of two limits ends the dump: the end of the frame's link, or 4096 bytes above the
    // stack pointer. With 4-byte pointers, a stack at 0x1000 and a frame at 0x1010, the end is
    // 0x1018, which gives six rows.
    const uintptr_t end = std::min(frame + sizeof(FrameLink), stack + kMostStackBytes);
    for (uintptr_t address = stack; address < end; address += sizeof(uint32_t)) {
        uint32_t row;
        // A failed read ends the whole dump, but ReportException still goes on to the call stack.
        if (!host::TryRead(address, &row, sizeof row)) {
            std::printf("Skipped after adress %" PRIxPTR ", bad read ptr\n", address);
            return;
        }
        if (address == frame) std::printf("\nebp->");
        std::printf("\n%" PRIxPTR " ", address);
        // Lowest byte first, which is memory order on a little-endian machine: 0x11223344 prints
        // as 44 33 22 11, and then as the whole value.
        for (int shift = 0; shift < 32; shift += 8) std::printf("%3x", static_cast<uint8_t>(row >> shift));
        std::printf(" 0x%8x ", row);
        // Tests the end of the row, so that the mark falls on the last row of a pointer that takes
        // two. With 8-byte pointers and a frame at 0x1010 the marks stand at rows 0x1014 and
        // 0x101C.
        if (address + sizeof row == frame + sizeof(uintptr_t)) std::printf("pushed(ebp)");
        if (address + sizeof row == frame + sizeof(FrameLink)) std::printf("pushed(return ptr)");
    }
}

// Each turn prints the link at `frame` and then steps to the caller's frame, until an address
// cannot be read. The first return address already lies in the caller of the faulted function; the
// faulted address itself is printed by ReportException.
void PrintCallStack(uintptr_t frame) {
    std::printf("\nCallstack:\n");
    FrameLink link;
    for (int calls = 0; calls < kMostCalls && host::TryRead(frame, &link, sizeof link); ++calls) {
        std::printf("BasePtr=0x%8" PRIxPTR " , CallReturn=0x%8" PRIxPTR "\n", link.CallerFrame, link.ReturnAddress);
        frame = link.CallerFrame;
    }
}

} // namespace

void ReportException(const host::Exception& exception, const char* threadName) {
    std::printf("\n\n\n*************************\n\nAn exception occured in the \"%s\", at adress %" PRIxPTR "\n",
                threadName, exception.Address);
    PrintMeaning(exception.Code);
    PrintRegisters(exception.Registers);
    PrintStackBytes(exception.StackPointer, exception.FramePointer);
    PrintCallStack(exception.FramePointer);
    std::printf("\n*************************\n");
    // Flushed before the release, which runs much code that may itself fail; the report must be
    // out by then.
    std::fflush(stdout);
    ReleaseAll();
    ReleaseInput();
}

/*
 * Turns a fault signal of the main thread into a call of the filter and a false return from
 * RunGuarded. RunGuarded installs OnFault and marks a place to return to; OnFault builds an
 * Exception from the signal and the saved registers, runs the filter and jumps back to that place.
 * The jump target, the filter, the earlier signal actions and the register list are single
 * globals, so guarded runs must not nest or overlap, and they belong on the main thread.
 */
#include "host/crash.h"

#include "host/messages.h"

#include <array>
#include <csetjmp>
#include <csignal>
#include <sys/syscall.h>
#include <ucontext.h>
#include <unistd.h>

namespace host {
namespace {

constexpr std::array kFaultSignals{SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGTRAP, SIGABRT};
// The filter releases devices whose locks the faulted code may hold.
constexpr unsigned kFilterSeconds = 20;

// Free as a marker, since the causes named in the table are all above zero.
constexpr int kAnyCause = 0;
struct Fault {
    int Signal, Cause;
    ExceptionCode Code;
};

// The first row that fits counts.
constexpr Fault kFaults[] = {
    {SIGSEGV, kAnyCause, ExceptionCode::AccessViolation},
    {SIGBUS, BUS_ADRALN, ExceptionCode::DatatypeMisalignment},
    {SIGBUS, kAnyCause, ExceptionCode::InPageError},
    {SIGILL, ILL_PRVOPC, ExceptionCode::PrivilegedInstruction},
    {SIGILL, kAnyCause, ExceptionCode::IllegalInstruction},
    {SIGFPE, FPE_INTDIV, ExceptionCode::IntegerDivideByZero},
    {SIGFPE, FPE_INTOVF, ExceptionCode::IntegerOverflow},
    {SIGFPE, FPE_FLTDIV, ExceptionCode::FloatDivideByZero},
    {SIGFPE, FPE_FLTOVF, ExceptionCode::FloatOverflow},
    {SIGFPE, FPE_FLTUND, ExceptionCode::FloatUnderflow},
    {SIGFPE, FPE_FLTRES, ExceptionCode::FloatInexactResult},
    {SIGFPE, FPE_FLTSUB, ExceptionCode::ArrayBoundsExceeded},
    {SIGFPE, kAnyCause, ExceptionCode::FloatInvalidOperation},
    {SIGTRAP, TRAP_TRACE, ExceptionCode::SingleStep},
    {SIGTRAP, kAnyCause, ExceptionCode::Breakpoint},
};

sigjmp_buf Escape;
void (*Filter)(const Exception&);
std::array<struct sigaction, kFaultSignals.size()> PreviousActions;
// The filter must run even when the thread's own stack is used up.
std::array<char, 1 << 20> FilterStack;
// Exception::Registers points in here, so its contents hold until the next fault. x86-64 fills 18
// entries, AArch64 4.
std::array<Register, 32> Registers;

ExceptionCode CodeOf(const siginfo_t& info, uintptr_t stackPointer) {
    constexpr uintptr_t kNearStack = 1 << 16;
    const auto touched = reinterpret_cast<uintptr_t>(info.si_addr);
    // One unsigned comparison checks both sides. With the stack pointer at 0x200000 it accepts
    // 0x1F0000 to 0x20FFFF; for an address just below, the subtraction wraps to a huge number.
    if (info.si_signo == SIGSEGV && touched - (stackPointer - kNearStack) < 2 * kNearStack) {
        return ExceptionCode::StackOverflow;
    }
    for (const Fault& fault : kFaults) {
        if (fault.Signal == info.si_signo && (fault.Cause == kAnyCause || fault.Cause == info.si_code)) {
            return fault.Code;
        }
    }
    return ExceptionCode::Abort;
}

void ReadContext(const mcontext_t& machine, Exception& exception) {
    size_t count = 0;
#if defined(__x86_64__)
    constexpr std::pair<const char*, int> kNames[] = {
        {"Rax", REG_RAX}, {"Rbx", REG_RBX}, {"Rcx", REG_RCX}, {"Rdx", REG_RDX}, {"Rsi", REG_RSI}, {"Rdi", REG_RDI},
        {"R8", REG_R8},   {"R9", REG_R9},   {"R10", REG_R10}, {"R11", REG_R11}, {"R12", REG_R12}, {"R13", REG_R13},
        {"R14", REG_R14}, {"R15", REG_R15}, {"Rsp", REG_RSP}, {"Rbp", REG_RBP}, {"Rip", REG_RIP}, {"EFlags", REG_EFL},
    };
    for (const auto& [name, index] : kNames) Registers[count++] = {name, static_cast<uint64_t>(machine.gregs[index])};
    exception.Address = machine.gregs[REG_RIP];
    exception.StackPointer = machine.gregs[REG_RSP];
    exception.FramePointer = machine.gregs[REG_RBP];
#elif defined(__aarch64__)
    constexpr int kFrameRegister = 29, kLinkRegister = 30;
    exception.Address = machine.pc;
    exception.StackPointer = machine.sp;
    exception.FramePointer = machine.regs[kFrameRegister];
    for (const Register known : {Register{"Sp", machine.sp}, Register{"Fp", exception.FramePointer},
                                 Register{"Lr", machine.regs[kLinkRegister]}, Register{"Pc", machine.pc}}) {
        Registers[count++] = known;
    }
#else
    static_cast<void>(machine);
#endif
    exception.Registers = std::span(Registers).first(count);
}

void RestoreActions() {
    for (size_t i = 0; i < kFaultSignals.size(); ++i) sigaction(kFaultSignals[i], &PreviousActions[i], nullptr);
}

void OnFault(int number, siginfo_t* info, void* context) {
    // A second fault, or one of another thread, ends the process the system's way.
    RestoreActions();
    if (!OnMainThread()) {
        // The signal stays blocked while its handler runs, so this one is delivered after the
        // return, to the restored action.
        raise(number);
        return;
    }
    Exception exception{};
    ReadContext(static_cast<ucontext_t*>(context)->uc_mcontext, exception);
    exception.Code = CodeOf(*info, exception.StackPointer);
    // SIGALRM ends the process by default, so a filter that hangs does not keep it alive.
    alarm(kFilterSeconds);
    Filter(exception);
    siglongjmp(Escape, 1);
}

} // namespace

bool RunGuarded(void (*body)(), void (*filter)(const Exception&)) {
    // Static, because a local changed after sigsetjmp has no certain value once siglongjmp comes
    // back.
    static stack_t previousStack;
    Filter = filter;
    // The 1 saves the signal mask too; without it the caught signal would stay blocked after the
    // jump out of its handler.
    if (sigsetjmp(Escape, 1) != 0) {
        alarm(0);
        // Works only now that the jump has left FilterStack, as sigaltstack refuses a change while
        // the handler runs on it.
        sigaltstack(&previousStack, nullptr);
        return false;
    }

    const stack_t stack{.ss_sp = FilterStack.data(), .ss_size = FilterStack.size()};
    sigaltstack(&stack, &previousStack);
    struct sigaction action = {};
    action.sa_sigaction = OnFault;
    action.sa_flags = SA_SIGINFO | SA_ONSTACK;
    for (size_t i = 0; i < kFaultSignals.size(); ++i) sigaction(kFaultSignals[i], &action, &PreviousActions[i]);

    body();
    RestoreActions();
    sigaltstack(&previousStack, nullptr);
    return true;
}

// The kernel refuses a bad address where the processor would fault. The bare system call keeps sanitizers out of it.
bool TryRead(uintptr_t address, void* into, size_t size) {
    int ends[2];
    if (pipe(ends) != 0) return false;
    const auto wanted = static_cast<ssize_t>(size);
    // A range that is readable only in part falls short of the wanted count and gives false, with
    // `into` untouched. The read starts after the whole write, so the size has to fit in the
    // pipe's buffer.
    const bool copied = syscall(SYS_write, ends[1], address, size) == wanted && read(ends[0], into, size) == wanted;
    close(ends[0]);
    close(ends[1]);
    return copied;
}

} // namespace host

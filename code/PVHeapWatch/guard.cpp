#include "PVHeapWatch/guard.h"

#include <signal.h>
#include <setjmp.h>
#include <ucontext.h>

#include <array>
#include <boost/stacktrace/safe_dump_to.hpp>
#include <boost/stacktrace/stacktrace.hpp>
#include <cstring>
#include <exception>
#include <memory>
#include <mutex>
#include <typeinfo>

namespace pv::heapwatch {
namespace {

constexpr std::array kCaughtSignals{SIGSEGV, SIGFPE, SIGBUS, SIGABRT};
constexpr std::size_t kMaxFrames = 64;

// One active guard of a thread; guards nest through `outer`.
struct GuardFrame {
    sigjmp_buf resume;
    GuardFrame* outer = nullptr;
    // Filled by the signal handler, read after the jump back.
    int signal = 0;
    int signalCode = 0;
    const void* faultAddress = nullptr;
    StackAddress eip = 0, ebp = 0, esp = 0;
    std::array<const void*, kMaxFrames + 1> frames{};
    std::size_t frameCount = 0;
};

thread_local GuardFrame* innermostGuard = nullptr;

// Each thread that enters a guard gets a signal stack of its own, so a fault caused by
// running out of stack can still be handled. It is taken back when the thread ends.
class AlternateStack {
public:
    AlternateStack() : memory_(std::make_unique<char[]>(kSize)) {
        stack_t stack{};
        stack.ss_sp = memory_.get();
        stack.ss_size = kSize;
        installed_ = sigaltstack(&stack, nullptr) == 0;
    }
    ~AlternateStack() {
        if (!installed_) return;
        stack_t off{};
        off.ss_flags = SS_DISABLE;
        sigaltstack(&off, nullptr);
    }
    AlternateStack(const AlternateStack&) = delete;
    AlternateStack& operator=(const AlternateStack&) = delete;

private:
    static constexpr std::size_t kSize = 256 * 1024;
    std::unique_ptr<char[]> memory_;
    bool installed_ = false;
};

struct sigaction previousActions[NSIG];

// A signal outside every guard gets the handling it had before the guards came.
void PassOn(int signal, siginfo_t* info, void* rawContext) {
    const struct sigaction& previous = previousActions[signal];
    if (previous.sa_flags & SA_SIGINFO) {
        if (previous.sa_sigaction) previous.sa_sigaction(signal, info, rawContext);
        return;
    }
    if (previous.sa_handler == SIG_IGN) return;
    if (previous.sa_handler != SIG_DFL) {
        previous.sa_handler(signal);
        return;
    }
    // The default action: put it back for this signal, so that the fault repeats (or abort
    // raises again) and ends the program as it would have.
    struct sigaction fallback {};
    fallback.sa_handler = SIG_DFL;
    sigemptyset(&fallback.sa_mask);
    sigaction(signal, &fallback, nullptr);
}

void HandleSignal(int signal, siginfo_t* info, void* rawContext) {
    GuardFrame* guard = innermostGuard;
    if (!guard) {
        PassOn(signal, info, rawContext);
        return;
    }
    guard->signal = signal;
    guard->signalCode = info ? info->si_code : 0;
    guard->faultAddress = info ? info->si_addr : nullptr;
    const auto* context = static_cast<const ucontext_t*>(rawContext);
    guard->eip = static_cast<StackAddress>(context->uc_mcontext.gregs[REG_RIP]);
    guard->ebp = static_cast<StackAddress>(context->uc_mcontext.gregs[REG_RBP]);
    guard->esp = static_cast<StackAddress>(context->uc_mcontext.gregs[REG_RSP]);
    guard->frameCount = boost::stacktrace::safe_dump_to(0, guard->frames.data(), sizeof(guard->frames));
    siglongjmp(guard->resume, 1);
}

void InstallHandlers() {
    static std::once_flag once;
    std::call_once(once, [] {
        struct sigaction action {};
        action.sa_sigaction = HandleSignal;
        action.sa_flags = SA_SIGINFO | SA_ONSTACK | SA_NODEFER;
        sigemptyset(&action.sa_mask);
        for (const int signal : kCaughtSignals) sigaction(signal, &action, &previousActions[signal]);
    });
}

// After a fault the guarded code may have left one of the caught signals blocked (a body
// that blocked them and faulted before unblocking): the next fault must reach a guard
// again, so they are unblocked. What else the body set, like what a C++ exception leaves,
// stays as the body left it.
void UnblockCaughtSignals() {
    sigset_t caught;
    sigemptyset(&caught);
    for (const int signal : kCaughtSignals) sigaddset(&caught, signal);
    pthread_sigmask(SIG_UNBLOCK, &caught, nullptr);
}

const char* SignalName(int signal) {
    switch (signal) {
        case SIGSEGV: return "SIGSEGV";
        case SIGFPE: return "SIGFPE";
        case SIGBUS: return "SIGBUS";
        case SIGABRT: return "SIGABRT";
        default: return "signal";
    }
}

std::uint32_t CodeOfSignal(int signal, int signalCode) {
    switch (signal) {
        case SIGSEGV: return kExceptionAccessViolation;
        case SIGBUS: return kExceptionInPageError;
        case SIGFPE: return signalCode == FPE_INTDIV ? kExceptionIntDivideByZero : kExceptionFloatInvalid;
        default: return kExceptionFatalExit;
    }
}

// The handler's own frames come first in what it took; the faulting frame starts where
// the interrupted program counter appears.
void FillSignalCaught(const GuardFrame& guard, ExceptionRecord& record, ExceptionContext& context) {
    record = {CodeOfSignal(guard.signal, guard.signalCode), guard.signal, guard.faultAddress, SignalName(guard.signal)};
    context = {guard.eip, guard.ebp, guard.esp, {}};
    std::size_t first = 0;
    while (first < guard.frameCount && reinterpret_cast<StackAddress>(guard.frames[first]) != guard.eip) ++first;
    if (first == guard.frameCount) {
        // The unwinder could not pass the signal frame: keep at least the faulting frame.
        context.frames.push_back(guard.eip);
        return;
    }
    // The walk ends with a null frame where the stack does: it is no frame.
    for (std::size_t i = first; i < guard.frameCount && guard.frames[i]; ++i)
        context.frames.push_back(reinterpret_cast<StackAddress>(guard.frames[i]));
}

// A C++ exception has left its frames by the time it is caught: the stack recorded is the
// guard's, from where it caught the exception.
void FillExceptionCaught(std::string description, ExceptionRecord& record, ExceptionContext& context) {
    record = {kExceptionCpp, 0, nullptr, std::move(description)};
    const boost::stacktrace::stacktrace here(1, kMaxFrames);
    context = {};
    for (const boost::stacktrace::frame& frame : here)
        if (frame.address()) context.frames.push_back(reinterpret_cast<StackAddress>(frame.address()));
    if (!context.frames.empty()) context.eip = context.frames.front();
}

// Pops the guard however the call ends.
class GuardScope {
public:
    explicit GuardScope(GuardFrame& frame) : frame_(frame) {
        frame_.outer = innermostGuard;
        innermostGuard = &frame_;
    }
    ~GuardScope() { innermostGuard = frame_.outer; }
    GuardScope(const GuardScope&) = delete;
    GuardScope& operator=(const GuardScope&) = delete;

private:
    GuardFrame& frame_;
};

bool RunInside(const std::function<void()>& body, ExceptionRecord& record, ExceptionContext& context) {
    try {
        body();
        return true;
    } catch (const std::exception& error) {
        FillExceptionCaught(std::string(typeid(error).name()) + ": " + error.what(), record, context);
    } catch (...) {
        FillExceptionCaught("unknown exception", record, context);
    }
    return false;
}

}  // namespace

bool GuardedCall(const std::function<void()>& body, ExceptionRecord& record, ExceptionContext& context) {
    thread_local AlternateStack alternateStack;
    InstallHandlers();
    GuardFrame frame;
    GuardScope scope(frame);
    // The signal mask is not kept with the resume point (keeping it costs a system call
    // per guarded call, and a run guards every object): the handlers run under the mask
    // of the code that faulted, nothing added, so the jump back leaves that mask as it was.
    if (sigsetjmp(frame.resume, 0) != 0) {
        // Back from the signal handler: the guarded frames are gone.
        UnblockCaughtSignals();
        FillSignalCaught(frame, record, context);
        return false;
    }
    return RunInside(body, record, context);
}

}  // namespace pv::heapwatch

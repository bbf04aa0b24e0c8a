/*
 * Runs faulting and throwing calls of the calculation test module inside GuardedCall and checks
 * what it reports. GuardedCall returns true when the body finishes and false when it is cut short,
 * with the cause in the record and the stack in the context. The tests also cover nested guards, a
 * changed signal mask and faults outside a guard.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <csignal>

#include "PVHeapWatch/guard.h"
#include "calc_module_fixture.h"

namespace {

using pv::heapwatch::GuardedCall;
using pv::test::LoadCalcModule;

struct FaultCase {
    int kind;
    std::uint32_t code;
    int signal;
};

TEST(Guard, EachFaultIsCaughtAndTheNextObjectCalculates) {
    // A thrown C++ exception raises no signal, hence the 0 for kind 3.
    const FaultCase cases[] = {{1, kExceptionAccessViolation, SIGSEGV},
                               {2, kExceptionIntDivideByZero, SIGFPE},
                               {3, kExceptionCpp, 0},
                               {4, kExceptionFatalExit, SIGABRT}};
    for (const FaultCase& fault : cases) {
        SCOPED_TRACE(fault.kind);
        ExceptionRecord record;
        ExceptionContext context;
        int result = -1;
        EXPECT_FALSE(GuardedCall([&] { result = LoadCalcModule().calculate(fault.kind); }, record, context));
        EXPECT_EQ(record.code, fault.code);
        EXPECT_EQ(record.signal, fault.signal);
        EXPECT_FALSE(context.frames.empty());

        // The calculation goes on with the next object.
        EXPECT_TRUE(GuardedCall([&] { result = LoadCalcModule().calculate(7); }, record, context));
        // The module returns a kind it does not know unchanged, so 7 shows that the call ran to
        // its end.
        EXPECT_EQ(result, 7);
    }
}

TEST(Guard, NullDereferenceStackStartsAtTheFaultingLine) {
    ExceptionRecord record;
    ExceptionContext context;
    ASSERT_FALSE(GuardedCall([] { LoadCalcModule().calculate(1); }, record, context));
    EXPECT_EQ(record.faultAddress, nullptr);
    ASSERT_FALSE(context.frames.empty());
    EXPECT_EQ(context.frames.front(), context.eip);

    const std::string line = StackWalker::FrameLine(context.frames.front(), false);
    EXPECT_NE(line.find("(pvcalctest.arx):"), std::string::npos) << line;
    // The module stores this line number just before the faulting read, so it must be asked for
    // after the guarded call; before that it is 0.
    EXPECT_NE(line.find("calc_module.cpp (" + std::to_string(LoadCalcModule().nullDereferenceLine()) + "): "),
              std::string::npos)
        << line;
    EXPECT_NE(line.find("ReadThroughNull"), std::string::npos) << line;
}

TEST(Guard, GuardsNestAndTheOuterOneStaysArmed) {
    // Two records, so that the outer fault does not overwrite what the inner guard reported.
    ExceptionRecord inner, outer;
    ExceptionContext context;
    bool innerCaught = false;
    EXPECT_FALSE(GuardedCall(
        [&] {
            innerCaught = !GuardedCall([] { LoadCalcModule().calculate(1); }, inner, context);
            // Runs after the inner guard has ended, so only the outer one can catch this division.
            LoadCalcModule().calculate(2);
        },
        outer, context));
    EXPECT_TRUE(innerCaught);
    EXPECT_EQ(inner.code, kExceptionAccessViolation);
    EXPECT_EQ(outer.code, kExceptionIntDivideByZero);
}

// The guard does not keep the signal mask: a body that blocked one of the caught signals
// and then faulted must not leave it blocked, or the next object's fault ends the program.
TEST(Guard, AFaultAfterABodyBlockedTheCaughtSignalsIsStillCaught) {
    ExceptionRecord record;
    ExceptionContext context;
    EXPECT_FALSE(GuardedCall(
        [] {
            sigset_t blocked;
            sigemptyset(&blocked);
            // The blocked signal differs from the one raised below: the body faults with SIGSEGV,
            // and only the later division raises SIGFPE and shows whether the block was lifted.
            sigaddset(&blocked, SIGFPE);
            pthread_sigmask(SIG_BLOCK, &blocked, nullptr);
            LoadCalcModule().calculate(1);
        },
        record, context));
    EXPECT_EQ(record.code, kExceptionAccessViolation);

    EXPECT_FALSE(GuardedCall([] { LoadCalcModule().calculate(2); }, record, context));
    EXPECT_EQ(record.code, kExceptionIntDivideByZero);
}

TEST(GuardDeathTest, AFaultOutsideEveryGuardStillEndsTheProgram) {
    // In this style the child process runs the test again from its start, so it makes the empty
    // guarded call below too.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    ExceptionRecord record;
    ExceptionContext context;
    GuardedCall([] {}, record, context);  // the handlers are in place from here on
    // Killed by the signal, or ended by the handling that was there before (a sanitizer's).
    const auto died = [](int status) { return WIFSIGNALED(status) || (WIFEXITED(status) && WEXITSTATUS(status) != 0); };
    // No guard is active here, so the installed handlers must let the fault end the process rather
    // than return to a guard that has finished.
    EXPECT_EXIT(LoadCalcModule().calculate(1), died, "");
    EXPECT_EXIT(LoadCalcModule().calculate(2), died, "");
}

}  // namespace

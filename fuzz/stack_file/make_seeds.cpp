// Seeds for the stack file harness, written by the exception record: a stack file with
// two faults (frames inside this program and outside every module) and the log lines
// between them, the same file after the error report appended its symbolised block, and
// a file with a stack without frames.
#include <filesystem>
#include <string>

#include "PVHeapWatch/exception_info.h"
#include "ShareFacts/ComData.h"
#include "fuzz_support.h"

namespace {

void Fault(CExceptionInfo& info, std::vector<StackAddress> frames, const char* object) {
    ExceptionRecord record;
    record.code = kExceptionAccessViolation;
    record.signal = 11;
    record.description = "SIGSEGV";
    ExceptionContext context;
    context.eip = frames.empty() ? 0 : frames.front();
    context.frames = std::move(frames);
    info.SetExceptionInfo(record, context, record.code);
    info.LogExceptionInfo(std::string(object) + "计算时异常，堆栈如上：exceptcode 3221225477, stack" +
                          std::to_string(info.GetCallStackNum() - 1) + "\n");
}

}  // namespace

int main(int argc, char** argv) {
    const std::string folder = pv::fuzz::SeedFolder(argc, argv);
    CComData::SetComParPrjDir(pv::fuzz::ScratchFolder().c_str());
    const std::string stackFile = pv::heapwatch::StackFileName();
    const auto here = reinterpret_cast<StackAddress>(&Fault);
    const auto main = reinterpret_cast<StackAddress>(&pv::fuzz::SeedFolder);

    {
        CExceptionInfo info;
        info.LogExceptionInfo("开始计算： 20261212200000\n");
        Fault(info, {here + 16, main + 40, 0x10, 0xFFFFFFFFFFFFFFF0u}, "GL-1");
        Fault(info, {main + 8}, "GL-2");
    }
    std::filesystem::copy_file(stackFile, folder + "/two-faults.yxl",
                               std::filesystem::copy_options::overwrite_existing);
    CExceptionInfo report;
    report.OutErrorReportFile(stackFile);
    std::filesystem::copy_file(stackFile, folder + "/reported.yxl", std::filesystem::copy_options::overwrite_existing);

    pv::fuzz::Remove(stackFile);
    {
        CExceptionInfo info;
        Fault(info, {}, "ZC-1");
    }
    std::filesystem::copy_file(stackFile, folder + "/no-frames.yxl", std::filesystem::copy_options::overwrite_existing);
    return 0;
}

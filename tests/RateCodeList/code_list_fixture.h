#pragma once
// Every test starts from an empty code list (the list is one object for the whole
// process) in its own folder, with message boxes recorded instead of shown.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RateCodeList/CodeList.h"
#include "temp_dir.h"
#include "win32/message_box.h"
#include "win32/message_sink.h"

namespace pv::test {

class CodeListTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(COut::ReadFile(dir.Write("empty.alq", "").c_str())); }

    // The file that WriteFile makes of the current list, as hexadecimal pairs.
    std::string WrittenHex() {
        const std::string path = dir.File("written.alq");
        EXPECT_TRUE(COut::WriteFile(path.c_str()));
        return Hex(TempDir::Read(path));
    }

    // Reads the bytes that a hexadecimal text gives.
    bool ReadHex(const std::string& hex) { return COut::ReadFile(dir.Write("read.alq", Bytes(hex)).c_str()); }

    static std::vector<CString> Listing(void (*list)(CStringArray&)) {
        CStringArray texts;
        list(texts);
        return {texts.begin(), texts.end()};
    }

    TempDir dir;
    pv::ui::RecordingMessageSink messages;
    pv::ui::ScopedMessageSink installed{messages};
};

}  // namespace pv::test

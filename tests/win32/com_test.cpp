// The per-thread initialisation count of COM.
#include <gtest/gtest.h>

#include <thread>

#include "win32/com.h"

TEST(Com, InitialisationsNestPerThreadAndBalance) {
    EXPECT_EQ(pv::win32::ComInitCount(), 0);
    EXPECT_EQ(CoInitialize(nullptr), S_OK);
    // S_FALSE still counts as an initialisation and needs its own CoUninitialize.
    EXPECT_EQ(CoInitialize(nullptr), S_FALSE);
    EXPECT_EQ(pv::win32::ComInitCount(), 2);
    // Starts at -1 so that a 0 can only come from the other thread.
    int otherThread = -1;
    std::thread([&otherThread] { otherThread = pv::win32::ComInitCount(); }).join();
    EXPECT_EQ(otherThread, 0);
    CoUninitialize();
    CoUninitialize();
    CoUninitialize();  // one too many does nothing
    EXPECT_EQ(pv::win32::ComInitCount(), 0);
    // S_OK, not S_FALSE, shows the surplus call left no negative count behind.
    EXPECT_EQ(CoInitialize(nullptr), S_OK);
    CoUninitialize();
}

TEST(Com, ErrorsDescribeThemselves) {
    EXPECT_EQ(_com_error(E_FAIL, "disk full").ErrorMessage(), "disk full");
    // Without a text, the message falls back to E_FAIL's code in hexadecimal.
    EXPECT_EQ(_com_error(E_FAIL).ErrorMessage(), "error 0x80004005");
}

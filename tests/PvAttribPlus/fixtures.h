#pragma once
// The data the tests read: a small system attribute tree (fixtures/system) and a
// small project attribute store (fixtures/project), copied once per test process
// into a temporary folder. The system tree is read once per process, so every
// suite that uses it derives from SystemTreeTest.
//
// System tree (index paths): 建筑 1 \ 墙体 Q \ 砼墙 1; 钢结构 2 \ 梁 1 \ 主梁 1, 次梁 2,
// 吊车梁 11; 钢结构 2 \ 柱 2 \ 钢柱 1.
// Store items: 钢结构\梁\主梁\GL-1 (node index 3: section code 12 with fourteen
// parameters, "LE_BuildHeight" 3.5 and "LE_QtBuildHeight" 9), 钢结构\梁\主梁\GL-2
// (index 4: section code -1, "LE_QtBuildHeight" 4.2), 钢结构\梁\次梁\CL-1 (index 1:
// no section, no heights).

#include <gtest/gtest.h>

namespace pv::test {

class SystemTreeTest : public ::testing::Test {
protected:
    static void SetUpTestSuite();
};

class AttribStoreTest : public SystemTreeTest {
protected:
    static void SetUpTestSuite();
    void SetUp() override;
};

}  // namespace pv::test

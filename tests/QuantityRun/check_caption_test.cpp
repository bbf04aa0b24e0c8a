/*
 * Checks how CaptionOf splits a backslash-separated item path into the caption's object text and
 * kind name.
 */
#include <gtest/gtest.h>

#include "visual_check.h"

namespace {

// The last piece names the object, joined to a position by "_" if there is one; the piece before
// it is the kind, empty without one.
TEST(CheckCaption, NamesTheObjectAndItsKind) {
    struct Case {
        const char* attName;
        const char* position;
        const char* info;
        const char* kindName;
    };
    const Case cases[] = {
        {"钢结构\\柱\\GZ1", "A-1", "构件信息:GZ1_A-1", "柱"},
        {"钢结构\\框架节点\\柱脚节点\\ZJ1", "", "构件信息:ZJ1", "柱脚节点"},
        {"柱\\GZ1", "", "构件信息:GZ1", "柱"},
        {"GZ1", "B-2", "构件信息:GZ1_B-2", ""},
        {"\\GZ1", "", "构件信息:\\GZ1", ""},
        {"", "", "构件信息:", ""},
    };
    for (const Case& c : cases) {
        const quantityrun::CheckCaption caption = quantityrun::CaptionOf(c.attName, c.position);
        EXPECT_EQ(caption.info, c.info) << c.attName;
        EXPECT_EQ(caption.kindName, c.kindName) << c.attName;
    }
}

}  // namespace

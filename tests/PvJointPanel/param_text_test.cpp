/*
 * Pins down which typed texts pass for each format: 'd' takes whole numbers without sign or
 * leading zero, 'g' takes decimals that have a digit before the point, and 's' accepts plain
 * letters. The message for a refused text depends on the format alone.
 */
#include <gtest/gtest.h>

#include "PvJointPanel/ParamText.h"

namespace {

TEST(ParamText, TypedValuesAreCheckedByFormat) {
    const struct {
        const char* text;
        char format;
        bool accepted;
    } cases[] = {
        {"0", 'd', true},     {"120", 'd', true},    {"012", 'd', false}, {"", 'd', false},   {"-1", 'd', false},
        {"1.5", 'd', false},  {"12.5", 'g', true},   {"-12", 'g', true},  {"5.", 'g', true},  {"1-2", 'g', false},
        {"1..2", 'g', false}, {"1.2.3", 'g', false}, {"-", 'g', false},   {".5", 'g', false}, {"-.5", 'g', false},
        {"", 'g', false},     {"abc", 's', true},
    };
    for (const auto& c : cases) {
        // New for each case, so a message left by an earlier refusal cannot satisfy this one.
        CString message;
        EXPECT_EQ(CheckParamText(c.text, c.format, message), c.accepted) << c.text << ' ' << c.format;
        if (!c.accepted) {
            EXPECT_EQ(message, c.format == 'd' ? "输入应为大于等于0的整数" : "应选择选项或输入数值");
        }
    }
}

}  // namespace

// Plate sizes read as parameters and written back.

#include <gtest/gtest.h>

#include "MemberModel/CalSecSize.h"
#include "director/plate_params.h"
#include "section_helpers.h"

namespace memberbrowser {
namespace {

// Flattens the output to name, value, name, value. The result of PlateSectionParams is not looked
// at, so callers compare only the pairs it leaves.
std::vector<std::string> Pairs(const CString& kind, const CString& size) {
    CStringArray pairs;
    PlateSectionParams(kind, size, pairs);
    std::vector<std::string> texts;
    for (const CString& text : pairs) texts.push_back(text.str());
    return texts;
}

TEST(PlateParams, NumbersHaveOneDecimalAtMost) {
    // The second decimal is rounded half up, then a trailing zero decimal is dropped: 2.95 becomes
    // 3.0 and is written "3", while 2.94 stays "2.9".
    const std::pair<double, const char*> cases[] = {{2.96, "3"}, {2.94, "2.9"}, {2.95, "3"}, {12, "12"}, {0.05, "0.1"}};
    for (const auto& [value, text] : cases) EXPECT_EQ(SectionNumber(value).str(), text) << value;
}

TEST(PlateParams, SizesReadAsTheirParameters) {
    const CString plate = SectionKindName(29);
    const CString trapezoid = SectionKindName(30);
    using Texts = std::vector<std::string>;
    // For a flat plate the second number is Tw and the first is B. A size that cannot be read
    // gives the kind's defaults instead of an empty list.
    EXPECT_EQ(Pairs(plate, "12*300"), (Texts{"Tw", "300", "B", "12"}));
    EXPECT_EQ(Pairs(plate, "abc"), (Texts{"Tw", "10", "B", "100"}));
    // The values pass through the same rounding: 8.96 comes out as 9.
    EXPECT_EQ(Pairs(trapezoid, "10*(20~8.96)"), (Texts{"Tw", "9", "H1", "10", "H2", "20"}));
    EXPECT_EQ(Pairs(trapezoid, "10*(abc)"), (Texts{"Tw", "100", "H1", "100", "H2", "100"}));
    EXPECT_EQ(Pairs(SectionKindName(0), "I10"), Texts{});
}

// What is read writes the same text back; defaults write a size whose weight is known.
TEST(PlateParams, ParametersWriteTheSizeBack) {
    // The sizes here have no second decimal, since 8.96 would be written back as 9 and the texts
    // would differ.
    for (const auto& [code, size] : {std::pair{29, "12*300"}, std::pair{30, "10*(20~9)"}, std::pair{32, "6*1000"}}) {
        const CString kind = SectionKindName(code);
        CStringArray pairs;
        ASSERT_TRUE(PlateSectionParams(kind, size, pairs));
        EXPECT_EQ(PlateSizeOfParams(kind, pairs).str(), size);
    }
    for (const int code : {29, 30}) {
        const CString kind = SectionKindName(code);
        // With no pairs at all, each parameter takes its default.
        const CString size = PlateSizeOfParams(kind, CStringArray());
        double weight = 0;
        EXPECT_TRUE(CalSecSize::GetSingleWeight(weight, kind, size, 1000, false)) << size.str();
        EXPECT_GT(weight, 0) << size.str();
    }
}

}  // namespace
}  // namespace memberbrowser

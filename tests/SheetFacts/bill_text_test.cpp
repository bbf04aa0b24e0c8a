// A record's text: its own or one it reads, through every way a text is set and copied.
// Run under the address sanitizer these also catch a text freed twice or read after the
// block it was held in went.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "SheetFacts/BillRecords.h"
#include "SheetFacts/BillText.h"

namespace pv::test {
namespace {

// Each case starts from a fresh CBillText and ends in one comparison of content, emptiness and
// length. A case that sets the text twice checks that nothing of the first setting shows in the
// result.
TEST(SheetFactsBillText, EveryWayOfSettingGivesItsText) {
    const CString kept = "H400x200x8x13 a long section size";
    const CString longOwn = "a text longer than any inline buffer";
    struct Case {
        const char* name;
        void (*set)(CBillText& text, const CString& kept, const CString& own);
        // Anything but those two words is compared as it stands, so "7-M20" and "" are the literal
        // results.
        std::string expected;  // "kept" / "own" stand for the texts passed
    };
    const std::vector<Case> cases = {
        {"untouched", [](CBillText&, const CString&, const CString&) {}, ""},
        {"read", [](CBillText& t, const CString& k, const CString&) { t.Read(k); }, "kept"},
        {"own", [](CBillText& t, const CString&, const CString& o) { t = o; }, "own"},
        {"own, then read",
         [](CBillText& t, const CString& k, const CString& o) {
             t = o;
             // Reading has to displace the text t already owns; the next case goes the opposite
             // way, from a text read to one owned.
             t.Read(k);
         },
         "kept"},
        {"read, then own",
         [](CBillText& t, const CString& k, const CString& o) {
             t.Read(k);
             t = o;
         },
         "own"},
        {"own, then another own",
         [](CBillText& t, const CString&, const CString& o) {
             // The four characters give way to a text too long for an inline buffer, so the second
             // assignment cannot count on the room the first one needed.
             t = "Q235";
             t = o;
         },
         "own"},
        {"own, then empty",
         [](CBillText& t, const CString&, const CString& o) {
             t = o;
             t = CString();
         },
         ""},
        {"read, then its own text set from what it reads",
         [](CBillText& t, const CString& k, const CString&) {
             t.Read(k);
             // The source comes from t itself, so the assignment must not let go of the text
             // before it has taken it.
             t = t.Text();
         },
         "kept"},
        {"own, then set from itself",
         [](CBillText& t, const CString&, const CString& o) {
             t = o;
             // Source and target are one object here: clearing the target before copying would
             // leave an empty text instead of the long one.
             const CBillText& same = t;
             t = same;
         },
         "own"},
        {"formatted",
         [](CBillText& t, const CString&, const CString&) {
             // This temporary ends with the statement, so Format must build its result without
             // looking at the text read before.
             t.Read(CString("x"));
             t.Format("%d-%s", 7, "M20");
         },
         "7-M20"},
    };
    for (const Case& c : cases) {
        CBillText text;
        c.set(text, kept, longOwn);
        const std::string expected = c.expected == "kept"  ? kept.str()
                                     : c.expected == "own" ? longOwn.str()
                                                           : c.expected;
        EXPECT_EQ(text.str(), expected) << c.name;
        EXPECT_EQ(text.IsEmpty() != 0, expected.empty()) << c.name;
        // The length counts bytes of the stored text without a terminator: 5 for "7-M20", 0 for
        // the untouched text.
        EXPECT_EQ(text.GetLength(), static_cast<int>(expected.size())) << c.name;
    }
}

TEST(SheetFactsBillText, ARecordCopiedOutOfABillKeepsItsTextsWhenTheBillsTextsGo) {
    // Held by pointer so that the text can be freed midway, while the records made from it live
    // on.
    auto kept = std::make_unique<CString>("焊接H型钢 a part name read by the bill's records");
    CRecord_GJCL inBill;
    inBill.m_strPartName.Read(*kept);
    // One record now has a text it reads and one it owns, so a copy has to deal with both kinds.
    inBill.m_strMaterial = "Q345B";
    CRecord_GJCL copied(inBill);
    CRecord_GJCL assigned;
    // Gives the target a text of its own first, so the assignment has something to replace, unlike
    // the copy construction above.
    assigned.m_strPartName = "before";
    assigned = inBill;
    kept.reset();  // the bill's owner frees its texts
    for (const CRecord_GJCL* record : {&copied, &assigned}) {
        EXPECT_EQ(record->m_strPartName.str(), "焊接H型钢 a part name read by the bill's records");
        EXPECT_EQ(record->m_strMaterial.str(), "Q345B");
        // Never set in the source, so it must arrive empty in both.
        EXPECT_TRUE(record->m_strSize.IsEmpty());
    }
    // The copies hold their own texts, apart from each other.
    copied.m_strMaterial = "Q235";
    EXPECT_EQ(assigned.m_strMaterial.str(), "Q345B");
}

}  // namespace
}  // namespace pv::test

/*
 * Checks how CNodeGlobal turns separated text into lists of strings, integers and doubles. The
 * string forms empty the target array before filling it, while the number forms append to it, so
 * callers must clear number lists themselves. A single separator at the end of the text yields no
 * extra piece, but other empty pieces are kept.
 */
#include "PvJointSchema/NodeGlobal.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Copies into a vector, so that whole lists can be compared at once.
std::vector<std::string> Pieces(const CStringArray& array) {
    std::vector<std::string> pieces;
    for (INT_PTR i = 0; i < array.GetSize(); ++i) pieces.push_back(array[i].str());
    return pieces;
}

TEST(NodeGlobal, SplitKeepsInnerAndLeadingEmptyPiecesButNoTrailingOne) {
    const struct {
        const char* text;
        char separator;
        std::vector<std::string> pieces;
    } cases[] = {
        {"", ',', {}},
        {"a", ',', {"a"}},
        {"a,b,c", ',', {"a", "b", "c"}},
        {"a,,b", ',', {"a", "", "b"}},
        {"a,b,", ',', {"a", "b"}},
        {",a", ',', {"", "a"}},
        {",", ',', {""}},
        {"a,,", ',', {"a", ""}},
        {"P1|P2", '|', {"P1", "P2"}},
        {"钢板,端板", ',', {"钢板", "端板"}},
    };
    for (const auto& c : cases) {
        CStringArray pieces;
        pieces.Add("stale");  // the array is emptied first
        // Just the last separator is swallowed: "a,," gives "a" and one empty piece, and "," alone
        // gives one empty piece.
        CNodeGlobal::GetSplitStringArray(c.text, c.separator, pieces);
        EXPECT_EQ(Pieces(pieces), c.pieces) << '"' << c.text << '"';
    }
}

TEST(NodeGlobal, NumberListsAppendAndReadBadPiecesAsZero) {
    AcArray<int> ints{7};
    // Leading digits count, so "12ab" reads as 12, while "x" and the empty piece read as 0 and
    // still take a place.
    EXPECT_TRUE(CNodeGlobal::SplitStringToIntArray("300,x,,12ab,-3", ints));
    EXPECT_EQ(ints, (AcArray<int>{7, 300, 0, 0, 12, -3}));

    AcArray<double> doubles;
    EXPECT_TRUE(CNodeGlobal::SplitStringToDoubleArray("0,90.5,,abc,1e2", doubles));
    EXPECT_EQ(doubles, (AcArray<double>{0.0, 90.5, 0.0, 0.0, 100.0}));

    CStringArray names;
    names.Add("stale");
    EXPECT_TRUE(CNodeGlobal::SplitStringToStringArray("F1,F2,", names));
    EXPECT_EQ(Pieces(names), (std::vector<std::string>{"F1", "F2"}));
}

}  // namespace

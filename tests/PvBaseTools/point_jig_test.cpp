// The point jig: its results by answer, its keywords, and object snaps off while it
// samples and back afterwards, also after a cancel.
#include <gtest/gtest.h>

#include "PvBaseTools/PointJig.h"
#include "aced/editor_input.h"
#include "aced/system_variables.h"
#include "acrx/result_codes.h"

namespace {

short Osmode() {
    resbuf value;
    acedGetVar("OSMODE", &value);
    return value.resval.rint;
}

void SetOsmode(short mode) {
    resbuf value;
    value.restype = RTSHORT;
    value.resval.rint = mode;
    acedSetVar("OSMODE", &value);
}

TEST(PointJig, ResultsKeywordsAndObjectSnaps) {
    AcEdInputQueue::instance().clear();
    SetOsmode(37);
    struct Case {
        const char* answer;
        int result;
        const char* keyword;
        double x;
    } const cases[] = {
        {"3,4", RTNORM, "", 3},
        {"f", RTKWORD, "F", 3},
        {"", RTNONE, "", 3},
        {"move 5,5", RTCAN, "", 5},  // the script ends during the drag
    };
    {
        CPointJig jig;
        CStringArray keywords;
        for (const char* keyword : {"A", "R", "S", "F"}) keywords.Add(keyword);
        jig.SetKeyWords(keywords);
        for (const Case& c : cases) {
            AcEdInputQueue::instance().push(c.answer);
            AcGePoint3d point;
            EXPECT_EQ(jig.doIt(point), c.result) << c.answer;
            EXPECT_EQ(jig.GetKeyWord(), c.keyword) << c.answer;
            EXPECT_DOUBLE_EQ(point.x, c.x) << c.answer;
            EXPECT_EQ(Osmode(), 0) << c.answer;
        }
        AcEdInputQueue::instance().clearFault();
    }
    EXPECT_EQ(Osmode(), 37);
    SetOsmode(0);
}

}  // namespace

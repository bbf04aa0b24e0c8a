/*
 * Sends a control's events first with no director set, then to a director that records them, and
 * last asks a plain CDirect for its own answers. The recorder reads each event's texts back from
 * the control, so a matching call list shows that they were in place before the director was
 * called.
 */
#include <gtest/gtest.h>

#include "CalcDirector/Direct.h"

namespace {

CStringArray Texts(std::initializer_list<const char*> texts) {
    CStringArray out;
    for (const char* text : texts) out.Add(text);
    return out;
}

class CRecordingDirect : public CDirect {
public:
    std::vector<std::string> calls;
    long CtrlNew(CCtrlBase* control) override {
        calls.push_back("new " + control->GetParam(0).str());
        // Neither the 0 of a control without a director nor the base's -1, so a 7 from New can
        // only come from here.
        return 7;
    }
    BOOL CtrlChange(CCtrlBase* control) override {
        calls.push_back("change " + control->GetParam(2).str() + " was " + control->GetParam(3).str());
        return FALSE;
    }
};

TEST(CalcDirector, EventsCarryTheirParametersToTheDirector) {
    CCtrlBase control;
    // Without a director nothing happens and nothing is claimed.
    EXPECT_EQ(control.New(Texts({"1"})), 0);
    EXPECT_FALSE(control.Del());
    EXPECT_FALSE(control.Change(Texts({"1", "2", "新", "旧"})));
    // The texts are kept even when no director takes the event.
    EXPECT_EQ(control.GetParam(3), "旧");

    CRecordingDirect director;
    control.SetDirect(&director);
    EXPECT_EQ(control.New(Texts({"5"})), 7);
    EXPECT_FALSE(control.Change(Texts({"1", "2", "200", "100"})));
    EXPECT_TRUE(control.Del(Texts({"4"})));  // the base's own answer
    // Del's single text has replaced Change's four, and an index past the end reads as empty.
    EXPECT_EQ(control.GetParamCount(), 1);
    EXPECT_EQ(control.GetParam(1), "");
    // Del leaves no entry, as CtrlDel is not overridden.
    EXPECT_EQ(director.calls, (std::vector<std::string>{"new 5", "change 200 was 100"}));

    // The base director's answers.
    CDirect base;
    EXPECT_EQ(base.CtrlNew(&control), -1);
    EXPECT_TRUE(base.CtrlDel(&control) && base.CtrlChange(&control) && base.CtrlSelChange(&control) &&
                base.CtrlCopy(&control) && base.CtrlMove(&control) && base.CtrlMoveUp(&control) &&
                base.CtrlMoveDown(&control) && base.SaveDoc("x"));
}

}  // namespace

// Expression managers: variables, their out-of-date state, the shared store,
// copies, and the syntax-error message.
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "PvFormula/ExpMng.h"
#include "mfc/object.h"
#include "win32/message_sink.h"

namespace {

CStringArray Texts(std::initializer_list<const char*> texts) {
    CStringArray array;
    for (const char* text : texts) array.Add(text);
    return array;
}

std::vector<std::string> Names(const CStringArray& array) {
    std::vector<std::string> names;
    for (const CString& name : array) names.push_back(name.str());
    return names;
}

// The value of an expression, or nothing when Cal reports a fault.
std::optional<double> Value(CExpMngBase& manager, const char* expression) {
    // Cal strips blanks from the text it is given, so it gets a local CString and the literal
    // stays as it is.
    CString text = expression;
    double value = 0;
    // A nonzero code drops the number even where Cal wrote one: "1/0" gives code 1 and the value
    // -1000, and comes back here as nothing.
    if (manager.Cal(text, value) != 0) return std::nullopt;
    return value;
}

std::vector<std::string> Missing(CExpMngBase& manager, const char* expression) {
    // The array starts with an entry that belongs to no expression. GetExpList has to clear it
    // first, or "stale entry" would turn up in the comparisons.
    CStringArray names = Texts({"stale entry"});
    manager.GetExpList(expression, &names);
    return Names(names);
}

using Strings = std::vector<std::string>;

TEST(ExpMng, TakesPairsOfNameAndValueText) {
    // Read two by two: a is 5, an empty name has 7, b is "12abc", c is "abc", and "odd" is left
    // over without a partner.
    const CStringArray pairs = Texts({"a", "5", "", "7", "b", "12abc", "c", "abc", "odd"});
    CExpMng manager(&pairs);
    EXPECT_EQ(Value(manager, "a"), 5.0);
    EXPECT_EQ(Value(manager, "b"), 12.0);  // the leading number of the text
    EXPECT_EQ(Value(manager, "c"), 0.0);
    EXPECT_EQ(Value(manager, "odd"), std::nullopt);  // a name without a value is ignored
    EXPECT_EQ(Missing(manager, "a+odd"), Strings{"odd"});

    // A null array is accepted and leaves the stored variables as they were.
    manager.AddNew(nullptr);
    EXPECT_EQ(Value(manager, "a"), 5.0);
}

TEST(ExpMng, AddNewStoresANewValueUnlessItEqualsTheStoredOne) {
    CExpMng manager;
    const CStringArray five = Texts({"a", "5"});
    // The gap of 0.00000001 counts as equal, so the stored 5 stays. The exact comparison below
    // would show it if the new value had been taken.
    const CStringArray almostFive = Texts({"a", "5.00000001"});
    // The magnitude is that of the stored 5, so a comparison that ignored the sign would keep the
    // old value.
    const CStringArray minusFive = Texts({"a", "-5"});
    manager.AddNew(&five);
    manager.AddNew(&almostFive);
    EXPECT_EQ(Value(manager, "a"), 5.0);
    // A variable that changes sign takes its new value.
    manager.AddNew(&minusFive);
    EXPECT_EQ(Value(manager, "a"), -5.0);
}

TEST(ExpMng, StaleVariablesMustBeSuppliedAgain) {
    const CStringArray pairs = Texts({"PI", "3.14", "w", "200", "h", "-5"});
    CExpMng manager(&pairs);
    // The entries stay but, apart from PI, can't be used in an expression until AddNew supplies
    // their names again.
    manager.SetAllVariableOutOfTime();

    EXPECT_EQ(Value(manager, "PI*2"), 6.28);  // "PI" never goes stale
    EXPECT_EQ(Value(manager, "w+1"), std::nullopt);
    EXPECT_EQ(manager.CheckExpress("w  +1"), 3);  // just after the name and its blanks
    // A stale name is listed like an unknown one. The second w adds nothing, and PI is absent
    // because it is still usable.
    EXPECT_EQ(Missing(manager, "w+h+w+PI"), (Strings{"w", "h"}));

    // Only w is supplied again. The variable h stays stale, so freshness is kept for each variable
    // and not for the manager as a whole.
    const CStringArray newWidth = Texts({"w", "100"});
    manager.AddNew(&newWidth);
    EXPECT_EQ(Value(manager, "w+1"), 101.0);
    EXPECT_EQ(Missing(manager, "w+h"), Strings{"h"});

    // Removal goes further than marking out of date: PI disappears too and is then reported
    // missing.
    manager.RemoveAllVariables();
    EXPECT_EQ(Value(manager, "PI"), std::nullopt);
    EXPECT_EQ(Missing(manager, "PI"), Strings{"PI"});
}

TEST(ExpMng, ListsMissingNamesOnceFromTheLastUsedBackwards) {
    CExpMng manager;
    EXPECT_EQ(Missing(manager, "a+b+a"), (Strings{"a", "b"}));
    // Read from the end, the names come as a, c, b, a. The last one is already listed, which
    // leaves a, c, b.
    EXPECT_EQ(Missing(manager, "a + b * MAX(c,a)"), (Strings{"a", "c", "b"}));
    EXPECT_EQ(Missing(manager, "1+2"), Strings{});
    EXPECT_EQ(Missing(manager, "a+"), Strings{});  // does not parse
    // Missing names are accepted for the listing only.
    EXPECT_EQ(manager.CheckExpress("a"), 1);
}

TEST(ExpMng, CalRemovesBlanksFromTheCallersText) {
    CExpMng manager;
    CString text = "x + 1";
    // The 42 is a marker: it must still be there after a failed parse, since Cal writes no result
    // then.
    double value = 42;
    // The name x is unknown, so parsing fails with 3, yet the blanks are already gone from the
    // caller's text.
    EXPECT_EQ(manager.Cal(text, value), 3);
    EXPECT_EQ(text, "x+1");
    EXPECT_EQ(value, 42);

    text = "\t1";  // only the blank 0x20 goes
    EXPECT_EQ(manager.Cal(text, value), 3);
    EXPECT_EQ(text, "\t1");
}

TEST(ExpMng, IsValidReportsWhereTheTextStopsParsing) {
    pv::ui::RecordingMessageSink sink;
    // Messages go to the recording sink only while this object lives, so it has to be in place
    // before the first IsValid call.
    pv::ui::ScopedMessageSink installed(sink);
    CExpMng manager;

    // Once the blanks are removed, "1+(2" has four characters and parsing stops at its end, hence
    // position 4 in the message. The empty text stops at 0.
    CString text = "1 + (2";
    EXPECT_FALSE(manager.IsValid(text));
    EXPECT_EQ(text, "1+(2");
    CString empty;
    EXPECT_FALSE(manager.IsValid(empty));
    CString good = "1 + 2";
    EXPECT_TRUE(manager.IsValid(good));
    EXPECT_EQ(good, "1+2");
    CString quiet = "(";
    EXPECT_FALSE(manager.IsValidNoMsg(quiet));

    // Four checks leave two messages: the text that parses adds none, and neither does
    // IsValidNoMsg, although it fails.
    EXPECT_EQ(sink.Texts(), (Strings{"格式错误位置于: 4", "格式错误位置于: 0"}));
}

TEST(ExpMng, CopiesOwnTheirVariables) {
    const CStringArray pairs = Texts({"a", "1", "b", "2"});
    auto original = std::make_unique<CExpMng>(&pairs);
    original->SetAllVariableOutOfTime();
    // The value equals the stored 1, but supplying it must still make a usable again. After this a
    // is fresh and b is stale.
    const CStringArray freshA = Texts({"a", "1"});
    original->AddNew(&freshA);

    CExpMng assigned;
    {
        // The copy is destroyed at the end of this block, before assigned is read, so variables
        // shared between the two would show up as a failure.
        CExpMng copy(*original);
        EXPECT_EQ(Value(copy, "a"), 1.0);
        EXPECT_EQ(Missing(copy, "a+b"), Strings{"b"});  // the out-of-date state is copied too
        const CStringArray changed = Texts({"a", "10", "c", "3"});
        copy.AddNew(&changed);
        assigned = copy;
    }
    // The changes made through the copy, a to 10 and c added, must not reach the manager it was
    // copied from.
    EXPECT_EQ(Value(*original, "a"), 1.0);
    EXPECT_EQ(Value(*original, "c"), std::nullopt);

    original.reset();
    // By now the original and the first copy are both gone. The sum 10 + 3 can only come from
    // variables that assigned holds itself.
    EXPECT_EQ(Value(assigned, "a+c"), 13.0);
    const CExpMng& self = assigned;  // through a reference: compilers warn of a plain self-assignment
    // Assigning to itself must not empty the variables before they are read.
    assigned = self;
    EXPECT_EQ(Value(assigned, "a+c"), 13.0);
}

TEST(ExpMngGlobe, AllInstancesShareTheProcessVariables) {
    // Nothing here removes globe_span, so it stays in the shared store after this test for
    // whatever runs later in the same process.
    const CStringArray pairs = Texts({"globe_span", "6000"});
    {
        CExpMngGlobe first(&pairs);
        CExpMngGlobe second;
        EXPECT_EQ(Value(second, "globe_span/2"), 3000.0);
    }
    // Created after the first two managers are destroyed: the store does not depend on an instance
    // being alive.
    CExpMngGlobe later;
    EXPECT_EQ(Value(later, "globe_span"), 6000.0);
    EXPECT_EQ(Missing(later, "globe_span+globe_rise"), Strings{"globe_rise"});
}

TEST(ExpMng, VariablesAndParsersAreRegisteredClasses) {
    for (const char* name : {"CValue", "CExpression"}) {
        SCOPED_TRACE(name);
        const CRuntimeClass* runtimeClass = CRuntimeClass::FromName(name);
        ASSERT_NE(runtimeClass, nullptr);
        EXPECT_EQ(runtimeClass->m_wSchema, 0u);
        // CreateObject hands over a new object, which the pointer deletes through CObject.
        std::unique_ptr<CObject> made(runtimeClass->CreateObject());
        ASSERT_NE(made, nullptr);
        EXPECT_STREQ(made->GetRuntimeClass()->m_lpszClassName, name);
    }
}

}  // namespace

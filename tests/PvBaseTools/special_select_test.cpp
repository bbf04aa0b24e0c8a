// The member filter of the interactive selection, on section bars of the project's
// attribute names: one window (or picks and keywords) a case, each case in a fresh
// selection over the same drawing.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "PvBaseTools/SpecialSelect.h"
#include "PvEntities/NodeParts.h"
#include "PvEntities/ObjectPos.h"
#include "PvEntities/ProfiledBar.h"
#include "PvProfiles/SteelSecMgr.h"
#include "acdbgeom/line.h"
#include "aced/editor_input.h"
#include "acrx/dynamic_linker.h"
#include "acrx/result_codes.h"
#include "tools_fixture.h"

namespace {

// Builds one drawing of six entities side by side and keeps a label for each object id, so that a
// case can state its expected selection as a short text such as "GZ1 PL".
class SpecialSelectFilter : public ToolsTest {
protected:
    void SetUp() override {
        // The entity module is needed before the first bar or plate is made. It stays loaded
        // between tests, so it is loaded just when it is absent.
        if (!acrxDynamicLinker->isModuleLoaded(PV_ENTITIES_MODULE)) {
            ASSERT_TRUE(acrxDynamicLinker->loadModule(PV_ENTITIES_MODULE, true));
        }
        ToolsTest::SetUp();
        // The sections have to be loaded before the bars are made, because each bar takes its
        // section from its attribute name.
        PvSteelSecMgr::Load();
        // Horizontal bars 3000 long at x = 0, 1000, ...; a plate and a line beyond.
        Bar("GZ1", "钢结构\\柱\\钢柱\\GZ-1", Object::kSteelColumn, 0);
        // Has the same attribute name as GZ1; the label alone tells the two apart in the results.
        Bar("GZ1'", "钢结构\\柱\\钢柱\\GZ-1", Object::kSteelColumn, 1000);
        Bar("KFZ", "钢结构\\柱\\抗风柱\\KFZ-1", Object::kSteelColumn, 2000);
        Bar("GL", "钢结构\\梁\\主梁\\GL-1", Object::kSteelMainBeam, 3000);
        auto* plate = new PvSteelPlate();
        // The qualified call runs the version of PvSteelData itself, without virtual dispatch.
        plate->PvSteelData::SetAttName("钢结构\\柱\\钢柱\\GZ-1");
        plate->SetKind(Object::kSteelColumn);
        plate->SetSizes(300, 200, 12);
        const AcGePoint3d centre(4000, 1500, 0);
        plate->SetPlane({AcGePlane(centre, AcGeVector3d::kXAxis), AcGePlane(centre, AcGeVector3d::kYAxis),
                         AcGePlane(centre, AcGeVector3d::kZAxis)});
        // The plate has the kind and name of the GZ1 bars but another class, which separates the
        // class filters from the name filters.
        names_[append(plate)] = "PL";
        names_[append(new AcDbLine(AcGePoint3d(5000, 0, 0), AcGePoint3d(5000, 3000, 0)))] = "line";
    }
    void TearDown() override {
        PvSteelSecMgr::Clear(nullptr);
        ToolsTest::TearDown();
    }

    void Bar(const char* label, const char* name, Object::Kind kind, double x) {
        auto* bar = new PvProfiledBar();
        ASSERT_NE(bar->SetAttName(name), 0) << name;  // its section is the attribute's
        bar->SetKind(kind);
        auto* pos = new ObjXBLIPos();
        const AcDbLine path(AcGePoint3d(x, 0, 0), AcGePoint3d(x, 3000, 0));
        pos->SetCurve(&path);
        bar->SetObjectPos(pos);
        // append closes the entity, so from here on it is known just by its id, the key of this
        // map.
        names_[append(bar)] = label;
    }

    // The labels of the members chosen, in selection order.
    std::string Labels(const AcDbObjectIdArray& ids) {
        std::string text;
        // Labels are joined by single blanks. An id without a label would add an empty text, which
        // makes the comparison fail rather than pass unnoticed.
        for (int i = 0; i < ids.length(); ++i) text += (text.empty() ? "" : " ") + names_[ids[i]];
        return text;
    }

    std::map<AcDbObjectId, std::string> names_;
};

// The corners enclose all six entities, which lie between x = 0 and 5000 and y = 0 and 3000, so
// the filter alone decides what is chosen.
constexpr const char* kWindow[] = {"-500,-500", "5500,3500"};

// An empty answer ends the selection. The maximum case has none, because its second member must
// end it. Points such as 2000,1500 pick the middle of a bar, here KFZ. KFZ has the same Object
// kind as GZ1 but another detail in its name, and the default filter leaves it out.
TEST_F(SpecialSelectFilter, KindSystemNameClassMaximumAndRemoval) {
    struct Case {
        const char* what;
        int kind;
        long style;
        int maximum;
        const char* unClasses;
        std::vector<const char*> answers;
        const char* chosen;
    } const cases[] = {
        {"the first member's kind and system", -1, 0, 0, "", {kWindow[0], kWindow[1], ""}, "GZ1 GZ1' PL"},
        {"a kind asked for", 301, 0, 0, "", {kWindow[0], kWindow[1], ""}, "GL"},
        {"same name after S", -1, 0, 0, "", {"S", "2000,1500", kWindow[0], kWindow[1], ""}, "KFZ"},
        {"same class (0x100)", -1, 0x100, 0, "", {kWindow[0], kWindow[1], ""}, "GZ1 GZ1'"},
        {"same name (0x200)", -1, 0x200, 0, "", {"3000,1500", kWindow[0], kWindow[1], ""}, "GL"},
        {"a class refused", -1, 0, 0, "PVSTEELPLATE", {kWindow[0], kWindow[1], ""}, "GZ1 GZ1'"},
        {"no member filter (0x40)", -1, 0x40, 0, "", {kWindow[0], kWindow[1], ""}, "GZ1 GZ1' KFZ GL PL line"},
        {"a maximum ends the selection", -1, 0, 2, "", {kWindow[0], kWindow[1]}, "GZ1 GZ1'"},
        {"removed by R", -1, 0, 0, "", {kWindow[0], kWindow[1], "R", "1000,1500", ""}, "GZ1 PL"},
        {"nothing after a cancel", -1, 0, 0, "", {kWindow[0], kWindow[1], "^C"}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Drops answers and any fault left by the case before, so that a failure does not spread
        // to the next case.
        AcEdInputQueue::instance().clear();
        for (const char* answer : c.answers) AcEdInputQueue::instance().push(answer);
        SpecialSelect select(c.kind, nullptr, 0.0, c.maximum);
        select.SetSelStyle(c.style);
        if (*c.unClasses != '\0') select.SetUnObjKind(c.unClasses);
        const int result = select.doIt();
        EXPECT_EQ(Labels(select.GetObjIdArray()), c.chosen);
        // The result follows the selection: RTNORM with at least one member, 0 when it ends empty,
        // as after the cancel.
        EXPECT_EQ(result, *c.chosen != '\0' ? RTNORM : 0);
        // Every answer must have been used; one left over would mean that the selection ended too
        // early.
        EXPECT_FALSE(AcEdInputQueue::instance().hasPending());
    }
    // The last case ends in a cancel, whose fault would otherwise reach the next test.
    AcEdInputQueue::instance().clearFault();
}

}  // namespace

#pragma once
// A new project (floors "0" and "1") whose component tree starts empty, and
// builders for the row texts the calculation hands over.

#include <string>

#include "MemberModel/FaceUser.h"
#include "MemberModel/ResultQuery.h"
#include "project_fixture.h"

namespace pv::test {

class ModelTest : public ProjectTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // The project folder's "result.gr".
    std::string ResultFile() const;
    // The bytes the model writes now.
    static std::string TreeBytes();

    CString projectDir_;
};

// The node with that id, reached through the read-only interfaces from the building.
MEMBERMODEL::IObBase* FindNode(long id);

// One steel row as the calculation hands it over (15 texts).
void AddSteelTexts(CStringArray& texts, int secType, const char* size, double length, double weight, int count,
                   const char* name = "");
// One bolt row (11 texts) with its "MATNAME" and "BAK" pairs.
void AddBoltTexts(CStringArray& texts, double diameter, int number, const char* matName);
// One calculation item (11 texts).
void AddCalcTexts(CStringArray& texts, const char* item, double quantity, const char* remark);

// A hand-entered component on floor "1" made from wizard texts.
int CreateWizard(const char* name, CStringArray* steel, CStringArray* bolts = nullptr, CStringArray* calc = nullptr);

// A member "钢结构\梁\主梁\<name>" on floor "1" with the given rows.
int CreateBeam(const char* handle, CStringArray* steel, CStringArray* bolts = nullptr, CStringArray* calc = nullptr,
               const char* mainHandle = "", const char* name = "GL-1");

}  // namespace pv::test

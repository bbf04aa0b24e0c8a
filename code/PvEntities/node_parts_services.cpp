// The node parts' single-value setters, their listing and drawing, and the bolt
// group's bolt length.
#include <cstdlib>

#include "PvEntities/NodeParts.h"
#include "UsageTally/UsageTally.h"
#include "acrx/acut.h"

// ---- Listing and drawing

void PvSteelPlate::list() const {
    PvSteelData::list();
    acutPrintf("\n长：%.2f", GetLen());
    acutPrintf("\n宽：%.2f", GetWidth());
    acutPrintf("\n厚：%.2f", GetThick());
}

Adesk::Boolean PvSteelPlate::worldDraw(AcGiWorldDraw* draw) {
    // The tally object lives until the method returns, so the base class's drawing falls within
    // its scope.
    UsageTally scope("3.3\t显示实体\tPvSteelPlate::worldDraw");
    return PvSteelData::worldDraw(draw);
}

void PvBolt::list() const {
    PvSteelData::list();
    acutPrintf("\n螺栓直径：%.2f", GetDiam());
    acutPrintf("\n螺栓长度：%.2f", GetLen());
}

Adesk::Boolean PvBolt::worldDraw(AcGiWorldDraw* draw) {
    UsageTally scope("3.5\t显示实体\tPvBolt::worldDraw");
    PvSteelData::worldDraw(draw);
    // Returns true whatever the base class answered, which tells the graphics system that no
    // separate drawing per viewport is needed.
    return true;
}

void PvBoltGroup::list() const {
    PvSteelData::list();
    acutPrintf("\n螺栓个数：%d", GetBoltNum());
    acutPrintf("\n螺栓直径：%.2f", GetDiam());
}

Adesk::Boolean PvBoltGroup::worldDraw(AcGiWorldDraw* draw) {
    UsageTally scope("3.5\t显示实体\tPvBoltGroup::worldDraw");
    return PvSteelData::worldDraw(draw);
}

// ---- Bolt values that do not shape the solid

void PvBolt::SetMaterial(SteelSystem::Material material) {
    // SetMaterials replaces all four values, so the three that should stay are passed back as they
    // are.
    SetMaterials(material, fields_.washerMaterial, fields_.grade, fields_.materialName);
}

void PvBolt::SetDMaterial(SteelSystem::Material material) {
    SetMaterials(fields_.material, material, fields_.grade, fields_.materialName);
}

void PvBolt::SetBoltGrade(SteelSystem::BoltGrade grade) {
    SetMaterials(fields_.material, fields_.washerMaterial, grade, fields_.materialName);
}

void PvBolt::SetMatName(const CString& name) {
    SetMaterials(fields_.material, fields_.washerMaterial, fields_.grade, name);
}

// ---- Bolt group values

Acad::ErrorStatus PvBoltGroup::SetDiam(double diameter) {
    // Goes through SetBolt because the diameter shapes the solid: it needs the size test and the
    // change mark.
    return SetBolt(diameter, fields_.grade, fields_.type, fields_.material, fields_.materialName, fields_.lengthText);
}

void PvBoltGroup::SetMaterial(SteelSystem::Material material) {
    // Written directly, without marking the solid as changed; the four setters below do the same.
    assertWriteEnabled();
    fields_.material = material;
}

void PvBoltGroup::SetBoltGrade(SteelSystem::BoltGrade grade) {
    assertWriteEnabled();
    fields_.grade = grade;
}

void PvBoltGroup::SetBoltType(SteelSystem::BoltType type) {
    assertWriteEnabled();
    fields_.type = type;
}

void PvBoltGroup::SetStrLen(const CString& lengthText) {
    assertWriteEnabled();
    fields_.lengthText = lengthText;
}

void PvBoltGroup::SetMatName(const CString& name) {
    assertWriteEnabled();
    fields_.materialName = name;
}

const PvBoltGroup::BoltDef* PvBoltGroup::FindBoltDef(int index) const {
    // The pointer leads into the list itself, so it holds only until the list changes; adding a
    // bolt may move the elements.
    return index >= 0 && index < fields_.defs.length() ? &fields_.defs[index] : nullptr;
}

double PvBoltGroup::GetBoltLen() const {
    // The text means "calculate automatically": the length is then the distance between the first
    // bolt's ends, so (0, 0, 0) to (0, 0, 60) gives 60. A group without bolts gives 0.
    if (fields_.lengthText == "自动计算") {
        const BoltDef* first = FindBoltDef(0);
        return first != nullptr ? first->start.distanceTo(first->end) : 0.0;
    }
    // atof takes the leading number and ignores what follows: "60mm" gives 60, and text that does
    // not start with a number gives 0.
    return std::atof(fields_.lengthText.GetString());
}

#pragma once
// Components as the bills read them, written out by hand.

#include <map>
#include <vector>

#include "bill_source.h"

namespace memberbrowser::bills::testing {

struct FakeComponent {
    bool graphic = false;
    std::vector<CString> positions;
    std::vector<CString> handles;  // one a position (graphic)
    std::vector<CString> allHandles;  // with the accessories' (graphic)
    std::vector<CString> groups;  // count text, attribute path ...
    std::vector<CString> steel;  // 15 texts a row (graphic) or 13 (hand-entered)
    std::vector<CString> bolts;  // 9 texts a row, as a hand-entered component's grid holds them
    double singleWeight = 0;
    double singleArea = 0;
    CString weightFormula;
    CString areaFormula;
};

class FakeBillSource final : public IBillSource {
public:
    std::map<long, FakeComponent> components;
    std::map<CString, CString> materials;  // the project's "czsz.ini" materials
    std::map<long, int> pieceCounts;  // of components and folders; 1 when not given
    CString boltKind = "扭剪型高强度螺栓";
    CString boltGrade = "10.9级";

    bool IsGraphic(long id) const override { return Find(id).graphic; }
    bool HasAccessories(long id) const override { return Find(id).allHandles.size() > Find(id).handles.size(); }
    void InstancePositions(long id, CStringArray& out) const override { Put(Find(id).positions, out); }
    void OwnPositions(long id, CStringArray& out) const override { Put(Find(id).positions, out); }
    void InstanceHandles(long id, CStringArray& out) const override { Put(Find(id).handles, out); }
    void AllHandles(long id, CStringArray& out) const override { Put(Find(id).allHandles, out); }
    void AttributeGroups(long id, CStringArray& out) const override { Put(Find(id).groups, out); }
    void GraphicSteelRows(long id, CStringArray& out) const override { Put(Find(id).steel, out); }
    // The bolts as the model hands out a graphic component's: from the material code on,
    // then the row's extras.
    void GraphicBoltRows(long id, CStringArray& out) const override {
        out.RemoveAll();
        const std::vector<CString>& bolts = Find(id).bolts;
        for (size_t row = 0; row + 9 <= bolts.size(); row += 9) {
            for (size_t text = 1; text <= 7; ++text) out.Add(bolts[row + text]);
            for (const char* extra : {"MATNAME", "", "BAK", ""}) out.Add(extra);
        }
    }
    void GridRows(long id, PVComType kind, CStringArray& out) const override {
        Put(kind == PV_STEEL ? Find(id).steel : Find(id).bolts, out);
    }
    double SingleWeight(long id) const override { return Find(id).singleWeight; }
    double SingleArea(long id) const override { return Find(id).singleArea; }
    CString WeightFormula(long id, bool) const override { return Find(id).weightFormula; }
    CString AreaFormula(long id, bool) const override { return Find(id).areaFormula; }
    int PieceCount(long id) const override {
        const auto found = pieceCounts.find(id);
        return found == pieceCounts.end() ? 1 : found->second;
    }
    CString ProjectMaterial(const CString& kindName) const override {
        const auto found = materials.find(kindName);
        return found == materials.end() ? CString("Q235") : found->second;
    }
    void ProjectBoltDefaults(CString& kind, CString& grade) const override {
        kind = boltKind;
        grade = boltGrade;
    }

private:
    const FakeComponent& Find(long id) const {
        static const FakeComponent none;
        const auto found = components.find(id);
        return found == components.end() ? none : found->second;
    }
    static void Put(const std::vector<CString>& texts, CStringArray& out) {
        out.RemoveAll();
        for (const CString& text : texts) out.Add(text);
    }
};

// A hand-entered steel row: section kind code, size, material code, length, weight, area.
inline std::vector<CString> GridSteelRow(const char* kind, const char* size, const char* material, const char* length,
                                         const char* weight, const char* area) {
    return {"", kind, size, material, "", length, "", "", weight, "", area, "", ""};
}

// A graphic component's steel row: kind, size, material, length, weight, area, part name,
// main-part switch ("0": main part).
inline std::vector<CString> GraphicSteelRow(const char* kind, const char* size, const char* material,
                                            const char* length, const char* weight, const char* area, const char* part,
                                            const char* mainSwitch) {
    return {kind, size, material, "", length, "", "", "", weight, area, "", "", part, "", mainSwitch};
}

// A bolt row: material, kind, grade codes, diameter, length, count.
inline std::vector<CString> BoltRow(const char* material, const char* kind, const char* grade, const char* diameter,
                                    const char* length, const char* count) {
    return {"", material, kind, grade, diameter, length, count, "", ""};
}

inline void Append(std::vector<CString>& to, const std::vector<CString>& texts) {
    to.insert(to.end(), texts.begin(), texts.end());
}

}  // namespace memberbrowser::bills::testing

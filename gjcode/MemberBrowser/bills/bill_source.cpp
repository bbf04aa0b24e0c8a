#include "bill_source.h"

#include "PvProjectStore/FloorData.h"
#include "mfc/number_text.h"

namespace memberbrowser::bills {
namespace {

class LoadedModelSource final : public IBillSource {
public:
    bool IsGraphic(long id) const override { return CFaceUser::IsTypeObject(id, PV_PICCOM); }
    bool HasAccessories(long id) const override { return CFaceUser::IsHasTypeObject(id, PV_ACCPICCOM); }
    void InstancePositions(long id, CStringArray& out) const override { CFaceUser::GetPicPosition1(id, out); }
    void OwnPositions(long id, CStringArray& out) const override { CFaceUser::GetPicPosition(id, out); }
    void InstanceHandles(long id, CStringArray& out) const override { CFaceUser::GetPicHandle1(id, out); }
    void AllHandles(long id, CStringArray& out) const override { CFaceUser::GetPicHandle(id, out); }
    void AttributeGroups(long id, CStringArray& out) const override { CFaceUser::GetPicAttName(id, &out); }
    void GraphicSteelRows(long id, CStringArray& out) const override {
        CStringArray bolts;
        CStringArray items;
        CFaceUser::GetPicComponent(id, &out, &bolts, &items);
    }
    void GraphicBoltRows(long id, CStringArray& out) const override {
        CStringArray steel;
        CStringArray items;
        CFaceUser::GetPicComponent(id, &steel, &out, &items);
    }
    void GridRows(long id, PVComType kind, CStringArray& out) const override {
        CFaceUser::GetGjStrAry(id, kind, &out);
    }
    double SingleWeight(long id) const override { return CFaceUser::GetSingleWeight1(id); }
    double SingleArea(long id) const override { return CFaceUser::GetSingleArea1(id); }
    // The model writes a hand-entered component's formula over all its pieces; the bill
    // multiplies by the pieces itself, so it takes the one piece's figure.
    CString WeightFormula(long id, bool graphic) const override {
        return graphic ? CFaceUser::GetWeightFormulal(id) : pv::mfc::FixedText(SingleWeight(id), 3);
    }
    CString AreaFormula(long id, bool graphic) const override {
        return graphic ? CFaceUser::GetAreaFormulal(id) : pv::mfc::FixedText(SingleArea(id), 3);
    }
    int PieceCount(long id) const override { return CFaceUser::GetUserObjCount(id); }

    CString ProjectMaterial(const CString& kindName) const override {
        CString material;
        CIFloorData::GetGJCZInfo(kindName, material);
        return material;
    }
    void ProjectBoltDefaults(CString& boltKind, CString& boltGrade) const override {
        CIFloorData::GetGJDJInfo(boltKind, boltGrade);
    }
};

}  // namespace

const IBillSource& LoadedModel() {
    static const LoadedModelSource source;
    return source;
}

}  // namespace memberbrowser::bills

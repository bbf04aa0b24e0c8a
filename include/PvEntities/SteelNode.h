#pragma once
// A connection node: its point and its node-local record with the parts it owns.
// Also the module-wide node status switch and the binding of the re-placement
// functions of the node placer.

#include "PvEntities/SteelData.h"

class CNodeLocalize;
class PvSteelNode;

using RePlaceNodeOnNodeIdFn = bool (*)(AcDbObjectId nodeId, AcDbObjectId memberId);
using RePlaceNodeOnNodeFn = bool (*)(PvSteelNode* node, AcDbObjectId memberId);

class PVENTITIES_EXPORT PvSteelNode : public PvSteelData {
public:
    ACRX_DECLARE_MEMBERS(PvSteelNode);

    // 0 turns automatic re-placement of nodes off; the placer uses 0 and 2.
    enum Status : Adesk::Int32 { kReplaceOff = 0, kReplaceOn = 2 };

    PvSteelNode();
    ~PvSteelNode() override;

    static void SetStatus(Status status);
    static Status GetStatus();
    // The re-placement functions of the node placer module when it is loaded; null
    // otherwise. They are looked up among the loaded modules, never loaded by name.
    static RePlaceNodeOnNodeIdFn GetReplaceNodeOnNodeIdPtr();
    static RePlaceNodeOnNodeFn GetReplaceNodeOnNodePtr();

    AcGePoint3d GetNodePoint() const { return point_; }
    void SetNodePoint(const AcGePoint3d& point);
    // The node owns the record from now on (the previous one is deleted).
    void SetNodeLocalize(CNodeLocalize* record);
    CNodeLocalize* GetNodeLocalize() const { return record_; }

    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    // Drawing exchange files carry no steel data.
    Acad::ErrorStatus dxfOutFields(AcDbDxfFiler*) const override { return Acad::eOk; }
    Acad::ErrorStatus dxfInFields(AcDbDxfFiler*) override { return Acad::eOk; }

protected:
    const char* BodyOwnerName() const override { return "PvSteelNode"; }

private:
    AcGePoint3d point_;
    CNodeLocalize* record_ = nullptr;
};

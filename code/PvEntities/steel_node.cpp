/*
 * Keeps a node's point and the record of its parts, which the node owns and which may be absent.
 * The node's change marks take in the record's, so an edit to a part's record counts as a change
 * of the node. Filing puts the point and the record ahead of the base class's fields, and reading
 * holds both aside until the base has read successfully. Functions for replacing nodes are looked
 * up by name in a separately loaded module.
 */
#include "PvEntities/SteelNode.h"
#include "PvEntities/SolidBody.h"

#include <algorithm>
#include <memory>

#include "PvEntities/NodeLocalize.h"
#include "acrx/dynamic_linker.h"
#include "filing.h"
#include "value_checks.h"

ACRX_DXF_DEFINE_MEMBERS(PvSteelNode, PvSteelData, 25, 76, 0, PVSTEELNODE, PvEntities)

namespace {

constexpr Adesk::UInt16 kNodeVersion = 1;
constexpr const char* kPlacerModule = "PvJointLayout.arx";

// One value shared by all nodes in the process; it is not filed with them.
PvSteelNode::Status gStatus = PvSteelNode::kReplaceOn;

// An export of the node placer when that module is loaded. Looking it up among the
// loaded modules never loads a file found by name, and never adds a reference.
void* placerExport(const char* name) { return acrxDynamicLinker->getSymbolAddress(kPlacerModule, name); }

}  // namespace

PvSteelNode::PvSteelNode() {
    SetKind(Object::kSteelNode);
    SetBody(new PvNodeBody(this));
}

PvSteelNode::~PvSteelNode() { delete record_; }

void PvSteelNode::SetStatus(Status status) { gStatus = status; }
PvSteelNode::Status PvSteelNode::GetStatus() { return gStatus; }

RePlaceNodeOnNodeIdFn PvSteelNode::GetReplaceNodeOnNodeIdPtr() {
    // Looked up afresh on each call and null while the module is not loaded, so callers must test
    // the result every time.
    return reinterpret_cast<RePlaceNodeOnNodeIdFn>(placerExport("RePlaceNodeOnNodeId"));
}

RePlaceNodeOnNodeFn PvSteelNode::GetReplaceNodeOnNodePtr() {
    return reinterpret_cast<RePlaceNodeOnNodeFn>(placerExport("RePlaceNodeOnNode"));
}

Acad::ErrorStatus PvSteelNode::SetNodePoint(const AcGePoint3d& point) {
    // A point with a NaN or infinite coordinate is refused before anything changes.
    if (!acdbIsFinite(point)) return Acad::eInvalidInput;
    assertWriteEnabled();
    point_ = point;
    MarkSolidChanged();
    return Acad::eOk;
}

void PvSteelNode::SetNodeLocalize(CNodeLocalize* record) {
    // Setting the record already held must stop here, or the delete below would free the very
    // record being kept. Any other record passes into the node's ownership, and null just drops
    // the old one.
    if (record == record_) return;
    MarkFiledChange();
    delete record_;
    record_ = record;
}

void PvSteelNode::SetNullNode() {
    assertWriteEnabled();
    MarkSolidChanged();
    SetNodeLocalize(nullptr);
}

Adesk::UInt64 PvSteelNode::filedStateChange() const {
    // Only an exact PvSteelNode is tracked; a derived class could file data that these marks do
    // not cover.
    if (isA() != PvSteelNode::desc()) return kAcDbFiledStateUntracked;
    const Adesk::UInt64 own = SteelFiledChangeMark();
    // The later mark wins: 7 for the node and 9 for its record give 9.
    return record_ != nullptr ? std::max(own, record_->FiledChangeMark()) : own;
}

Adesk::UInt64 PvSteelNode::ShapeChangeMark() const {
    const Adesk::UInt64 own = PvSteelData::ShapeChangeMark();
    return record_ != nullptr ? std::max(own, record_->ShapeChangeMark()) : own;
}

Acad::ErrorStatus PvSteelNode::dwgOutFields(AcDbDwgFiler* filer) const {
    pventities::WriteClassHeader(this, filer, kNodeVersion);
    filer->writePoint3d(point_);
    filer->writeInt8(record_ != nullptr ? 1 : 0);
    if (record_ != nullptr) record_->dwgOutFields(filer);
    return PvSteelData::dwgOutFields(filer);
}

Acad::ErrorStatus PvSteelNode::dwgInFields(AcDbDwgFiler* filer) {
    assertWriteEnabled();
    Adesk::UInt16 version = 0;
    if (pventities::ReadClassHeader(filer, version) != Acad::eOk) return filer->filerStatus();
    AcGePoint3d point;
    Adesk::Int8 hasRecord = 0;
    filer->readPoint3d(&point);
    filer->readInt8(&hasRecord);
    if (acdbCheckedRead(filer, acdbIsFinite(point)) != Acad::eOk) return filer->filerStatus();
    // Held by a smart pointer so that each early return below frees it and leaves the node's
    // present record in place.
    std::unique_ptr<CNodeLocalize> record;
    if (hasRecord != 0) {
        record = std::make_unique<CNodeLocalize>();
        if (record->dwgInFields(filer) != Acad::eOk) return filer->filerStatus();
    }
    // The base class reads the body in place and refuses a record that has one when no body stands
    // ready, so it must exist before that call.
    if (GetBody() == nullptr) SetBody(new PvNodeBody(this));
    const Acad::ErrorStatus es = PvSteelData::dwgInFields(filer);
    if (es != Acad::eOk) return es;
    // Members of this class change only from here on, once nothing more can fail.
    point_ = point;
    SetNodeLocalize(record.release());
    if (record_ != nullptr) record_->SetRealNodeId(objectId());
    return Acad::eOk;
}

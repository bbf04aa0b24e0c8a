#include "PvEntities/ProfiledBar.h"

#include <memory>

#include "PvAttribStore/InterItem.h"
#include "PvEntities/BarBody.h"
#include "PvEntities/ObjectPos.h"
#include "PvEntities/SteelDataMgr.h"
#include "PvProfiles/SteelSec.h"
#include "acdbgeom/curve.h"
#include "acdbgeom/line.h"
#include "acsolid/solid3d.h"
#include "PvProfiles/SteelSecMgr.h"
#include "acrx/acut.h"
#include "mfc/app.h"
#include "filing.h"
#include "reactor_ids.h"

ACRX_DXF_DEFINE_MEMBERS(PvProfiledBar, PvSteelData, 25, 76, 0, PVPROFILEDBAR, PvEntities)

namespace {
constexpr Adesk::UInt16 kBarVersion = 1;

// The section type and size names the attributes of the name give ("" when missing).
void NamedSection(const CString& attName, CString& typeName, CString& sizeName) {
    CInterItem::GetAttVal(attName, "AM_SectType", typeName);
    CInterItem::GetAttVal(attName, "AM_SectSize", sizeName);
}

// True when the section is the one the attributes of the name give.
bool SectionMatchesNames(const PvSteelSec& sec, const CString& attName) {
    CString typeName, sizeName, ownType, ownSize;
    NamedSection(attName, typeName, sizeName);
    sec.GetBelongTypeName(ownType);
    sec.GetSizeName(ownSize);
    return ownType == typeName && PvSteelSec::ShownSizeName(ownSize) == PvSteelSec::ShownSizeName(sizeName);
}
}  // namespace

int PvProfiledBar::SetAttName(const char* name) {
    const CString before = GetAttName();
    PvSteelData::SetAttName(name);
    switch (TakeNamedSection()) {
        case SectionTaken::kTaken: return 1;
        case SectionTaken::kNoSection: AfxMessageBox("截面规格号不存在"); return 0;
        case SectionTaken::kNotSwept: break;
    }
    const CString named = GetAttName();
    const PvSteelSec* section = SectionOfComponent(named);
    const CString size = section != nullptr ? PvSteelSec::ShownSizeName(section->SizeName()) : CString();
    PvSteelData::SetAttName(before);
    AfxMessageBox("构件" + PvSteelRefreshObj::MemberInMessages(*this) + "不能改为" +
                  named.Mid(named.ReverseFind('\\') + 1) + "：其截面" + size +
                  "不能沿构件的弧线生成实体（变截面构件，或弧线半径小于截面）");
    return 0;
}

PvProfiledBar::SectionTaken PvProfiledBar::TakeNamedSection() {
    assertWriteEnabled();
    const PvSteelSec* named = SectionOfComponent(GetAttName());
    if (named == nullptr) return SectionTaken::kNoSection;
    const PvSectionID own = fields_.section;
    PvSectionID section;
    named->GetSectionID(section);
    if (section == own) return SectionTaken::kTaken;
    // A tapered section is known not to sweep without a trial: the bar's body stays.
    if (!SweepsAlongItsPathWith(section, false)) return SectionTaken::kNotSwept;
    SetSectionID(section);
    if (SweepsAlongItsPath()) return SectionTaken::kTaken;
    SetSectionID(own);
    return SectionTaken::kNotSwept;
}

bool PvProfiledBar::Update() {
    assertWriteEnabled();
    TakeNamedSection();
    MarkSolidChanged();
    return PvSteelData::Update();
}

void PvProfiledBar::list() const {
    PvSteelData::list();
    const AcDbHandle handle = objectId().handle();
    acutPrintf("\n句柄：%d%d", static_cast<int>(handle.high()), static_cast<int>(handle.low()));
    acutPrintf("\n关联节点：%d个", GetNodeIdArray().length());
    const std::unique_ptr<AcDbCurve> mid(GetCentreCurve());
    AcGePoint3d start, end;
    if (mid && mid->getStartPoint(start) == Acad::eOk && mid->getEndPoint(end) == Acad::eOk) {
        acutPrintf("\n从(%.1f, %.1f, %.1f) 到 (%.1f, %.1f, %.1f)\n", start.x, start.y, start.z, end.x, end.y, end.z);
    }
}

void PvProfiledBar::SetSectionID(const PvSectionID& id) {
    assertWriteEnabled();
    fields_.section = id;
    FitBodyToSection();
    MarkSolidChanged();
}

int PvProfiledBar::SetSectionIDByName(const CString& typeName, const CString& sizeName) {
    assertWriteEnabled();
    const PvSteelSec* sec = nullptr;
    if (!PvSteelSecMgr::GetSectionIDFromName(typeName, sizeName, sec) || sec == nullptr) return 0;
    SetSectionID(sec->SectionID());
    return 1;
}

const PvSteelSec* PvProfiledBar::SectionOfComponent(const CString& attName) {
    CString typeName, sizeName;
    NamedSection(attName, typeName, sizeName);
    const PvSteelSec* sec = nullptr;
    return PvSteelSecMgr::GetSectionIDFromName(typeName, sizeName, sec) ? sec : nullptr;
}

bool PvProfiledBar::SweepsAlongItsPath() const {
    const auto* pos = dynamic_cast<const ObjProfilePos*>(GetObjectPos());
    if (pos == nullptr || pos->GetCurve() == nullptr || AcDbLine::cast(pos->GetCurve()) != nullptr) return true;
    const PvBarBody* body = BarBody();
    if (body == nullptr || !body->SweptAlongPath()) return false;
    // A curved bar is measured along the curve its section's centroid follows: set past
    // its arc's centre the section has none (the sweep then takes a moved copy of the
    // arc, and the bar would be billed 0).
    std::unique_ptr<AcDbCurve> centroidCurve;
    if (!body->SweptCurveInWorld(centroidCurve)) return false;
    const std::unique_ptr<AcDb3dSolid> solid(GetSolid(nullptr));
    return solid != nullptr && !solid->isNull();
}

bool PvProfiledBar::SweepsAlongItsPathWith(const PvSectionID& section) const {
    return SweepsAlongItsPathWith(section, true);
}

bool PvProfiledBar::SweepsAlongItsPathWith(const PvSectionID& section, bool tried) const {
    const auto* pos = dynamic_cast<const ObjProfilePos*>(GetObjectPos());
    if (pos == nullptr || pos->GetCurve() == nullptr || AcDbLine::cast(pos->GetCurve()) != nullptr) return true;
    if (section == fields_.section) return SweepsAlongItsPath();
    // Only a uniform section is swept along a curve (see FitBodyToSection).
    if (PvSteelSecMgr::GetSecTypeKind(section) != PvSteelSecMgr::kUniform) return false;
    if (!tried) return true;
    // Whether the curve is too tight for the section only a sweep tells: a copy of the
    // bar outside the drawing is given the section and swept.
    const std::unique_ptr<PvProfiledBar> trial(PvProfiledBar::cast(clone()));
    if (!trial) return false;
    trial->SetSectionID(section);
    return trial->SweepsAlongItsPath();
}

int PvProfiledBar::GetSectionID(PvSectionID& out) const {
    if (!fields_.section.IsValidId()) return 0;
    out = fields_.section;
    return 1;
}

const PvSteelSec* PvProfiledBar::GetSteelSec() const {
    const PvSteelSec* sec = nullptr;
    return PvSteelSecMgr::GetSection(fields_.section, sec) ? sec : nullptr;
}

namespace {
// A new body of the class the section kind asks for; null for a kind no body serves.
PvBarBody* NewBarBody(PvSteelSecMgr::SecTypeKind kind, PvProfiledBar* owner) {
    switch (kind) {
        case PvSteelSecMgr::kUniform: return new PvUniformBarBody(owner);
        case PvSteelSecMgr::kTaperMinus:
        case PvSteelSecMgr::kTaperTilde: return new PvTaperedBarBody(owner);
        default: return nullptr;
    }
}

bool BodyFitsKind(const PvBody* body, PvSteelSecMgr::SecTypeKind kind) {
    if (body == nullptr) return false;
    if (kind == PvSteelSecMgr::kUniform) return dynamic_cast<const PvUniformBarBody*>(body) != nullptr;
    return (kind == PvSteelSecMgr::kTaperMinus || kind == PvSteelSecMgr::kTaperTilde) &&
           dynamic_cast<const PvTaperedBarBody*>(body) != nullptr;
}
}  // namespace

void PvProfiledBar::FitBodyToSection() {
    const PvSteelSecMgr::SecTypeKind kind = PvSteelSecMgr::GetSecTypeKind(fields_.section);
    // A section missing from the catalogue keeps the body the bar has.
    if (kind == PvSteelSecMgr::kNoSection || BodyFitsKind(GetBody(), kind)) return;
    if (PvBarBody* body = NewBarBody(kind, this)) SetBody(body);
}

const PvBarBody* PvProfiledBar::BarBody() const { return GetBody() != nullptr ? GetBody()->AsBarBody() : nullptr; }

void PvProfiledBar::SetNodeHandle(const AcDbHandle& handle) {
    assertWriteEnabled();
    fields_.node = handle;
}

void PvProfiledBar::SetLinkBarMaterial(Adesk::Int32 material, const CString& name) {
    assertWriteEnabled();
    fields_.linkMaterial = material;
    fields_.linkMaterialName = name;
}

void PvProfiledBar::SetLinkBar(bool linkBar) {
    assertWriteEnabled();
    fields_.linkBar = linkBar ? 1 : 0;
}

bool PvProfiledBar::IsLastChangeAffectNode() const {
    const PvBody* body = GetBody();
    return body != nullptr && (body->GetLastFlag() & (PvBody::kSolidChanged | PvBody::kInsertChanged)) != 0;
}

void PvProfiledBar::SetNullLastFlag() {
    if (PvBody* body = GetBody()) body->ClearLastFlag();
}

AcDbObjectIdArray PvProfiledBar::GetNodeIdArray() const { return pventities::ReactorIds(this); }

void PvProfiledBar::Fields::Write(AcDbDwgFiler* filer) const {
    section.dwgOutFields(filer);
    filer->writeAcDbHandle(node);
    filer->writeInt32(linkMaterial);
    filer->writeString(linkMaterialName);
    filer->writeInt32(linkBar);
}

Acad::ErrorStatus PvProfiledBar::Fields::Read(AcDbDwgFiler* filer) {
    section.dwgInFields(filer);
    filer->readAcDbHandle(&node);
    filer->readInt32(&linkMaterial);
    pventities::ReadText(filer, linkMaterialName);
    filer->readInt32(&linkBar);
    return filer->filerStatus();
}

Acad::ErrorStatus PvProfiledBar::dwgOutFields(AcDbDwgFiler* filer) const {
    pventities::WriteClassHeader(this, filer, kBarVersion);
    fields_.Write(filer);
    return PvSteelData::dwgOutFields(filer);
}

void PvProfiledBar::SweepOlderCurvedSolidAgain() {
    // An older program stood the section aslant on an arc (and on a polyline beginning
    // with one); a straight bar's solid is the one built now.
    const ObjectPos* pos = GetObjectPos();
    const ObjProfilePos* profile = pos != nullptr ? pos->AsProfilePos() : nullptr;
    const AcDbCurve* path = profile != nullptr ? profile->GetCurve() : nullptr;
    PvSolidBody* body = GetBody() != nullptr ? GetBody()->AsSolidBody() : nullptr;
    if (path != nullptr && AcDbLine::cast(path) == nullptr && body != nullptr && body->ReadFromOlderRecord())
        body->BuildAgainAtFirstNeed();
}

Adesk::UInt64 PvProfiledBar::filedStateChange() const {
    return isA() == PvProfiledBar::desc() ? SteelFiledChangeMark() : kAcDbFiledStateUntracked;
}

Acad::ErrorStatus PvProfiledBar::dwgInFields(AcDbDwgFiler* filer) {
    assertWriteEnabled();
    Adesk::UInt16 version = 0;
    if (pventities::ReadClassHeader(filer, version) != Acad::eOk) return filer->filerStatus();
    Fields read = fields_;
    if (read.Read(filer) != Acad::eOk) return filer->filerStatus();

    // The body the read section asks for takes the place of the bar's own while the
    // base part reads; the bar's own comes back when that read fails.
    const PvSteelSecMgr::SecTypeKind kind = PvSteelSecMgr::GetSecTypeKind(read.section);
    std::unique_ptr<PvBody> previous;
    bool replaced = false;
    if (!BodyFitsKind(GetBody(), kind)) {
        PvBody* fresh = NewBarBody(kind, this);
        if (fresh == nullptr && kind != PvSteelSecMgr::kNoSection) acutPrintf("m_pEntity类型错误\n");
        // A section gone from the catalogue: the record still reads whole, its solid kept.
        if (fresh == nullptr && kind == PvSteelSecMgr::kNoSection && GetBody() == nullptr)
            fresh = new PvUniformBarBody(this);
        if (fresh != nullptr) {
            previous.reset(TakeBody());
            SetBody(fresh);
            replaced = true;
        }
    }
    const Acad::ErrorStatus es = PvSteelData::dwgInFields(filer);
    if (es != Acad::eOk) {
        // The bar's own body comes back, or none when it had none.
        if (replaced) SetBody(previous.release());
        return es;
    }
    fields_ = std::move(read);
    SweepOlderCurvedSolidAgain();
    if (kind == PvSteelSecMgr::kNoSection && fields_.section.IsValidId()) {
        acutPrintf("\n%s: 截面规格号不存在\n", GetAttName().GetString());
    }
    // Undoing an attribute change brings the section back in line with the attributes.
    if (filer->filerType() == AcDb::kUndoFiler && !IsLinkBar()) {
        const PvSteelSec* sec = GetSteelSec();
        if (sec == nullptr || !SectionMatchesNames(*sec, GetAttName())) Update();
    }
    return Acad::eOk;
}

// Filing of the steel base entity. Reading stages everything it reads and takes it
// over only when the whole record has read, so a damaged record leaves the entity as
// it was.

#include <memory>
#include <string>

#include "PvEntities/Body.h"
#include "PvEntities/ObjectPos.h"
#include "PvEntities/SteelData.h"
#include "acdb/memory_filer.h"
#include "acrx/acut.h"
#include "filing.h"
#include "value_checks.h"

namespace {

// Version 3 adds the name position after the style flags; version 1 has no style.
constexpr Adesk::UInt16 kSteelDataVersion = 3;

// The object read is one read only to be dropped (a save's check that each record
// reads back): nothing of it need come back should the record fail, and it shares no
// text with the kept objects.
bool ReadsIntoDroppedCopy(const AcDbDwgFiler* filer) {
    const auto* memory = AcDbMemoryFiler::cast(filer);
    return memory != nullptr && memory->readsIntoDroppedCopy();
}

// A snapshot of a part that reads in place (the polyline, the body), put back when
// the rest of the record fails; none is taken of a copy read only to be dropped.
template <typename Write, typename Read>
class Snapshot {
public:
    Snapshot(bool taken, Write write, Read read) : read_(read) {
        if (!taken) return;
        filer_ = std::make_unique<AcDbMemoryFiler>(AcDb::kCopyFiler);
        write(filer_.get());
    }
    void restore() {
        if (!filer_) return;
        filer_->rewind();
        read_(filer_.get());
    }

private:
    std::unique_ptr<AcDbMemoryFiler> filer_;
    Read read_;
};

}  // namespace

ObjectPos* PvSteelData::GenObjectPos(int kind) {
    switch (kind) {
        case kDJBZPos: return new ObjDJBZPos();
        case kXBLIPos: return new ObjXBLIPos();
        case kXBGJPos: return new ObjXBGJPos();
        case kZDZCPos: return new ObjZDZCPos();
        default: return nullptr;
    }
}

Acad::ErrorStatus PvSteelData::dwgOutFields(AcDbDwgFiler* filer) const {
    assertReadEnabled();
    pventities::WriteClassHeader(this, filer, kSteelDataVersion);
    filer->writeInt32(style_);
    filer->writePoint3d(namePos_);
    const Acad::ErrorStatus es = PvSteelPline::dwgOutFields(filer);
    if (es != Acad::eOk) return es;
    filer->writeString(attName_ != nullptr ? attName_ : "");
    filer->writeString(attIndex_ != nullptr ? attIndex_ : "");
    filer->writeInt8(body_ != nullptr ? 1 : 0);
    if (body_ != nullptr) body_->dwgOutFields(filer);
    filer->writeInt32(kind_);
    filer->writeInt32(pos_ != nullptr ? pos_->GetObjPosKind() : kNoPos);
    if (pos_ != nullptr) pos_->dwgOutFields(filer);
    filer->writeUInt32(flags_);
    filer->writeInt32(lockState_);
    cuts_.dwgOutFields(filer);
    return filer->filerStatus();
}

Acad::ErrorStatus PvSteelData::dwgInFields(AcDbDwgFiler* filer) {
    assertWriteEnabled();
    Adesk::UInt16 version = 0;
    if (pventities::ReadClassHeader(filer, version) != Acad::eOk) return filer->filerStatus();
    Adesk::Int32 style = style_;
    AcGePoint3d namePos = namePos_;
    if (version >= 2) filer->readInt32(&style);
    if (version >= 3) filer->readPoint3d(&namePos);
    if (acdbCheckedRead(filer, acdbIsFinite(namePos)) != Acad::eOk) return filer->filerStatus();
    const bool kept = !ReadsIntoDroppedCopy(filer);

    auto writePline = [this](AcDbDwgFiler* f) { PvSteelPline::dwgOutFields(f); };
    auto readPline = [this](AcDbDwgFiler* f) { PvSteelPline::dwgInFields(f); };
    Snapshot pline(kept, writePline, readPline);
    const Acad::ErrorStatus plineStatus = PvSteelPline::dwgInFields(filer);
    if (plineStatus != Acad::eOk) {
        pline.restore();
        return plineStatus;
    }

    auto writeBody = [this](AcDbDwgFiler* f) {
        if (body_ != nullptr) body_->dwgOutFields(f);
    };
    auto readBody = [this](AcDbDwgFiler* f) {
        if (body_ != nullptr) body_->dwgInFields(f);
    };
    Snapshot body(kept, writeBody, readBody);
    auto fail = [&](Acad::ErrorStatus status) {
        pline.restore();
        body.restore();
        return pventities::Refuse(filer, status);
    };

    std::string name, index;
    filer->readText(&name);
    filer->readText(&index);
    Adesk::Int8 hasBody = 0;
    filer->readInt8(&hasBody);
    if (filer->filerStatus() != Acad::eOk) return fail(filer->filerStatus());
    bool dropBody = false;
    if (hasBody == 1) {
        if (body_ == nullptr) {
            acutPrintf("子类%s未准备m_pEntity对象\n", BodyOwnerName());
            return fail(Acad::eInvalidInput);
        }
        if (body_->dwgInFields(filer) != Acad::eOk) return fail(filer->filerStatus());
    } else {
        dropBody = true;
    }

    Adesk::Int32 kind = 0, posKind = 0;
    filer->readInt32(&kind);
    filer->readInt32(&posKind);
    if (filer->filerStatus() != Acad::eOk) return fail(filer->filerStatus());
    std::unique_ptr<ObjectPos> pos;
    if (posKind != kNoPos) {
        pos.reset(GenObjectPos(posKind));
        if (!pos) return fail(Acad::eDwgObjectImproperlyRead);
        pos->SetSteelData(this);
        if (pos->dwgInFields(filer) != Acad::eOk) return fail(filer->filerStatus());
    }
    Adesk::UInt32 flags = 0;
    Adesk::Int32 lockState = 0;
    filer->readUInt32(&flags);
    filer->readInt32(&lockState);
    CGeCutList cuts;
    if (filer->filerStatus() != Acad::eOk || cuts.dwgInFields(filer) != Acad::eOk) return fail(filer->filerStatus());

    // Everything read: the entity takes it over.
    Destroy();
    style_ = style;
    namePos_ = namePos;
    if (kept) {
        ReplaceText(attName_, name.c_str());
        ReplaceText(attIndex_, index.c_str());
    }
    if (dropBody) SetBody(nullptr);
    kind_ = static_cast<Object::Kind>(kind);
    pos_ = pos.release();
    flags_ = flags;
    lockState_ = lockState;
    cuts_.Swap(cuts);
    return filer->filerStatus();
}

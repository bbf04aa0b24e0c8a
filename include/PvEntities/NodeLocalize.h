#pragma once
// Node-local records: what a connection node decided about each member it joins
// (connect side, direction, cuts) and the parts it owns (plates, link bars, bolt
// groups, bolts) with their cuts. Filed inside the node.
//
// A node is open for read wherever its records are looked up, and the records (their
// parts too) are changed through those lookups: every change of what a record files
// marks it (FiledChangeMark), so that a save writes the node's kept record again only
// while none came since.

#include <algorithm>
#include <memory>

#include "PvEntities/GeCut.h"
#include "PvEntities/NodeParts.h"
#include "PvEntities/ProfiledBar.h"
#include "acdb/dwg_filer.h"
#include "acdb/handle.h"
#include "acdb/object_id.h"

class PvSteelNode;
class CNodeLocalize;

class PVENTITIES_EXPORT CBaseLocalize {
public:
    virtual ~CBaseLocalize() = default;
    virtual Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) = 0;
    virtual Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const = 0;
    // The mark (acdbNextFiledChangeMark) of the latest change of what the record files,
    // its cuts, its part and the records it holds included.
    virtual Adesk::UInt64 FiledChangeMark() const { return filedChange_; }
    // The same, with the shapes of its parts in place of all they file: solids and
    // figures a part builds, keeps or drops leave it (PvSteelData::ShapeChangeMark).
    virtual Adesk::UInt64 ShapeChangeMark() const { return FiledChangeMark(); }

protected:
    CBaseLocalize() = default;
    CBaseLocalize(const CBaseLocalize&) = delete;
    CBaseLocalize& operator=(const CBaseLocalize&) = delete;
    void MarkFiledChange() { filedChange_ = acdbNextFiledChangeMark(); }

private:
    Adesk::UInt64 filedChange_ = acdbNextFiledChangeMark();
};

// The cut list shared by member, plate and link-bar records; each change of the list
// marks it (a cut does not change once made).
class PVENTITIES_EXPORT CCutHolder {
public:
    // False (nothing added) when a plane is not finite.
    bool AddCut(const AcArray<AcGePlane>& planes) {
        MarkCuts();
        return cuts_.Add(planes);
    }
    int GetCutNum() const { return cuts_.Num(); }
    bool GetCut(int index, CGeCut*& cut) const {
        cut = cuts_.At(index);
        return cut != nullptr;
    }
    bool RemoveCut(int index) {
        MarkCuts();
        return cuts_.Remove(index);
    }
    // The mark of the list's latest change; 0 for none.
    Adesk::UInt64 CutsChangeMark() const { return cutsChange_; }

protected:
    const CGeCutList& Cuts() const { return cuts_; }
    void ClearCuts() {
        MarkCuts();
        cuts_.Clear();
    }
    // The list read whole takes the place of the cuts.
    void TakeCuts(CGeCutList& read) {
        MarkCuts();
        cuts_.Swap(read);
    }

private:
    void MarkCuts() { cutsChange_ = acdbNextFiledChangeMark(); }

    CGeCutList cuts_;
    Adesk::UInt64 cutsChange_ = 0;
};

class PVENTITIES_EXPORT CMemberLocalize : public CBaseLocalize, public CCutHolder {
public:
    explicit CMemberLocalize(CNodeLocalize* owner = nullptr) : owner_(owner) {}

    void SetRealMember(const PvProfiledBar* member);
    AcDbObjectId GetRealMemberId() const;
    PvProfiledBar* GetRealMember() const;
    void SetRealConnectSide(Adesk::Int32 side) {
        MarkFiledChange();
        connectSide_ = side;
    }
    Adesk::Int32 GetRealConnectSide() const { return connectSide_; }
    void SetDirectFlag(Adesk::Int32 flag) {
        MarkFiledChange();
        directFlag_ = flag;
    }
    Adesk::Int32 GetDirectFlag() const { return directFlag_; }
    // The kept contact area is not filed: it changes under read opens without a mark.
    void SetHasCaledCommonArea(bool done) { commonAreaDone_ = done; }
    bool HasCaledCommonArea() const { return commonAreaDone_; }
    void SetCommonArea(double area) { commonArea_ = area; }
    double GetCommonArea() const { return commonArea_; }
    // The kept contact area no longer holds: the member or its node changed.
    void ForgetCommonArea() {
        commonAreaDone_ = false;
        commonArea_ = 0;
    }
    CNodeLocalize* GetNodeLocalize() const { return owner_; }

    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    Adesk::UInt64 FiledChangeMark() const override {
        return std::max(CBaseLocalize::FiledChangeMark(), CutsChangeMark());
    }

private:
    AcDbHandle member_;
    CNodeLocalize* owner_;
    Adesk::Int32 connectSide_ = 0;
    Adesk::Int32 directFlag_ = -1;
    bool commonAreaDone_ = false;
    double commonArea_ = 0.0;
};

// The first version of the part records that file their part's entity data.
constexpr Adesk::UInt16 kRecordWithEntityData = 2;

// A record that owns one part entity of class Part.
template <typename Part>
class CPartLocalize : public CBaseLocalize {
public:
    explicit CPartLocalize(CNodeLocalize* owner = nullptr) : owner_(owner) {}
    ~CPartLocalize() override { DestroyPart(); }
    CNodeLocalize* GetNodeLocalize() const { return owner_; }
    // The part is in no database: its own changes are marked on it.
    Adesk::UInt64 FiledChangeMark() const override {
        const Adesk::UInt64 own = CBaseLocalize::FiledChangeMark();
        return part_ != nullptr ? std::max(own, part_->DetachedFiledChangeMark()) : own;
    }
    Adesk::UInt64 ShapeChangeMark() const override {
        const Adesk::UInt64 own = CBaseLocalize::FiledChangeMark();
        return part_ != nullptr ? std::max(own, part_->ShapeChangeMark()) : own;
    }

protected:
    // The record owns the part from now on.
    void SetPart(Part* part) {
        if (part == part_) return;
        MarkFiledChange();
        delete part_;
        part_ = part;
    }
    Part* GetPart() const { return part_; }
    void DestroyPart() { SetPart(nullptr); }
    // Int8 presence, then the part's whole stream when present: the host's entity data
    // (layer, colour, visibility) and its own fields. A part is no object of the drawing,
    // so nothing else files its entity data.
    Acad::ErrorStatus WritePart(AcDbDwgFiler* filer) const {
        filer->writeInt8(part_ != nullptr ? 1 : 0);
        if (part_ != nullptr) part_->dwgOut(filer);
        return filer->filerStatus();
    }
    // A new part read from the stream; null when the presence byte says none. A
    // presence byte that does not read is a failed read, not a present part. Records
    // older than kRecordWithEntityData hold the part's own fields alone: the part keeps
    // the entity data of a new one. A part holds no reactors and no extension
    // dictionary; a stream that gives it some is refused.
    Acad::ErrorStatus ReadPart(AcDbDwgFiler* filer, Adesk::UInt16 version, std::unique_ptr<Part>& part) const {
        Adesk::Int8 present = 0;
        if (filer->readInt8(&present) != Acad::eOk || filer->filerStatus() != Acad::eOk) return filer->filerStatus();
        if (present == 0) return Acad::eOk;
        part = std::make_unique<Part>();
        const bool withEntityData = version >= kRecordWithEntityData;
        const Acad::ErrorStatus es = withEntityData ? part->dwgIn(filer) : part->dwgInFields(filer);
        const bool bare = part->reactors() == nullptr && part->extensionDictionary().isNull();
        if ((es != Acad::eOk || !bare) && filer->filerStatus() == Acad::eOk) {
            filer->setFilerStatus(Acad::eDwgObjectImproperlyRead);
        }
        return filer->filerStatus();
    }

private:
    CNodeLocalize* owner_;
    Part* part_ = nullptr;
};

class PVENTITIES_EXPORT CPlateLocalize : public CPartLocalize<PvSteelPlate>, public CCutHolder {
public:
    using CPartLocalize::CPartLocalize;
    void SetRealPlate(PvSteelPlate* plate);
    PvSteelPlate* GetRealPlate() const { return GetPart(); }
    void SetIsValid(bool valid) {
        MarkFiledChange();
        valid_ = valid;
    }
    bool IsValid() const { return valid_; }
    void Destroy();

    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    Adesk::UInt64 FiledChangeMark() const override {
        return std::max(CPartLocalize::FiledChangeMark(), CutsChangeMark());
    }
    Adesk::UInt64 ShapeChangeMark() const override {
        return std::max(CPartLocalize::ShapeChangeMark(), CutsChangeMark());
    }

private:
    bool valid_ = true;
};

class PVENTITIES_EXPORT CLinkBarLocalize : public CPartLocalize<PvProfiledBar>, public CCutHolder {
public:
    using CPartLocalize::CPartLocalize;
    void SetRealLinkBar(PvProfiledBar* bar);
    PvProfiledBar* GetRealLinkBar() const { return GetPart(); }
    void Destroy();

    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    Adesk::UInt64 FiledChangeMark() const override {
        return std::max(CPartLocalize::FiledChangeMark(), CutsChangeMark());
    }
    Adesk::UInt64 ShapeChangeMark() const override {
        return std::max(CPartLocalize::ShapeChangeMark(), CutsChangeMark());
    }
};

class PVENTITIES_EXPORT CBoltGroupLocalize : public CPartLocalize<PvBoltGroup> {
public:
    using CPartLocalize::CPartLocalize;
    void SetRealBoltGroup(PvBoltGroup* group);
    PvBoltGroup* GetRealBoltGroup() const { return GetPart(); }
    void Destroy();

    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
};

class PVENTITIES_EXPORT CBoltLocalize : public CPartLocalize<PvBolt> {
public:
    using CPartLocalize::CPartLocalize;
    void SetRealBolt(PvBolt* bolt);
    PvBolt* GetRealBolt() const { return GetPart(); }
    void Destroy();

    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
};

class PVENTITIES_EXPORT CNodeLocalize : public CBaseLocalize {
public:
    CNodeLocalize() = default;
    CNodeLocalize(int members, int plates, int linkBars, int boltGroups, int bolts);
    ~CNodeLocalize() override { Destroy(); }

    void SetRealNodeId(const AcDbObjectId& nodeId);
    AcDbObjectId GetRealNodeId() const { return nodeId_; }
    PvSteelNode* GetRealSteelNode() const;

    int GetMemberNum() const { return members_.length(); }
    int GetPlateNum() const { return plates_.length(); }
    int GetLinkBarNum() const { return linkBars_.length(); }
    int GetBoltGroupNum() const { return boltGroups_.length(); }
    int GetBoltNum() const { return bolts_.length(); }

    CMemberLocalize* GetMember(int index) const;
    CMemberLocalize* GetMember(const AcDbObjectId& memberId) const;
    CPlateLocalize* GetPlate(int index) const { return plates_.isValid(index) ? plates_[index] : nullptr; }
    CLinkBarLocalize* GetLinkBar(int index) const { return linkBars_.isValid(index) ? linkBars_[index] : nullptr; }
    CBoltGroupLocalize* GetBoltGroup(int index) const {
        return boltGroups_.isValid(index) ? boltGroups_[index] : nullptr;
    }
    CBoltLocalize* GetBolt(int index) const { return bolts_.isValid(index) ? bolts_[index] : nullptr; }
    CPlateLocalize* GetPlate(const PvSteelPlate* plate) const;
    CLinkBarLocalize* GetLinkBar(const PvProfiledBar* bar) const;

    // The record's lists are replaced only when the whole stream reads.
    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    // The latest of the record's own mark and those of every record it holds.
    Adesk::UInt64 FiledChangeMark() const override;
    Adesk::UInt64 ShapeChangeMark() const override;

protected:
    void Destroy();

private:
    void Swap(CNodeLocalize& other);
    // The latest of the record's own mark and the marks `markOf` gives of the records it holds.
    Adesk::UInt64 LatestMark(Adesk::UInt64 (CBaseLocalize::*markOf)() const) const;

    mutable PvSteelNode* node_ = nullptr;
    AcDbObjectId nodeId_;
    AcArray<CMemberLocalize*> members_;
    AcArray<CPlateLocalize*> plates_;
    AcArray<CLinkBarLocalize*> linkBars_;
    AcArray<CBoltGroupLocalize*> boltGroups_;
    AcArray<CBoltLocalize*> bolts_;
};

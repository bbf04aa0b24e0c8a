#pragma once
// The upper levels of the tree: the building, its floors (keyed by the floor's name
// in the project), the component-type classes of the registry under each floor in
// registry order, and user folders.

#include <string>
#include <utility>
#include <unordered_map>
#include <vector>

#include "node_base.h"

class CComType;
class CFloor;

class CBuilding : public CComposite {
    DECLARE_SERIAL(CBuilding)
public:
    CBuilding();
    CBuilding(const CBuilding& source, bool sameIdentity, bool withChildren);
    ~CBuilding() override;

    CPvStlbarBase* Clone(bool sameIdentity, bool withChildren) const override;
    // Only a floor whose key matches an existing floor is taken; its children join that floor.
    CPvStlbarBase* AddChild(CPvStlbarBase* child, CStringArray* rows) override;
    bool Accepts(const CPvStlbarBase& node) const override;
    CPvStlbarBase* FindById(long id, bool intoComponents) override;

    // Brings the floors in step with the project's floor list. A floor keeps its content
    // while its name stays; a floor gone from the list is taken for a rename only by a
    // new floor on its level (the level it had when the floors were last brought in
    // step), else it goes with its content.
    void UpdateFloors();
    // The level of each floor of the list the floors were last brought in step with, for
    // a copy of the tree read back from its bytes.
    using FloorLevels = std::vector<std::pair<CString, double>>;
    const FloorLevels& SyncedLevels() const { return syncedLevels_; }
    void SetSyncedLevels(FloorLevels levels) { syncedLevels_ = std::move(levels); }
    void GetTreeStrAryByFloor1(CStringArray* out);
    CFloor* FindFloorByGUID(const CString& guid) const;
    CComType* GetOrCreateType(const CString& floorGUID, const CString& componentKey);
    CComType* FindTemplateByGUID(const CString& guid) const;
    CString GetPrevTypeGUID(const CString& typeGUID, const CFloor& floor) const;

private:
    // The classes of the registry: a building made while its file could not be read
    // takes them once the file can be read.
    const std::vector<CComType*>& Templates() const;
    void MakeTemplates() const;

    mutable std::vector<CComType*> templates_;
    // The level of each floor of the list the floors were last brought in step with
    // (none for a building read from a file before its first synchronisation): a floor
    // that leaves the list is known by it. Never saved.
    FloorLevels syncedLevels_;
};

class CFloor : public CComposite {
    DECLARE_SERIAL(CFloor)
public:
    CFloor() = default;
    explicit CFloor(const CString& name);
    CFloor(const CFloor& source, bool sameIdentity, bool withChildren);

    CPvStlbarBase* Clone(bool sameIdentity, bool withChildren) const override;
    CPvStlbarBase* AddChild(CPvStlbarBase* child, CStringArray* rows) override;
    void GetChildTreeStrAry(CStringArray* out) override;

    void InitComTypes();
    CComType* AddType(const CString& typeGUID, CStringArray* rows);
    CComType* FindTypeByGUID(const CString& guid) const;
    bool PlaceType(CComType* type, CStringArray* rows);

private:
    // The answers of FindTypeByGUID, good while the type layout's version is typesSeen_.
    mutable std::unordered_map<std::string, CComType*> typeOfGUID_;
    mutable unsigned long typesSeen_ = 0;
};

class CComType : public CComposite {
    DECLARE_SERIAL(CComType)
public:
    CComType() = default;
    CComType(const CString& name, int kind);
    CComType(const CComType& source, bool sameIdentity, bool withChildren);

    void Serialize(CArchive& ar) override;
    CPvStlbarBase* Clone(bool sameIdentity, bool withChildren) const override;
    CPvStlbarBase* AddChild(CPvStlbarBase* child, CStringArray* rows) override;
    void InsertChild(CPvStlbarBase* child, int index, CStringArray* rows) override;

    CFloor* GetFloor() const;
    void SetLargeGUID(const CString& guid) { largeGUID_ = guid; }
    const CString& GetLargeGUID() const { return largeGUID_; }
    bool IsSmall() const { return kind_ == PV_SMALLTYPE; }
    void PlaceSmall(CComType* small, CStringArray* rows);

private:
    bool flag_ = false;
    CString largeGUID_;
};

class CUserFlod : public CComposite {
    DECLARE_SERIAL(CUserFlod)
public:
    CUserFlod() = default;
    explicit CUserFlod(const CString& name);
    CUserFlod(const CUserFlod& source, bool sameIdentity, bool withChildren);
    CPvStlbarBase* Clone(bool sameIdentity, bool withChildren) const override;
};

// Moves every child of from, in order, into to (with to's AddChild).
void MoveChildrenInto(CComposite& from, CPvStlbarBase& to, CStringArray* rows);

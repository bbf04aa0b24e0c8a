#pragma once
// Object ids: lasting references to database objects. An id stays valid while its
// database lives, also after its object is erased; open the object to use it.

#include <compare>

#include "acdb/handle.h"
#include "acrx/ac_array.h"

class AcDbDatabase;
struct AcDbStub;

class AcDbObjectId {
public:
    AcDbObjectId() = default;
    explicit AcDbObjectId(AcDbStub* stub) : stub_(stub) {}

    static const AcDbObjectId kNull;

    bool isNull() const { return stub_ == nullptr; }
    void setNull() { stub_ = nullptr; }
    // Non-null and naming an object of a database (erased or not).
    bool isValid() const;
    bool isErased() const;
    AcDbDatabase* database() const;
    AcDbHandle handle() const;

    // The integer form of the id, stable for the life of the database.
    Adesk::IntPtr asOldId() const { return reinterpret_cast<Adesk::IntPtr>(stub_); }
    AcDbObjectId& setFromOldId(Adesk::IntPtr oldId) {
        stub_ = reinterpret_cast<AcDbStub*>(oldId);
        return *this;
    }

    AcDbStub* stub() const { return stub_; }

    friend bool operator==(const AcDbObjectId& a, const AcDbObjectId& b) { return a.stub_ == b.stub_; }
    // Ids order by database and then by handle, so sorted sets of ids come out in
    // creation order within a drawing.
    friend std::strong_ordering operator<=>(const AcDbObjectId& a, const AcDbObjectId& b);

private:
    AcDbStub* stub_ = nullptr;
};

// The kinds of reference a filer writes: ownership (the owner keeps the object
// alive) or pointer, hard (the reference must resolve) or soft.
class AcDbHardOwnershipId : public AcDbObjectId {
public:
    AcDbHardOwnershipId() = default;
    AcDbHardOwnershipId(const AcDbObjectId& id) : AcDbObjectId(id) {}
};
class AcDbSoftOwnershipId : public AcDbObjectId {
public:
    AcDbSoftOwnershipId() = default;
    AcDbSoftOwnershipId(const AcDbObjectId& id) : AcDbObjectId(id) {}
};
class AcDbHardPointerId : public AcDbObjectId {
public:
    AcDbHardPointerId() = default;
    AcDbHardPointerId(const AcDbObjectId& id) : AcDbObjectId(id) {}
};
class AcDbSoftPointerId : public AcDbObjectId {
public:
    AcDbSoftPointerId() = default;
    AcDbSoftPointerId(const AcDbObjectId& id) : AcDbObjectId(id) {}
};

using AcDbObjectIdArray = AcArray<AcDbObjectId>;

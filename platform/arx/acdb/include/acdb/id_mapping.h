#pragma once
// The source-to-clone id pairs of a clone operation, in cloning order.

#include <vector>

#include "acdb/object_id.h"

class AcDbIdPair {
public:
    AcDbIdPair() = default;
    AcDbIdPair(AcDbObjectId key, AcDbObjectId value, bool isCloned, bool isPrimary = false)
        : key_(key), value_(value), isCloned_(isCloned), isPrimary_(isPrimary) {}
    AcDbObjectId key() const { return key_; }
    AcDbObjectId value() const { return value_; }
    bool isCloned() const { return isCloned_; }
    bool isPrimary() const { return isPrimary_; }

private:
    AcDbObjectId key_;
    AcDbObjectId value_;
    bool isCloned_ = false;
    bool isPrimary_ = false;
};

class AcDbIdMapping {
public:
    void assign(const AcDbIdPair& pair);
    // Finds the pair whose key is pair.key(); false when there is none.
    bool compute(AcDbIdPair& pair) const;
    const std::vector<AcDbIdPair>& pairs() const { return pairs_; }
    void setDestDb(AcDbDatabase* db) { destDb_ = db; }

private:
    std::vector<AcDbIdPair> pairs_;
    AcDbDatabase* destDb_ = nullptr;
};

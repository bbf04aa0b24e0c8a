/*
 * Answers questions about an object id through the slot it points to, treating a null id as one
 * with no database or object, and keeps the pairs of an id mapping.
 */
#include "acdb/object_id.h"

#include "acdb/object_class.h"

#include "database_impl.h"

const AcDbObjectId AcDbObjectId::kNull;

bool AcDbObjectId::isValid() const { return stub_ != nullptr && stub_->database != nullptr && stub_->object; }

bool AcDbObjectId::isErased() const { return isValid() && stub_->object->isErased(); }

AcDbDatabase* AcDbObjectId::database() const { return stub_ != nullptr ? stub_->database : nullptr; }

AcDbHandle AcDbObjectId::handle() const { return stub_ != nullptr ? stub_->handle : AcDbHandle(); }

AcRxClass* acdbObjectClassOf(const AcDbObjectId& id) {
    const AcDbStub* stub = id.stub();
    return stub != nullptr && stub->object ? stub->object->isA() : nullptr;
}

// Orders by database address, then by handle, so ids of one drawing stay together; std::less gives
// unrelated pointers a consistent order.
std::strong_ordering operator<=>(const AcDbObjectId& a, const AcDbObjectId& b) {
    const auto* da = a.database();
    const auto* db = b.database();
    if (da != db)
        return std::less<const AcDbDatabase*>()(da, db) ? std::strong_ordering::less : std::strong_ordering::greater;
    return a.handle().value() <=> b.handle().value();
}

// Replaces a pair with the same key instead of adding a second.
void AcDbIdMapping::assign(const AcDbIdPair& pair) {
    for (AcDbIdPair& p : pairs_) {
        if (p.key() == pair.key()) {
            p = pair;
            return;
        }
    }
    pairs_.push_back(pair);
}

// On a miss, pair stays as passed in.
bool AcDbIdMapping::compute(AcDbIdPair& pair) const {
    for (const AcDbIdPair& p : pairs_) {
        if (p.key() == pair.key()) {
            pair = p;
            return true;
        }
    }
    return false;
}

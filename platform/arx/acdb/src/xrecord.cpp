/*
 * Keeps a linked list of typed values that the record owns, and files it as a count followed by
 * type and value pairs. Chains are copied on the way in and out, so callers and the record never
 * share nodes. The type code of a node decides which member of its value is used.
 */
#include "acdb/xrecord.h"

#include "acdb/dwg_filer.h"
#include "acdb/filed_count.h"
#include "acrx/acut.h"
#include "acrx/rx_class.h"

ACRX_HOST_DEFINE_MEMBERS(AcDbXrecord, AcDbObject, "XRECORD")

AcDbXrecord::AcDbXrecord() = default;

AcDbXrecord::~AcDbXrecord() { acutRelRb(chain_); }

// The caller receives a copy and has to release it; chain_ stays with the record.
Acad::ErrorStatus AcDbXrecord::rbChain(resbuf** chain, AcDbDatabase*) const {
    assertReadEnabled();
    if (chain == nullptr) return Acad::eInvalidInput;
    *chain = acutCopyRbChain(chain_);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbXrecord::setFromRbChain(const resbuf& chain, AcDbDatabase*) {
    // The whole chain is checked before the old one is released, so a bad third node leaves the
    // stored data intact.
    for (const resbuf* rb = &chain; rb != nullptr; rb = rb->rbnext) {
        if (acutResbufValueKind(rb->restype) == ResbufValueKind::kNone) return Acad::eInvalidInput;
    }
    assertWriteEnabled();
    acutRelRb(chain_);
    chain_ = acutCopyRbChain(&chain);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbXrecord::dwgOutFields(AcDbDwgFiler* filer) const {
    AcDbObject::dwgOutFields(filer);
    // The list keeps no length, so it is walked once to count, because the reader needs the count
    // first.
    Adesk::Int32 count = 0;
    for (const resbuf* rb = chain_; rb != nullptr; rb = rb->rbnext) ++count;
    filer->writeInt32(count);
    for (const resbuf* rb = chain_; rb != nullptr; rb = rb->rbnext) {
        filer->writeInt16(rb->restype);
        switch (acutResbufValueKind(rb->restype)) {
            case ResbufValueKind::kReal: filer->writeDouble(rb->resval.rreal); break;
            case ResbufValueKind::kPoint:
                filer->writePoint3d(AcGePoint3d(rb->resval.rpoint[0], rb->resval.rpoint[1], rb->resval.rpoint[2]));
                break;
            case ResbufValueKind::kShort: filer->writeInt16(rb->resval.rint); break;
            case ResbufValueKind::kLong: filer->writeInt32(rb->resval.rlong); break;
            case ResbufValueKind::kString: filer->writeString(rb->resval.rstring); break;
            case ResbufValueKind::kName:
            case ResbufValueKind::kNone: break;  // never stored (see setFromRbChain)
        }
    }
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbXrecord::dwgInFields(AcDbDwgFiler* filer) {
    AcDbObject::dwgInFields(filer);
    Adesk::Int32 count = 0;
    // An entry takes at least two filed values, its type and its data, hence the factor of two in
    // the least size.
    acdbReadCount(filer, count, 2 * kAcDbLeastValueBytes);
    resbuf* head = nullptr;
    // Points at the link to fill next, first head and then the last node's rbnext, so nodes are
    // appended in file order without walking the list.
    resbuf** tail = &head;
    for (Adesk::Int32 i = 0; i < count && filer->filerStatus() == Acad::eOk; ++i) {
        Adesk::Int16 type = 0;
        filer->readInt16(&type);
        resbuf* rb = acutNewRb(type);
        switch (acutResbufValueKind(type)) {
            case ResbufValueKind::kReal: filer->readDouble(&rb->resval.rreal); break;
            case ResbufValueKind::kPoint: {
                AcGePoint3d p;
                filer->readPoint3d(&p);
                rb->resval.rpoint[0] = p.x;
                rb->resval.rpoint[1] = p.y;
                rb->resval.rpoint[2] = p.z;
                break;
            }
            case ResbufValueKind::kShort: filer->readInt16(&rb->resval.rint); break;
            case ResbufValueKind::kLong: filer->readInt32(&rb->resval.rlong); break;
            case ResbufValueKind::kString: filer->readString(&rb->resval.rstring); break;
            case ResbufValueKind::kName:
            // With no known value kind the reader cannot tell what to read next, so it fails the
            // filer, which ends the loop. The node is still linked below, so the cleanup releases
            // it.
            case ResbufValueKind::kNone: filer->setFilerStatus(Acad::eDwgObjectImproperlyRead); break;
        }
        *tail = rb;
        tail = &rb->rbnext;
    }
    if (filer->filerStatus() != Acad::eOk) {
        acutRelRb(head);
        return filer->filerStatus();
    }
    // The old chain goes only once the new one is complete. A count of zero leaves head null and
    // empties the record.
    acutRelRb(chain_);
    chain_ = head;
    return Acad::eOk;
}

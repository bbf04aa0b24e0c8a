// Copies of a solid or region that share its kernel shape.

#include "acsolid/solid3d.h"

#include "acrx/rx_class.h"
#include "pending_sums.h"
#include "shape.h"

namespace {

// A new entity of the source's class with its common properties; null when the class
// makes something else.
template <typename Entity>
Entity* sameClassAs(const Entity& source) {
    AcRxObject* created = source.isA()->create();
    Entity* copy = Entity::cast(created);
    if (copy == nullptr) {
        delete created;
        return nullptr;
    }
    copy->setPropertiesFrom(&source);
    return copy;
}

}  // namespace

AcDb3dSolid* AcDb3dSolid::sharedCopy() const {
    assertReadEnabled();
    AcDb3dSolid* copy = sameClassAs(*this);
    if (copy != nullptr) {
        // A solid read from a file may hold its shape only as the filed bytes: the copy
        // takes them as they are, to be read when its shape is first needed.
        copy->shape_->value = shape_->value;
        copy->filed_ = filed_;
        copy->filedSum_ = filedSum_;
        copy->unread_ = unread_;
        // Bytes whose sum a running read has still to check are checked when first read.
        copy->sumPending_ = sumPending_;
    }
    return copy;
}

const void* AcDb3dSolid::shapeAddress() const {
    const TopoDS_Shape& shape = shape_->value;
    return shape.IsNull() ? static_cast<const void*>(this) : static_cast<const void*>(shape.TShape().get());
}

void AcDb3dSolid::shareShapeOf(const AcDb3dSolid& source) {
    source.assertReadEnabled();
    assertWriteEnabled();
    shapeChange_ = acdbNextFiledChangeMark();
    acsolid_detail::dropPendingSum(sumPending_);
    shape_->value = source.shape_->value;
    filed_ = source.filed_;
    filedSum_ = source.filedSum_;
    unread_ = source.unread_;
    sumPending_ = source.sumPending_;
}

AcDbRegion* AcDbRegion::sharedCopy() const {
    assertReadEnabled();
    AcDbRegion* copy = sameClassAs(*this);
    if (copy != nullptr) {
        copy->shape_->value = shape_->value;
        copy->normal_ = normal_;
    }
    return copy;
}

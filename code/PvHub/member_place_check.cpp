#include "member_place_check.h"

#include <optional>

#include "PvEntities/ModelBound.h"
#include "PvEntities/ProfiledBar.h"
#include "aced/place_check.h"
#include "acrx/rx_class.h"
#include "placement/coordinate_bound.h"
#include "placement/equal_members.h"

namespace pvhub {

namespace {

// A member that an edit put on the path of another of its kind and component would be
// counted twice in the take-off, one carried beyond the model's bound (its path, or its
// section by its offsets) would be billed off the site, and one whose section its arc
// cannot take (set past the arc's centre) would have no solid and be billed 0: each is
// refused with the creation step's own test, in the words of the edits' refusals.
class MemberPlaceCheck : public AcEdPlaceCheck {
public:
    Acad::ErrorStatus checkPlace(const AcDbEntity* entity) override {
        const PvProfiledBar* member = PvProfiledBar::cast(entity);
        if (member == nullptr) return Acad::eOk;
        const std::optional<MemberRefusal> refusal = RefusalOf(*member, member->objectId());
        if (!refusal) return Acad::eOk;
        switch (*refusal) {
            case MemberRefusal::kBeyondBound:
                if (const std::optional<AcGePoint3d> beyond = PointBeyondBound(*member))
                    pventities::TellEditBeyondBound(*member, *beyond);
                return Acad::eOutOfRange;
            case MemberRefusal::kNoLength:
                pventities::TellEditRefused(*member, "长度为0");
                return Acad::eDegenerateGeometry;
            case MemberRefusal::kNotSwept:
                pventities::TellEditRefused(*member, "的截面不能沿其弧线生成实体");
                return Acad::eDegenerateGeometry;
            case MemberRefusal::kAlreadyInDrawing:
            case MemberRefusal::kNoSection: break;
        }
        pventities::TellEditOnEqualMember(*member);
        return Acad::eDuplicateKey;
    }

    AcRxClass* memberClass = nullptr;
};

MemberPlaceCheck gCheck;

}  // namespace

void AttachMemberPlaceCheck() {
    AcRxClass* member = acrxFindClass("PvProfiledBar");
    if (member == nullptr) return;  // the double-click says the load order is wrong
    member->addX(AcEdPlaceCheck::desc(), &gCheck);
    gCheck.memberClass = member;
}

void DetachMemberPlaceCheck() {
    if (gCheck.memberClass == nullptr) return;
    // The entity module may have gone first and taken its class with it.
    if (AcRxClass* member = acrxFindClass("PvProfiledBar"); member == gCheck.memberClass) {
        if (member->getX(AcEdPlaceCheck::desc()) == &gCheck) member->delX(AcEdPlaceCheck::desc());
    }
    gCheck.memberClass = nullptr;
}

}  // namespace pvhub

#include "member_place_check.h"

#include "PvEntities/ModelBound.h"
#include "PvEntities/ProfiledBar.h"
#include "aced/place_check.h"
#include "acrx/rx_class.h"
#include "placement/equal_members.h"

namespace pvhub {

namespace {

// A member that an edit put on the path of another of its kind and component would be
// counted twice in the take-off: refused in the words of the member panel, as placement
// refuses to make it.
class MemberPlaceCheck : public AcEdPlaceCheck {
public:
    Acad::ErrorStatus checkPlace(const AcDbEntity* entity) override {
        const PvProfiledBar* member = PvProfiledBar::cast(entity);
        if (member == nullptr) return Acad::eOk;
        const WorldPath path(*member);
        if (path.get() == nullptr || !DrawingHasMember(static_cast<int>(member->GetKind()), member->GetAttName(),
                                                       *path.get(), member->objectId()))
            return Acad::eOk;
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

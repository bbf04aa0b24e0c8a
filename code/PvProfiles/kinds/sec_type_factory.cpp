// The type factory: one class per section kind.

#include <memory>

#include "PvProfiles/SectionKinds.h"
#include "kinds/cold_formed_kinds.h"
#include "kinds/h_section_kinds.h"
#include "kinds/rolled_open_kinds.h"
#include "kinds/sheet_kinds.h"
#include "kinds/tapered_h_kinds.h"
#include "kinds/tube_and_bar_kinds.h"
#include "kinds/welded_plate_kinds.h"

namespace {

using namespace pv::profiles;

// The switch has no default, so a compiler that warns of unhandled enumerators points to a kind
// added without a class. A value outside the enumeration matches no case and reaches the null
// return. The codes that get a class here must stay the ones HasSecTypeClass accepts, or callers
// would be told of a type that cannot be made.
std::unique_ptr<PvSteelSecType> NewType(secTypeAttdId code) {
    switch (code) {
        case kSecRolledI: return std::make_unique<RolledIType>();
        case kSecRolledLightI: return std::make_unique<RolledLightIType>();
        case kSecWeldedH: return std::make_unique<WeldedHType>();
        // The wide, medium and narrow T kinds share this class's drawing and naming; the other two
        // are DerivedKind aliases that answer another code, so a change to RolledTWideType reaches
        // all three.
        case kSecRolledTWide: return std::make_unique<RolledTWideType>();
        case kSecWeldedL: return std::make_unique<WeldedLType>();
        case kSecTaperedHSymmetric: return std::make_unique<TaperedHSymmetricType>();
        case kSecTaperedHOneSided: return std::make_unique<TaperedHOneSidedType>();
        case kSecSeamlessTube: return std::make_unique<SeamlessTubeType>();
        case kSecRoundBar: return std::make_unique<RoundBarType>();
        case kSecLippedChannel: return std::make_unique<LippedChannelType>();
        case kSecLippedZ: return std::make_unique<LippedZType>();
        case kSecWeldedLightH: return std::make_unique<WeldedLightHType>();
        // The light channel further down derives from this class and draws about the size's centre
        // in the same way.
        case kSecRolledChannel: return std::make_unique<RolledChannelType>();
        case kSecHfWeldedLightH: return std::make_unique<HfWeldedLightHType>();
        case kSecEqualAngle: return std::make_unique<EqualAngleType>();
        case kSecUnequalAngle: return std::make_unique<UnequalAngleType>();
        case kSecSquareTube: return std::make_unique<SquareTubeType>();
        case kSecRectTube: return std::make_unique<RectTubeType>();
        case kSecSquareBar: return std::make_unique<SquareBarType>();
        case kSecSlopedLipZ: return std::make_unique<SlopedLipZType>();
        case kSecWeldedBox: return std::make_unique<WeldedBoxType>();
        case kSecCruciform: return std::make_unique<CruciformType>();
        case kSecRolledHWide: return std::make_unique<RolledHWideType>();
        case kSecRolledHMedium: return std::make_unique<RolledHMediumType>();
        case kSecRolledHNarrow: return std::make_unique<RolledHNarrowType>();
        case kSecRolledTMedium: return std::make_unique<RolledTMediumType>();
        case kSecRolledTNarrow: return std::make_unique<RolledTNarrowType>();
        case kSecWeldedThinTube: return std::make_unique<WeldedThinTubeType>();
        case kSecRolledLightChannel: return std::make_unique<RolledLightChannelType>();
        case kSecFlatBar: return std::make_unique<FlatBarType>();
        // Diamond and lentil plates share their name and extent rules, but only the diamond plate
        // overrides GetClosedArea to report success without a list; the lentil plate goes through
        // KindType and gets a refusal.
        case kSecDiamondPlate: return std::make_unique<DiamondPlateType>();
        case kSecLentilPlate: return std::make_unique<LentilPlateType>();
        case kSecRoundBeanPlate: return std::make_unique<RoundBeanPlateType>();
        // This kind and the three after it are all PanelShape under different codes, so they
        // behave alike apart from the code they answer.
        case kSecProfiledSheet: return std::make_unique<ProfiledSheetType>();
        case kSecSandwichPanel: return std::make_unique<SandwichPanelType>();
        case kSecSkylightPanel: return std::make_unique<SkylightPanelType>();
        case kSecGrating: return std::make_unique<GratingType>();
        // Plates and trapezoidal plates are measured where they are used; no
        // catalogue type holds them.
        case kSecKindError:
        case kSecPlate:
        case kSecTrapezoidPlate: break;
    }
    return nullptr;
}

}  // namespace

// On success the caller owns the new object and has to delete it or pass it on. On failure out is
// not written, so a pointer that was not set beforehand must not be read.
bool NewSecTypeFromEnum(secTypeAttdId code, PvSteelSecType*& out) {
    std::unique_ptr<PvSteelSecType> type = NewType(code);
    if (!type) return false;
    out = type.release();
    return true;
}

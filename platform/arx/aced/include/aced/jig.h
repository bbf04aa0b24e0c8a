#pragma once
// Jigs: a command drags an entity while the user moves the cursor. drag() asks the
// jig's sampler for input until it gives a final answer, calling update() and drawing
// the entity after each accepted sample. Here every answer line is one sample: a
// point ("x,y"), a keyword of the keyword list, an empty line, or "^C".

#include <string>

#include "acge/point3d.h"
#include "acrx/adesk.h"

class AcDbEntity;

class AcEdJig {
public:
    enum DragStatus {
        kModeless = -17,
        kNoChange = -6,
        kCancel = -4,
        kOther = -3,
        kNull = -1,
        kNormal = 0,
        kKW1 = 1,
        kKW2,
        kKW3,
        kKW4,
        kKW5,
        kKW6,
        kKW7,
        kKW8,
        kKW9,
    };
    enum UserInputControls {
        kGovernedByOrthoMode = 0x000001,
        kNullResponseAccepted = 0x000002,
        kDontEchoCancelForCtrlC = 0x000004,
        kDontUpdateLastPoint = 0x000008,
        kNoDwgLimitsChecking = 0x000010,
        kNoZeroResponseAccepted = 0x000020,
        kNoNegativeResponseAccepted = 0x000040,
        kAccept3dCoordinates = 0x000080,
        kAcceptMouseUpAsPoint = 0x000100,
        kAnyBlankTerminatesInput = 0x000200,
        kInitialBlankTerminatesInput = 0x000400,
        kAcceptOtherInputString = 0x000800,
    };
    enum CursorType {
        kNoSpecialCursor = -1,
        kCrosshair = 0,
        kRectCursor,
        kRubberBand,
        kNotRotated,
        kTargetBox,
        kRotatedCrosshair,
        kCrosshairNoRotate,
        kInvisible,
        kEntitySelect,
    };

    AcEdJig() = default;
    virtual ~AcEdJig() = default;

    // Drags until the sampler gives a final status: kNormal (a point taken), a keyword
    // number (1 for the first keyword of the list), kNull (Enter, when allowed), kCancel.
    DragStatus drag();
    virtual DragStatus sampler() = 0;
    virtual Adesk::Boolean update() = 0;
    virtual AcDbEntity* entity() const = 0;

    // Used by sampler(): the next point of the drag. kNoChange when it equals the last.
    DragStatus acquirePoint(AcGePoint3d& point);
    DragStatus acquirePoint(AcGePoint3d& point, const AcGePoint3d& basePoint);

    void setDispPrompt(const ACHAR* prompt) { prompt_ = prompt != nullptr ? prompt : ""; }
    const ACHAR* keywordList() const { return keywords_.c_str(); }
    void setKeywordList(const ACHAR* keywords) { keywords_ = keywords != nullptr ? keywords : ""; }
    void setUserInputControls(UserInputControls controls) { controls_ = controls; }
    void setSpecialCursorType(CursorType cursor) { cursor_ = cursor; }

    // The number of samples update() accepted in the last drag (tests look at it).
    int updateCount() const { return updates_; }

private:
    DragStatus acquire(AcGePoint3d& point);

    std::string prompt_;
    std::string keywords_;
    UserInputControls controls_ = static_cast<UserInputControls>(0);
    CursorType cursor_ = kNoSpecialCursor;
    AcGePoint3d last_;
    bool haveLast_ = false;
    int updates_ = 0;
    // The sample was a cursor move ("move x,y"), not the final click.
    bool moving_ = false;
    bool tookLine_ = false;
};

inline AcEdJig::UserInputControls operator|(AcEdJig::UserInputControls a, AcEdJig::UserInputControls b) {
    return static_cast<AcEdJig::UserInputControls>(static_cast<int>(a) | static_cast<int>(b));
}

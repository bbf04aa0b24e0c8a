#pragma once
// What the insertion-point bar's files share.

#include "PvHub/InsertPtDlg.h"

namespace pvhub::insertbar {

// Control ids of the bar's template.
enum : UINT {
    kAngleBox = 200,
    kXOffset = 201,
    kYOffset = 202,
    kFirstInsPt = 203,  // the radio button of point n is 203 + n
    kLastInsPt = 211,
    kReverse = 243,
    kMirrorUpDown = 244,
    kMirrorLeftRight = 245,
    kTurnLeft = 246,
    kTurnRight = 247,
    kPreviewFrame = 248,
};

// The layout registered for the record name, or null.
const SagRodLayout* FindSagRodLayout(const CString& commandName);

// "%f" without trailing zeros and point: 90.000000 -> "90", 12.500000 -> "12.5".
CString FormatNumber(double value);

}  // namespace pvhub::insertbar

#pragma once
// Shared steps of the geometric items.

#include <optional>

#include "PvJointLayout/GeResolver.h"

namespace pv::jointlayout {

// The role of that name with its axis; a message box names what is missing.
struct MemberAxis {
    const CMemberRole* role;
    AcGeLineSeg3d axis;
};
std::optional<MemberAxis> LookUpMember(const CGeResolver& resolver, const CString& name);

// A command-line message, printed only while the resolver's messages are on.
void Report(const CGeResolver& resolver, const CString& text);

// Three comma-separated expressions as x, y, z; a message box with `badText`
// and the text when there are not exactly three. Each value is stored in
// `xyz` as soon as it evaluates.
bool EvaluateTriple(CGeResolver& resolver, const CString& text, const char* badText, double xyz[3]);

// The value of an expression, 0 when it does not evaluate.
inline double ValueOrZero(CGeResolver& resolver, const CString& expression) {
    double value = 0.0;
    return resolver.CalValue(expression, value) ? value : 0.0;
}

// The unbounded line through a segment; none for a segment of zero length.
std::optional<AcGeLine3d> CarrierOf(const AcGeLineSeg3d& segment);

}  // namespace pv::jointlayout

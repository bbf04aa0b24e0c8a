#pragma once
// Filing a calculated instance into the merged component equal to it without making a
// component for it: most of a later run's results join an equal sibling at once.

#include <memory>
#include <vector>

#include "mfc/arrays.h"
#include "mfc/cstring.h"

class CComposite;
class CPicCom2;

namespace pic_filing {

// The instance (attPath, handle, position) of a component named name with keyTexts and
// the rows of the calculator's texts, merged into the equal merged child of type as a
// component made and filed there would be, drawing the identifiers it would have drawn.
// Null, with nothing changed or drawn, when no child is equal or only the component
// made would tell (a child with parts): the caller makes the component then.
CPicCom2* FileIntoEqualSibling(CComposite& type, const CString& name, const CStringArray* keyTexts,
                               const CString& attPath, const CString& handle, const CString& position,
                               const CStringArray* steel, const CStringArray* bolts, const CStringArray* items);

}  // namespace pic_filing

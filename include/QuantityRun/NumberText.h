#pragma once
// The texts that the quantity calculation shows sizes, lengths and drawing objects by.

#include "QuantityRun_export.h"
#include "acdb/object_id.h"
#include "mfc/cstring.h"

// Rounds `value` half up to one decimal, in place, and returns its text: no decimal when
// the rounded value is whole ("12", "12.4", "-2.3"). Sizes are rounded with it before they
// are computed with, so a formula's text and its value agree. The text is taken from the
// integer tenths, so it always reads back as the value left in `value`.
QUANTITYRUN_EXPORT CString FormatOneDecimal(double& value);
// True when every value within a ten-thousandth of a millimetre of `value` rounds as it
// does in FormatOneDecimal: a size worked out from parameters, which may differ from the
// one measured on a solid in the last bits, books the same tenth as the measured one.
QUANTITYRUN_EXPORT bool RoundsClearOfTenthStep(double value);

// The hexadecimal text of the object's handle ("0" for the null handle).
QUANTITYRUN_EXPORT CString HandleToText(const AcDbObjectId& id);

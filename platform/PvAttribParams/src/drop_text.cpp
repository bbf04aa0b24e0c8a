/*
 * Splits drop-down text such as "$value$c1$c2$" into the current value and its choices, leaving
 * the caller's DropValue untouched when the text has another form.
 */
#include "PvAttribParams/DropText.h"

namespace pv::params {

bool ParseDropText(const CString& text, DropValue& drop) {
    // The shortest drop-down text is "$$$": an empty value without choices.
    const int length = text.GetLength();
    if (length < 3 || text[0] != '$' || text[length - 1] != '$') return false;
    const CString inner = text.Mid(1, length - 2);  // "value$c1$c2" or "value$"
    const int valueEnd = inner.Find('$');
    if (valueEnd < 0) return false;

    DropValue parsed;
    parsed.value = inner.Left(valueEnd);
    const CString choices = inner.Mid(valueEnd + 1);
    if (!choices.IsEmpty()) {
        int start = 0;
        // For "$b$a$b$" the choices text is "a$b": the loop adds "a", and the line after it adds
        // the last piece, which no "$" ends.
        for (int next = choices.Find('$'); next >= 0; next = choices.Find('$', start)) {
            parsed.choices.Add(choices.Mid(start, next - start));
            start = next + 1;
        }
        parsed.choices.Add(choices.Mid(start));
    }
    drop.value = parsed.value;
    drop.choices.Copy(parsed.choices);
    return true;
}

}  // namespace pv::params

#include "param_text.h"

#include <cstdlib>

#include "CalcRuleReader/NameValueList.h"

namespace userpart {

bool TakeOutWizType(CStringArray& text) {
    const INT_PTR at = pv::rules::FindPairValue(text, kWizTypeKey);
    if (at < 0) return false;
    const bool atlas = text[at] == kAtlasType;
    text.RemoveAt(at - 1, 2);
    return atlas;
}

namespace {
bool IsCount(const CString& text) {
    if (text.IsEmpty()) return false;
    for (char ch : text.view())
        if (ch < '0' || ch > '9') return false;
    return true;
}
}  // namespace

PageSection FindPageSection(const CStringArray& text, const CString& title) {
    PageSection section;
    const INT_PTR countAt = pv::rules::FindPairValue(text, title);
    if (countAt < 0) return section;
    const CString& countText = text[countAt];
    const INT_PTR available = text.GetSize() - countAt - 1;
    // The count is bounded by the text before it is used: a damaged text is reported,
    // never read past its end.
    if (!IsCount(countText) || countText.GetLength() > 9 || std::atoi(countText.GetString()) > available) {
        section.damaged = true;
        return section;
    }
    const int count = std::atoi(countText.GetString());
    for (int i = 0; i < count; ++i) section.values.Add(text[countAt + 1 + i]);
    return section;
}

}  // namespace userpart

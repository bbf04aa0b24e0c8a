// Node variables and the resolution passes.

#include <cmath>
#include <cstdio>
#include <exception>

#include "PvJointLayout/NodeGeometry.h"
#include "PvJointSchema/BaseDesc.h"
#include "PvJointSchema/VarDesc.h"
#include "PvJointSchema/VarItemDesc.h"
#include "UsageTally/UsageTally.h"
#include "acrx/acut.h"

CVarPlace::CVarPlace(const CString& itemName, const CString& varName, const CString& valueText, char format)
    : m_itemName(itemName), m_varName(varName), m_valueText(valueText), m_format(format) {}

// Evaluates the text and, on success, publishes the result for other expressions. An exception
// counts as a plain failure, so the caller can try again once more names are known.
bool CVarPlace::CalValue(CGeResolver& resolver) {
    UsageTally scope("4.4\t布置节点\tCVarPlace::CalValue");
    m_value = 0.0;
    m_done = false;
    try {
        if (!resolver.CalValue(m_valueText, m_value)) return false;
    } catch (const std::exception&) {
        return false;
    }
    // Large enough for the longest "%.0f" text of a double, 309 digits and a sign.
    char text[400];
    // An integer of any size, truncated toward zero: an int cast would overflow
    // for a value beyond its range, and "-0" is written as "0".
    if (m_format == 'd')
        std::snprintf(text, sizeof text, "%.0f", std::trunc(m_value) + 0.0);
    else
        std::snprintf(text, sizeof text, "%g", m_value);
    CStringArray pair;
    pair.Add(GetNodeName());
    pair.Add(text);
    resolver.AddVariableArray(pair);
    m_done = true;
    return true;
}

// One pass over the unresolved items. A resolved item leaves the list at once, and later items in
// the same pass can already use it. The list holds plain pointers, so erasing an entry does not
// destroy the item.
int CNodeGeometry::LocalAllGeComponent2(CString& failed) {
    UsageTally scope("4.4\t布置节点\tCNodeTypePlace::LocalAllGeComponent2");
    int failures = 0;
    for (auto it = m_pending.begin(); it != m_pending.end();) {
        CGeBasePlace* item = *it;
        if (item->IsLocalized()) {
            ++it;
            continue;
        }
        if (item->LocalizeSelf(*this)) {
            it = m_pending.erase(it);
            continue;
        }
        ++failures;
        if (m_messages) failed += ", " + item->GetBaseDesc()->GetName();
        ++it;
    }
    return failures;
}

// Tries each item once and counts those that still fail. Items already localized are skipped, so
// repeating the call does not redo them.
template <class Item>
int CNodeGeometry::LocalizeItems(const std::vector<std::unique_ptr<Item>>& items, CString& failed) {
    int failures = 0;
    for (const auto& item : items) {
        if (item->IsLocalized() || item->LocalizeSelf(*this)) continue;
        ++failures;
        failed += ", " + item->GetBaseDesc()->GetName();
    }
    return failures;
}

int CNodeGeometry::LocalAllGeComponent(CString& failed) {
    return LocalizeItems(m_points, failed) + LocalizeItems(m_lines, failed) + LocalizeItems(m_planes, failed) +
           LocalizeItems(m_vecs, failed) + LocalizeItems(m_dists, failed);
}

// Variables and geometry can depend on each other, so both are retried in turn until everything is
// resolved or a pass brings no progress.
bool CNodeGeometry::CalSysVariableList(const AcArray<CVarItemDesc*>& varItems) {
    UsageTally scope("4.4\t布置节点\tCNodeTypePlace::CalSysVariableList");
    std::vector<CVarPlace> pending;
    for (const CVarItemDesc* item : varItems) {
        AcArray<CVarDesc*> variables;
        item->GetVarDescArray(variables);
        for (const CVarDesc* variable : variables) {
            const char format = variable->GetFormatType();
            // Only the formats 'd' and 'g' are numeric here; other variables are not evaluated.
            if (format != 'd' && format != 'g') continue;
            CVarPlace place(item->GetName(), variable->GetName(), variable->GetRealValue(), format);
            if (!place.CalValue(*this)) pending.push_back(place);
        }
    }
    // No pass can return -1 failures, so the first pass never counts as standstill.
    int previousFailures = -1;
    for (;;) {
        CString failedItems, failedVariables;
        // Geometry goes first, so a variable solved later in this pass reaches it only in the next
        // one.
        const int failures = LocalAllGeComponent2(failedItems);
        const size_t pendingAtStart = pending.size();
        std::vector<CVarPlace> still;
        for (CVarPlace& place : pending) {
            if (place.CalValue(*this)) continue;
            if (m_messages) failedVariables += ", " + place.GetNodeName();
            still.push_back(place);
        }
        pending.swap(still);
        if (pending.empty() && failures == 0) return true;
        // Both counts must stand still. With 3 failures and the variables going from 2 to 1
        // another pass follows; if that one again ends with 3 and 1, the rest cannot be resolved.
        if (pending.size() == pendingAtStart && failures == previousFailures) {
            if (m_messages)
                acutPrintf("ge对象描述出错，未能localize的有%s%s", failedItems.GetString(),
                           failedVariables.GetString());
            return false;
        }
        previousFailures = failures;
    }
}

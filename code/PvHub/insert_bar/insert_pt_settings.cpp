// The records of the insertion-point bar's record names and the sag-rod layouts.

#include <map>

#include "PvHub/InsertPtDlg.h"
#include "insert_bar_parts.h"

namespace {

// Held by pointer so that a record stays at its address when the vector grows; bars keep the raw
// pointer Find returns.
std::vector<std::unique_ptr<InsPtSetting>>& Records() {
    static std::vector<std::unique_ptr<InsPtSetting>> records;
    return records;
}

// Record names compared without regard to case, as the layouts are looked up.
struct NoCase {
    bool operator()(const CString& a, const CString& b) const { return a.CompareNoCase(b) < 0; }
};

std::map<CString, SagRodLayout, NoCase>& Layouts() {
    static std::map<CString, SagRodLayout, NoCase> layouts;
    return layouts;
}

}  // namespace

// Makes the record on the first request, so the result is not null; the list keeps ownership.
InsPtSetting* InsPtSettingList::Find(const CString& commandName) {
    for (const auto& record : Records())
        if (record->m_strCmdName == commandName) return record.get();
    Records().push_back(std::make_unique<InsPtSetting>());
    Records().back()->m_strCmdName = commandName;
    return Records().back().get();
}

// Ends every pointer Find has returned, so no bar made with a record name may be used afterwards.
void InsPtSettingList::RemoveAll() { Records().clear(); }

void SetSagRodLayout(const CString& commandName, SagRodLayout layout) {
    // An empty function removes the layout, so FindSagRodLayout then returns null for that name.
    if (layout) {
        Layouts()[commandName] = std::move(layout);
    } else {
        Layouts().erase(commandName);
    }
}

namespace pvhub::insertbar {

const SagRodLayout* FindSagRodLayout(const CString& commandName) {
    const auto found = Layouts().find(commandName);
    return found != Layouts().end() ? &found->second : nullptr;
}

CString FormatNumber(double value) {
    CString text;
    // Zeros are cut only while a point remains: 100.000000 stops at "100." and ends as "100", not
    // "1".
    text.Format("%f", value);
    while (text.Find('.') >= 0 && text.Right(1) == "0") text = text.Left(text.GetLength() - 1);
    if (text.Right(1) == ".") text = text.Left(text.GetLength() - 1);
    return text;
}

}  // namespace pvhub::insertbar

/*
 * Keeps the list of versions that opened the project and compares version texts.
 * UpDateVersionRecord maintains the list so that its last item stands for the latest opening, and
 * IsNewVersionProj relies on that order when it compares this item with the running version.
 * CompareVersion walks both texts together and compares digit runs by value.
 */
#include <cctype>
#include <ctime>

#include "PvProjectStore/Project.h"
#include "PvProjectStore/VersionRecord.h"
#include "PvSysStore/SysData.h"
#include "project_document.h"

using namespace pv::project;

namespace {

bool IsSeparator(char ch) { return ch == '-' || ch == '.' || ch == '_'; }
bool IsDigit(char ch) { return std::isdigit(static_cast<unsigned char>(ch)) != 0; }

// Compares two runs of digits by value, whatever their length.
int CompareDigitRuns(std::string_view a, std::string_view b) {
    while (a.size() > 1 && a.front() == '0') a.remove_prefix(1);
    while (b.size() > 1 && b.front() == '0') b.remove_prefix(1);
    // Without leading zeros the longer run is the larger number, and runs of equal length order as
    // text. Nothing is converted to an integer, so long runs cannot overflow.
    if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
    return a.compare(b) < 0 ? -1 : (a == b ? 0 : 1);
}

CString DateNow() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    CString text;
    // Nothing is padded with zeros, as in "2024-3-5 9：7", so these texts do not sort by time.
    text.Format("%d-%d-%d %d：%d", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min);
    return text;
}

}  // namespace

// Only the sign of the result has a meaning. "1.10" is above "1.9" because the run 10 exceeds 9.
int CIVersionRecord::CompareVersion(const CString& a, const CString& b) {
    const std::string_view x = a.view();
    const std::string_view y = b.view();
    std::size_t i = 0;
    std::size_t j = 0;
    while (true) {
        if (i >= x.size() || j >= y.size()) {
            // An ended text counts as 0, so the longer one is greater: "1.0" against "1.0.1" gives
            // minus the code of ".". Two texts that end together are equal.
            const int cx = i < x.size() ? static_cast<unsigned char>(x[i]) : 0;
            const int cy = j < y.size() ? static_cast<unsigned char>(y[j]) : 0;
            return cx - cy;
        }
        if (IsDigit(x[i]) && IsDigit(y[j])) {
            std::size_t endX = i;
            std::size_t endY = j;
            while (endX < x.size() && IsDigit(x[endX])) ++endX;
            while (endY < y.size() && IsDigit(y[endY])) ++endY;
            if (const int order = CompareDigitRuns(x.substr(i, endX - i), y.substr(j, endY - j)); order != 0)
                return order;
            // Equal runs may differ in length, as "01" and "1" do, so each text moves on by its
            // own end.
            i = endX;
            j = endY;
            continue;
        }
        const bool sepX = IsSeparator(x[i]);
        const bool sepY = IsSeparator(y[j]);
        // A separator ranks above any other character at the same place, whatever their character
        // codes.
        if (sepX != sepY) return sepX ? 1 : -1;
        if (x[i] != y[j]) return static_cast<unsigned char>(x[i]) - static_cast<unsigned char>(y[j]);
        ++i;
        ++j;
    }
}

// True when the last recorded version is above the running one. A project without a record, or
// with an empty one, counts as not newer.
bool CIVersionRecord::IsNewVersionProj() {
    CVersionRecordNode* record = ProjectDocument::Get().FindChild<CVersionRecordNode>();
    if (!record || record->GetChildCount() == 0) return false;
    const auto* last = pv::xmlstore::NodeAs<CVersionRecordItem>(record->GetChildAt(record->GetChildCount() - 1));
    if (!last) return false;
    return CompareVersion(last->GetNodeName(), CISysdata::GetUpVersion()) > 0;
}

bool CIVersionRecord::UpDateVersionRecord() {
    const CString version = CISysdata::GetUpVersion();
    const CString date = DateNow();
    ProjectDocument& document = ProjectDocument::Get();
    CVersionRecordNode* record = document.FindChild<CVersionRecordNode>();
    if (!record) {
        record = new CVersionRecordNode;
        record->SetNodeName("版本记录");
        if (!document.Top().AddItem(document.Root().GetNodeName(), record)) {
            // The tree did not take the node, so it is still ours to delete.
            delete record;
            return false;
        }
    }
    // The last opening by this version refreshes its date; any other version
    // opening after it adds an item.
    auto* last = record->GetChildCount() > 0
                     ? pv::xmlstore::NodeAs<CVersionRecordItem>(record->GetChildAt(record->GetChildCount() - 1))
                     : nullptr;
    if (last && last->GetNodeName() == version) {
        last->SetAttText("最后打开日期", date);
    } else {
        auto* item = new CVersionRecordItem;
        item->SetNodeName(version);
        item->SetAttText("最后打开日期", date);
        record->Add(item);
    }
    // The project is saved on both paths, even when only the date changed, and the result is that
    // of the save.
    return CIProject::Save();
}

/*
 * Turns bill rows into report records through IBillReport: one "PrjName" parameter, then
 * AppendRecord, the fields and PostRecord for each row shown. The quantity and material fills drop
 * rows counted on others when merging is on, multiply the figures of the rows that count them, and
 * number what remains. Their numbering compares a row only with the shown row before it, so rows
 * must arrive grouped. The steel and bolt fills neither merge nor number.
 */
#include "bill_fill.h"

#include <cstdlib>

#include "bill_kinds.h"

namespace memberbrowser::bills {
namespace {

// atof reads the leading number and ignores the rest: "12.5kg" gives 12.5, and empty or wordy text
// gives 0.
double Number(const CString& text) { return std::atof(text.GetString()); }

// A number as the bill writes it: through its text with that many decimals, so that
// the report holds what the text shows (0.0004 kg is 0).
double Rounded(double value, const char* format) {
    CString text;
    text.Format(format, value);
    return Number(text);
}

// A counted row's total: the row's value times its count, through "%f" as the bill
// has always done.
double Counted(const CString& value, int count, bool merging) {
    // Without merging, or with a count below 2, the value passes unchanged. Otherwise the product
    // keeps six decimals: 0.1234567 counted twice is 0.2469134 and comes back as 0.246913.
    const double single = Number(value);
    if (!merging || count < 2) return single;
    CString text;
    text.Format("%f", single * count);
    return Number(text);
}

CString Trimmed(const CString& text) {
    CString trimmed = text;
    trimmed.Trim();
    return trimmed;
}

// A count of 0 marks a row already counted on another; showing it while merging would bill it
// twice.
bool Shown(int count, bool merging) { return !merging || count != 0; }

// The component bill holds every steel part, plates included, so that its weights add
// up to the steel summary; sheets are cladding and go to the plate bill only.
bool ShownIn(MaterialBill bill, const CString& largeKind) {
    return bill == MaterialBill::Plates ? IsPlateBillKind(largeKind) : !IsSheetKind(largeKind);
}

// The running numbers of the quantity bill: floor, floor.large, floor.large.small and
// the item within a small kind.
class QuantityNumbers {
public:
    // Tests run from the outermost level inwards, and a change restarts every level below it. A
    // first row gets 1, 1.1, 1.1.1 and 项目一; a new item then gets 项目二; a new large class after that
    // gives 1.2, 1.2.1 and 项目一 again. A floor that returns after another one gets a new number,
    // not its old one.
    void Next(const CRecord_SWL& row) {
        if (row.m_strFloor != floor_) {
            ++floorNumber_;
            largeNumber_ = 1;
            smallNumber_ = 1;
            itemNumber_ = 0;
            floor_ = row.m_strFloor;
            large_ = row.m_strLargeClass;
            small_ = row.m_strSmallClass;
            item_ = row.m_strItemName;
        } else if (row.m_strLargeClass != large_) {
            ++largeNumber_;
            smallNumber_ = 1;
            itemNumber_ = 0;
            large_ = row.m_strLargeClass;
            small_ = row.m_strSmallClass;
            item_ = row.m_strItemName;
        } else if (row.m_strSmallClass != small_) {
            ++smallNumber_;
            itemNumber_ = 0;
            small_ = row.m_strSmallClass;
            item_ = row.m_strItemName;
        } else if (row.m_strItemName != item_) {
            ++itemNumber_;
            item_ = row.m_strItemName;
        }
    }

    CString Floor() const { return Format("%d", floorNumber_); }
    CString Large() const { return Format("%d.%d", floorNumber_, largeNumber_); }
    CString Small() const { return Format("%d.%d.%d", floorNumber_, largeNumber_, smallNumber_); }
    // 项目一 to 项目五; later items of a small kind go unnumbered.
    CString Item() const {
        // itemNumber_ counts from 0, unlike the other three numbers, so it serves directly as the
        // index here.
        static const char* const numerals[] = {"一", "二", "三", "四", "五"};
        return itemNumber_ < 5 ? CString("项目") + numerals[itemNumber_] : CString();
    }

private:
    template <class... Numbers>
    static CString Format(const char* format, Numbers... numbers) {
        CString text;
        text.Format(format, numbers...);
        return text;
    }

    // The values of the last row passed to Next, against which the following row is compared.
    CString floor_, large_, small_, item_;
    int floorNumber_ = 0;
    int largeNumber_ = 0;
    int smallNumber_ = 0;
    int itemNumber_ = 0;
};

}  // namespace

void FillQuantitySummary(IBillReport& report, const CString& title, const std::vector<CRecord_SWL*>& rows,
                         bool merging) {
    report.SetParameter("PrjName", title);
    QuantityNumbers numbers;
    for (const CRecord_SWL* row : rows) {
        // Skipped before Next is called, so a hidden row uses up no number and leaves no gap.
        if (!Shown(row->m_nCount, merging)) continue;
        numbers.Next(*row);
        const bool counted = merging && row->m_nCount >= 2;
        CString formula = row->m_strFormula;
        // The brackets keep a sum whole: "1+2" counted 4 times shows as "(1+2)*4".
        if (counted) formula.Format("(%s)*%d", row->m_strFormula.GetString(), row->m_nCount);
        CString quantity = row->m_strQuantity;
        // Merging rewrites each quantity with three decimals, even for a count of 1: "1.25"
        // becomes "1.250", and counted 3 times "3.750". Without merging the row's own text goes
        // out untouched.
        if (merging) quantity.Format("%.3f", Counted(row->m_strQuantity, row->m_nCount, merging));

        report.AppendRecord();
        report.SetText("Floor", row->m_strFloor);
        report.SetText("MainCom", row->m_strLargeClass);
        report.SetText("Detail", " " + row->m_strSmallClass);
        report.SetText("Unit", row->m_strUnit);
        report.SetText("AttrName", "  " + row->m_strAttName);
        report.SetText("Position", "  " + row->m_strPosition);
        report.SetText("FormBak", "  " + row->m_strItemName);
        report.SetText("FloorNum", numbers.Floor());
        report.SetText("MainComNum", numbers.Large());
        report.SetText("DetailNum", numbers.Small());
        report.SetText("FormbakNum", numbers.Item());
        report.SetText("Formula", formula);
        report.SetText("Quantity", quantity);
        report.PostRecord();
    }
}

void FillMaterialDetail(IBillReport& report, const CString& title, const std::vector<CRecord_GJCL*>& rows, bool merging,
                        MaterialBill bill) {
    report.SetParameter("PrjName", title);
    // A mark that differs from an empty handle text, so that a first row without handles still
    // opens component 1 instead of staying at 0.
    CString lastHandle = "#";
    int componentNumber = 0;
    int partNumber = 1;
    const bool plates = bill == MaterialBill::Plates;
    for (const CRecord_GJCL* row : rows) {
        // Rows left out here never reach the numbering, so a component without a row in this bill
        // takes no number, and the same component can be numbered differently in the two material
        // bills.
        if (!Shown(row->m_nCount, merging) || !ShownIn(bill, row->m_strLargeClass)) continue;
        // A new handle text opens the next component and restarts its parts: rows with handles A,
        // A, B get 1.1, 1.2 and 2.1.
        if (row->m_strHandles != lastHandle) {
            ++componentNumber;
            partNumber = 1;
            lastHandle = row->m_strHandles;
        }
        CString number;
        number.Format("%d.%d", componentNumber, partNumber);
        CString componentText;
        componentText.Format("%d", componentNumber);
        // The main part's mark, then how many equal rows this one stands for.
        CString remark = row->m_bSinglePiece ? "#" : "";
        // The mark and the count can stand together: a main part that counts 3 rows gets "#3件",
        // any other such part "3件".
        if (merging && row->m_nCount >= 2) {
            CString pieces;
            pieces.Format("%d件", row->m_nCount);
            remark += pieces;
        }

        report.AppendRecord();
        report.SetText("Floor", row->m_strFloor);
        if (!plates) report.SetText("MainCom", row->m_strLargeClass);
        report.SetText("Detail", row->m_strSmallClass);
        report.SetText("AttrName", row->m_strAttName);
        report.SetText("Position", row->m_strPosition);
        report.SetText("Handle", row->m_strHandles);
        report.SetText("BanName", row->m_strPartName);
        report.SetText("Spec", Trimmed(row->m_strSize));
        report.SetText("Material", row->m_strMaterial);
        report.SetText("GJSpec", row->m_strComSize);
        report.SetText("Number", number);
        report.SetText("PNumber", componentText);
        report.SetText("Beizhu", remark);
        // Length stays that of one piece, while weight and area are totals: length 1200, weight
        // 10.5 and count 3 give 1200 and 31.5.
        report.SetNumber("Length", Rounded(Number(row->m_strLength), "%.1f"));
        // The plate bill sets neither this field nor MainCom.
        if (!plates) report.SetNumber("Weight", Rounded(Counted(row->m_strWeight, row->m_nCount, merging), "%.3f"));
        report.SetNumber("Area", Rounded(Counted(row->m_strArea, row->m_nCount, merging), "%.3f"));
        report.PostRecord();
        // Advances only after a record is posted, so part numbers run without gaps within a
        // component.
        ++partNumber;
    }
}

void FillSteelSummary(IBillReport& report, const CString& title, const std::vector<CRecord_GCHZ*>& rows) {
    report.SetParameter("PrjName", title);
    for (const CRecord_GCHZ* row : rows) {
        // Cladding is billed by area elsewhere, never by weight here.
        if (row->m_strName == "采光板" || row->m_strName == "夹芯板" || row->m_strName == "压型钢板") continue;
        report.AppendRecord();
        report.SetText("Name", row->m_strName);
        report.SetText("Spec", Trimmed(row->m_strSize));
        report.SetText("Material", row->m_strMaterial);
        report.SetText("Unit", row->m_strUnit);
        // Passed on as the number read from the text, without the rounding that the material bill
        // applies.
        report.SetNumber("Quantity", Number(row->m_strQuantity));
        report.PostRecord();
    }
}

// Each row gives one record, in the order received, without filter or count.
void FillBoltStatistics(IBillReport& report, const CString& title, const std::vector<CRecord_LSLM*>& rows) {
    report.SetParameter("PrjName", title);
    for (const CRecord_LSLM* row : rows) {
        report.AppendRecord();
        report.SetText("Floor", row->m_strFloor);
        report.SetText("MainCom", row->m_strLargeClass);
        report.SetText("Detail", row->m_strSmallClass);
        report.SetText("AttrName", row->m_strAttName);
        report.SetText("Position", row->m_strPosition);
        report.SetText("Diameter", row->m_strDiameter);
        report.SetText("Length", row->m_strLength);
        report.SetText("Type", row->m_strBoltKind);
        report.SetText("Rank", row->m_strBoltGrade);
        report.SetText("Material", row->m_strMaterial);
        report.SetText("Unit", row->m_strUnit);
        // Diameter, length and quantity go out as text, so the report receives them exactly as the
        // row holds them.
        report.SetText("Quantity", row->m_strQuantity);
        report.PostRecord();
    }
}

}  // namespace memberbrowser::bills

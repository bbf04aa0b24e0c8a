/*
 * Decides how many decimals a quantity is shown with, from its unit, and renders the value or
 * gives a number format to match. One static map from unit to decimals is shared by all of it.
 * Lookups and insertions fill the default table first if that has not happened yet, and both
 * output functions take their decimals from the lookup.
 */
#include <cstdlib>
#include <cmath>

#include "SheetFacts/Precision.h"
#include "win32/codepage.h"

std::map<CString, int> CPrecision::m_s_mapItems;

namespace {

// Whether the default table was filled; a unit inserted before that must not keep it
// from being filled.
bool& Filled() {
    static bool filled = false;
    return filled;
}

// emplace leaves an existing entry alone, so the first decimals given for a unit stay and a unit
// listed twice does no harm.
void Add(const CString& unit, int decimals) { CPrecision::m_s_mapItems.emplace(unit, decimals); }

}  // namespace

void CPrecision::Initial() {
    Filled() = true;
    static const char* const kThree[] = {"t",          "T",      "吨",       "千克",     "kg",
                                         "1000m",      "1000米", "1000m2",   "1000平方", "1000平米",
                                         "1000平方米", "1000m3", "1000立方", "1000立米", "1000立方米",
                                         "1000块",     "千块",   "1000根",   "千根",     "万元"};
    for (const char* unit : kThree) Add(unit, 3);
    // Three counted units are known by their code page 936 bytes.
    const CString bb6d = pv::codepage::GbkToUtf8("\xBB\x6D");
    const CString d66d = pv::codepage::GbkToUtf8("\xD6\x6D");
    const CString c46d = pv::codepage::GbkToUtf8("\xC4\x6D");
    const CString kNone[] = {
        "片",   "榀",     "台",   "台(块)", "个",   "个/套", "间",   "根", "块",   "架",     "项",   "处",     "付",
        "副",   "把",     "段",   "头",     "节点", "节",    "蹲位", "扇", "根",   "樘",     "套",   "只",     "位",
        "次",   "一个",   "座",   "步",     "组",   "个盆",  "盆",   "份", "分",   "孔",     "攒",   "条",     "件",
        "对",   "个井点", "井点", "个接头", "张",   "台次",  "排",   "字", "每口", "每口井", "每坑", "口",     "棵",
        "架次", "环",     bb6d,   "一次",   d66d,   c46d,    "接头", "株", "丛",   "支",     "盒",   "株/株丛"};
    for (const CString& unit : kNone) Add(unit, 0);
}

// The defaults go in first and win: inserting "kg" with 2 leaves it at 3.
void CPrecision::Insert(const CString& unit, int decimals) {
    if (!Filled()) Initial();
    Add(unit, decimals);
}

int CPrecision::Find(const CString& unit) {
    if (!Filled()) Initial();
    const auto found = m_s_mapItems.find(unit);
    // A unit the table lacks, such as "m", gets two decimals.
    return found == m_s_mapItems.end() ? 2 : found->second;
}

CString CPrecision::GetApproxByUnit(const CString& unit, const CString& value) {
    // The small addition rounds halves up whatever the binary value holds.
    const double v = std::atof(value) + 0.00001;
    CString text;
    switch (Find(unit)) {
        // The trailing blanks stand in for the missing decimals: "12    ", "12.00 " and "12.000"
        // are equally long.
        case 0: text.Format("%.0f    ", v); break;
        case 2: text.Format("%.2f ", v); break;
        case 3: text.Format("%.3f", v); break;
        default: break;
    }
    // Tests the rounded text, not the value: 0.0004 at three decimals prints "0.000" and becomes a
    // bare zero, while "0.001" stays.
    if (std::fabs(std::atof(text)) < 0.001) return "0    ";
    return text;
}

CString CPrecision::GetFormatByUnit(const CString& unit) {
    switch (Find(unit)) {
        case 0: return "0";
        case 2: return "0.00";
        case 3: return "0.000";
        default: return CString();
    }
}

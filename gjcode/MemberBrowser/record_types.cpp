/*
 * Reads the grid column definitions from an XML file and translates between column numbers and
 * fixed column codes. Load walks the Record elements and their Items, filling the steel or bolt
 * record and, in step with it, the matching code list. The lookup functions then answer from those
 * lists, which the whole process shares, whichever CDataRecordMng did the loading. Before a first
 * successful Load the lists are empty and every lookup gives -1.
 */
#include "record_types.h"

#include <cstdlib>
#include <iterator>

#include "XmlTreeReader/XMLTree.h"

namespace memberbrowser {

namespace {

constexpr const char* kVersion = "1.0";
// The position in the list is the code: RID_IDX is 0, RID_MAT is 3 and RID_REMARKS is 11.
// Reordering or inserting entries changes the codes, and RID_REMARKS must stay last because
// unknown identifiers fall back to the last entry.
constexpr const char* kSteelIds[] = {"RID_IDX",     "RID_SECTYPE", "RID_SECSPEC", "RID_MAT",
                                     "RID_FORMULA", "RID_LENGTH",  "RID_CNT",     "RID_SWEIGHT",
                                     "RID_TWEIGHT", "RID_SAREA",   "RID_TAREA",   "RID_REMARKS"};
// Numbered apart from the steel codes: RID_MAT is 1 here but 3 there, so a code means nothing
// without knowing its grid.
constexpr const char* kBoltIds[] = {"RID_IDX", "RID_MAT",    "RID_TYPE", "RID_GRADE",
                                    "RID_DIA", "RID_LENGTH", "RID_CNT",  "RID_REMARKS"};

// N comes from the array itself, so the fallback follows the list's length: an unknown identifier
// gives 11 for steel and 7 for bolts.
template <std::size_t N>
int CodeIn(const char* const (&ids)[N], const CString& id) {
    for (std::size_t code = 0; code < N; ++code)
        if (id.view() == ids[code]) return static_cast<int>(code);
    return static_cast<int>(N) - 1;
}

// A function-local static is built on first use, so the list is ready even for a caller that runs
// during static initialisation.
std::vector<int>& SteelCodes() {
    static std::vector<int> codes;
    return codes;
}
std::vector<int>& BoltCodes() {
    static std::vector<int> codes;
    return codes;
}

int CodeOfColumn(const std::vector<int>& codes, int column) {
    return column >= 0 && column < static_cast<int>(codes.size()) ? codes[static_cast<std::size_t>(column)] : -1;
}

// Searches from the right, so a repeated code gives its last column: with codes 0, 3, 3, code 3
// gives column 2.
int ColumnOfCode(const std::vector<int>& codes, int code) {
    for (int column = static_cast<int>(codes.size()) - 1; column >= 0; --column)
        if (codes[static_cast<std::size_t>(column)] == code) return column;
    return -1;
}

CString AttrOr(IXMLTree& tree, const char* name) {
    CString value;
    return tree.GetAttr(name, value) ? value : CString();
}

}  // namespace

int SteelCodeOf(const CString& id) { return CodeIn(kSteelIds, id); }
int BoltCodeOf(const CString& id) { return CodeIn(kBoltIds, id); }
int SteelCodeOfColumn(int column) { return CodeOfColumn(SteelCodes(), column); }
int SteelColumnOfCode(int code) { return ColumnOfCode(SteelCodes(), code); }
int BoltCodeOfColumn(int column) { return CodeOfColumn(BoltCodes(), column); }
int BoltColumnOfCode(int code) { return ColumnOfCode(BoltCodes(), code); }
const std::vector<int>& SteelCodeList() { return SteelCodes(); }
const std::vector<int>& BoltCodeList() { return BoltCodes(); }

CString CDataRecordMng::Load(const CString& path) {
    const CString file = "表格列定义文件“" + path + "”";
    IXMLTree* raw = nullptr;
    if (!CXMLTreeCreator::Allocate(raw)) return file + "无法读取";
    const std::unique_ptr<IXMLTree> tree(raw);
    if (!tree->Load(path.GetString()))
        return file + "无法读取：" +
               (tree->RefusedBecause().IsEmpty() ? CString("文件不存在或不是格式正确的XML文件")
                                                 : tree->RefusedBecause());
    // The records are made once and afterwards only emptied, so pointers from SteelRecord and
    // BoltRecord hold across a reload.
    if (!steel_) steel_ = std::make_unique<CDataRecord>();
    if (!bolt_) bolt_ = std::make_unique<CDataRecord>();
    steel_->Clear();
    bolt_->Clear();
    if (!tree->EnterRoot("RecordType")) return file + "的根元素不是<RecordType>";
    CString version;
    if (!tree->GetAttr("version", version) || version != kVersion)
        return file + "的版本为“" + version + "”，应为“" + kVersion + "”";
    SteelCodes().clear();
    BoltCodes().clear();
    int records = 0;
    tree->GetChildCount("Record", records);
    for (int r = 0; r < records; ++r) {
        if (!tree->EnterChild("Record", r)) break;
        CString type;
        // A record without its type ends the reading; the records before it stay.
        if (!tree->GetAttr("Type", type)) break;
        // Any type other than STEEL fills the bolt record. Two records of the same type are
        // appended one after the other.
        const bool steel = type == "STEEL";
        CDataRecord& record = steel ? *steel_ : *bolt_;
        int items = 0;
        tree->GetChildCount("Item", items);
        for (int i = 0; i < items; ++i) {
            if (!tree->EnterChild("Item", i)) break;
            CFieldItem item;
            // The code is pushed in the same pass as the item is appended, so entry i of the code
            // list and item i of the record describe the same column.
            item.ID = AttrOr(*tree, "ID");
            (steel ? SteelCodes() : BoltCodes()).push_back(steel ? SteelCodeOf(item.ID) : BoltCodeOf(item.ID));
            item.Name = AttrOr(*tree, "Name");
            item.Type = AttrOr(*tree, "Type");
            item.Relation = AttrOr(*tree, "Relation");
            // A missing or non-numeric width becomes 0.
            item.Width = std::atoi(AttrOr(*tree, "Width").GetString());
            record.Append(item);
            // Each EnterChild that succeeded needs its GoUp, or the next index would be looked up
            // under the wrong element.
            tree->GoUp();
        }
        tree->GoUp();
    }
    return CString();
}

}  // namespace memberbrowser

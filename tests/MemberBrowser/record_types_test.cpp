/*
 * Checks how a column definition file becomes the steel and bolt column records and their code
 * lists. A load fills the records held by the manager, while the codes are read through free
 * functions that take no manager, so they outlive a load that empties the records. Load returns an
 * empty text on success and the message for the user otherwise.
 */
#include <gtest/gtest.h>

#include <string>

#include "record_types.h"
#include "temp_dir.h"
#include "win32/codepage.h"

namespace memberbrowser {
namespace {

// Flattens a record to "name/type/width" items parted by blanks, so one comparison covers order
// and content. A null record gives an empty text, because the loop tests the pointer before asking
// for the count.
std::string Columns(const CDataRecord* record) {
    std::string text;
    for (int i = 0; record && i < record->GetCount(); ++i) {
        const CFieldItem& item = record->GetAt(i);
        text += (text.empty() ? "" : " ") + item.Name.str() + "/" + item.Type.str() + "/" + std::to_string(item.Width);
    }
    return text;
}

constexpr const char* kTwoSteelRecords =
    "<?xml version=\"1.0\" encoding=\"GB2312\"?>\n"
    "<RecordType version=\"1.0\">"
    "<Record Type=\"STEEL\"><Item ID=\"RID_IDX\" Name=\"序号\" Type=\"READONLY\" Width=\"40\"/>"
    "<Item ID=\"RID_WHATEVER\" Name=\"附注\" Type=\"\" Width=\"80\"/></Record>"
    "<Record Type=\"BOLT\"><Item ID=\"RID_DIA\" Name=\"直径\" Type=\"COMBO\" Width=\"60\"/>"
    "<Item ID=\"RID_NEW\" Name=\"新\"/></Record>"
    "<Record Type=\"STEEL\"><Item ID=\"RID_MAT\" Name=\"材质\" Type=\"COMBO\" Width=\"60\"/></Record>"
    "</RecordType>";

TEST(MemberBrowserRecordTypes, ReadsRecordsInFileOrderWithTheirCodes) {
    pv::test::TempDir dir;
    CDataRecordMng records;
    records.Load(dir.Write("RecordType.xml", pv::codepage::Utf8ToGbk(kTwoSteelRecords)).c_str());
    // The second STEEL record is appended to the first, not put in its place, so 材质 becomes the
    // third column although a BOLT record stands between them. An item without Type and Width
    // reads as an empty type and width 0.
    EXPECT_EQ(Columns(records.SteelRecord()), "序号/READONLY/40 附注//80 材质/COMBO/60");
    EXPECT_EQ(Columns(records.BoltRecord()), "直径/COMBO/60 新//0");
    EXPECT_EQ(SteelCodeList(), (std::vector<int>{0, 11, 3}));
    EXPECT_EQ(BoltCodeList(), (std::vector<int>{4, 7}));
    // Code 3 is the third entry of {0, 11, 3}, hence column 2; a code or column that is not in the
    // list gives -1.
    EXPECT_EQ(SteelColumnOfCode(3), 2);
    EXPECT_EQ(SteelColumnOfCode(5), -1);
    EXPECT_EQ(BoltCodeOfColumn(1), 7);
    EXPECT_EQ(BoltCodeOfColumn(2), -1);
}

// Another version empties both records but keeps the code lists; a file that cannot be
// read changes nothing; a record without its type ends the reading.
TEST(MemberBrowserRecordTypes, OtherVersionsAndBrokenFiles) {
    pv::test::TempDir dir;
    CDataRecordMng records;
    EXPECT_EQ(records.Load(dir.Write("a.xml", kTwoSteelRecords).c_str()), "");
    const CString missing = dir.File("missing.xml").c_str();
    EXPECT_EQ(records.Load(missing), "表格列定义文件“" + missing + "”无法读取：文件不存在或不是格式正确的XML文件");
    EXPECT_EQ(records.SteelRecord()->GetCount(), 3);

    const CString other = dir.Write("b.xml",
                                    "<RecordType version=\"2.0\"><Record Type=\"STEEL\"><Item ID=\"RID_IDX\"/>"
                                    "</Record></RecordType>")
                              .c_str();
    EXPECT_EQ(records.Load(other), "表格列定义文件“" + other + "”的版本为“2.0”，应为“1.0”");
    EXPECT_EQ(records.SteelRecord()->GetCount(), 0);
    EXPECT_EQ(records.BoltRecord()->GetCount(), 0);
    EXPECT_EQ(SteelCodeList(), (std::vector<int>{0, 11, 3}));

    records.Load(dir.Write("c.xml",
                           "<RecordType version=\"1.0\"><Record Type=\"STEEL\"><Item ID=\"RID_CNT\"/>"
                           "</Record><Record><Item ID=\"RID_IDX\"/></Record>"
                           "<Record Type=\"BOLT\"><Item ID=\"RID_IDX\"/></Record></RecordType>")
                     .c_str());
    // The steel record ahead of the typeless one still counts and replaces the old list, while the
    // BOLT record behind it is never reached.
    EXPECT_EQ(SteelCodeList(), (std::vector<int>{6}));
    EXPECT_EQ(records.BoltRecord()->GetCount(), 0);
}

}  // namespace
}  // namespace memberbrowser

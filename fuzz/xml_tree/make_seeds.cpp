// Seeds for the XML tree cursor: the setting files it serves, in code page 936 and in
// UTF-8, with and without a declaration.
#include <string>

#include "fuzz_support.h"
#include "win32/codepage.h"

// Writes four small XML files into the seed folder. One record text is stored in two encodings, so
// both files carry the same elements and attributes and differ only in declaration and bytes.
int main(int argc, char** argv) {
    const std::string folder = pv::fuzz::SeedFolder(argc, argv);
    // Kept without a declaration, because each file below puts its own in front.
    const std::string records =
        "<RecordType version=\"1.0\">\n"
        "  <Record Type=\"STEEL\">\n"
        "    <Item ID=\"RID_IDX\" Name=\"序号\" Type=\"READONLY\" Relation=\"\" Width=\"40\"/>\n"
        "    <Item ID=\"RID_MAT\" Name=\"材质\" Type=\"COMBO\" Relation=\"\" Width=\"60\"/>\n"
        "  </Record>\n"
        "  <Record Type=\"BOLT\"><Item ID=\"RID_DIA\" Name=\"直径\" Type=\"COMBO\"/></Record>\n"
        "</RecordType>\n";
    pv::fuzz::WriteBytes(folder + "/record_types_gbk.xml",
                         pv::codepage::Utf8ToGbk("<?xml version=\"1.0\" encoding=\"GB2312\"?>\n" + records));
    pv::fuzz::WriteBytes(folder + "/record_types_utf8.xml", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n" + records);
    // With no declaration, nothing in the text names its encoding. The nested ITEMs share one
    // name, so the inner two are told apart only by index, 0 and 1.
    pv::fuzz::WriteBytes(folder + "/toolbar_undeclared_gbk.xml",
                         pv::codepage::Utf8ToGbk("<TOOLBAR><ITEM NAME=\"标准\" SHOW=\"1\" NORMALIMG=\"n.bmp\">"
                                                 "<ITEM CMDNAME=\"SSCMD_NEWCOM\"/><ITEM CMDNAME=\"SSCMD_SAVE\"/>"
                                                 "</ITEM></TOOLBAR>"));
    // Only elements count as children: the root has two despite the note between them, and the
    // second Component has none although it holds text.
    pv::fuzz::WriteBytes(folder + "/plugins.xml",
                         "<ComWizSetting version=\"1.0\"><Component Name=\"CUSTOM\" Plug=\"UserPartKit.dll\"/>"
                         "<!-- note --><Component Name=\"LIBDEFINE\" Plug=\"AtlasPartKit.dll\">text &amp; more"
                         "</Component></ComWizSetting>");
    return 0;
}

// Loading files in the encodings they declare, and failing loads.
#include <gtest/gtest.h>

#include <string>

#include "msxml/msxml.h"
#include "temp_dir.h"
#include "win32/codepage.h"

namespace {

using namespace MSXML2;

// Writes the same small document in several encodings and loads each file, then loads files that
// must fail. Successful loads are judged by one attribute read back as UTF-8, failing ones by a
// fragment of the reason and by the document being empty afterwards. The body carries no XML
// declaration, so each case can put its own in front or go without.
const std::string kBody = "<系统构件信息 name=\"钢结构\"><组 name=\"梁\"/></系统构件信息>";

std::string Declared(const char* encoding) {
    return std::string("<?xml version=\"1.0\" encoding=\"") + encoding + "\"?>\n";
}

TEST(Encoding, ChineseTextsReadTheSameFromEveryEncoding) {
    pv::test::TempDir dir;
    const std::string gbkBody = pv::codepage::Utf8ToGbk(kBody);
    struct Case {
        const char* name;
        std::string bytes;
    };
    // The last case has neither a declaration nor a byte order mark, so its GBK bytes alone must
    // lead to the right reading. "gb2312" is given the same bytes as "GBK".
    const Case cases[] = {
        {"utf8.xml", Declared("UTF-8") + kBody}, {"bom.xml", "\xEF\xBB\xBF" + kBody},
        {"gbk.xml", Declared("GBK") + gbkBody},  {"gb2312.xml", Declared("gb2312") + gbkBody},
        {"undeclared-gbk.xml", gbkBody},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const IXMLDOMDocumentPtr document = CreateDOMDocument();
        ASSERT_TRUE(document->load(dir.Write(c.name, c.bytes))) << document->parseErrorReason();
        const IXMLDOMNodePtr group = document->selectSingleNode("系统构件信息/组");
        ASSERT_TRUE(group);
        EXPECT_EQ(group->attributes()->getNamedItem("name")->text(), "梁");
    }
}

TEST(Encoding, AFailedLoadLeavesAnEmptyDocumentAndSaysWhy) {
    pv::test::TempDir dir;
    struct Case {
        std::string path;
        const char* reason;
    };
    // The broken-late case puts 603 bytes before the unclosed element, and the long-name case
    // declares an encoding name of 600 bytes that are not text; both would make a long reason if
    // copied whole. The lying case declares UTF-8 over GBK bytes.
    const Case cases[] = {
        {dir.File("missing.xml"), "cannot open"},
        {dir.Write("broken.xml", "<a><b></a>"), "offset"},
        {dir.Write("broken-late.xml", "<a>" + std::string(600, 'x') + "<b></a>"), "near \""},
        {dir.Write("empty.xml", ""), "document element"},
        {dir.Write("ebcdic.xml", Declared("EBCDIC") + "<a/>"), "unsupported encoding"},
        {dir.Write("lying.xml", Declared("UTF-8") + pv::codepage::Utf8ToGbk(kBody)), "not UTF-8"},
        {dir.Write("long-name.xml", "<?xml encoding=\"" + std::string(600, '\xB8') + "\"?><a/>"),
         "unsupported encoding \"\\xB8\\xB8"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const IXMLDOMDocumentPtr document = CreateDOMDocument();
        // A good load comes first, so anything kept from it after the failing load would show in
        // the checks below.
        ASSERT_TRUE(document->load(dir.Write("good.xml", kBody)));
        EXPECT_FALSE(document->load(c.path));
        EXPECT_NE(document->parseErrorReason().find(c.reason), std::string::npos) << document->parseErrorReason();
        // The file's own bytes appear as a short excerpt at most.
        EXPECT_LT(document->parseErrorReason().size(), c.path.size() + 250) << document->parseErrorReason();
        EXPECT_FALSE(document->documentElement());
        EXPECT_FALSE(document->selectSingleNode("系统构件信息"));
        EXPECT_EQ(document->childNodes()->length(), 0);
    }
}

TEST(Encoding, WindowsSeparatorsReachTheFile) {
    pv::test::TempDir dir;
    std::string path = dir.Write("sub/c.xml", kBody);
    // Turns every separator of the full path, not just the one before c.xml, into a backslash.
    for (char& c : path)
        if (c == '/') c = '\\';
    const IXMLDOMDocumentPtr document = CreateDOMDocument();
    EXPECT_TRUE(document->load(path)) << document->parseErrorReason();
}

}  // namespace

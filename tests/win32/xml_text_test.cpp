/*
 * Runs byte strings in several encodings through the XML decoder and compares the UTF-8 text that
 * comes back, then feeds it input it has to refuse. DecodeXmlText works in place, so each case
 * hands it a copy and looks at that same string afterwards. The last test fixes the exact wording
 * of error excerpts.
 */
#include "win32/xml_text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(XmlText, DecodesEveryEncodingTheSystemsFilesUse) {
    struct Case {
        const char* what;
        std::string bytes;
        std::string text;
    };
    // The UTF-16 cases pass a length of 10, two mark bytes and four two-byte units, because the
    // plain constructor would stop at the first zero byte.
    const Case cases[] = {
        {"UTF-8 declared", "<?xml version=\"1.0\" encoding=\"UTF-8\"?><a n=\"钢\"/>",
         "<?xml version=\"1.0\" encoding=\"UTF-8\"?><a n=\"钢\"/>"},
        {"UTF-8 byte-order mark", "\xEF\xBB\xBF<a/>", "<a/>"},
        {"GBK declared", "<?xml version='1.0' encoding='GB2312'?><a n=\"\xB8\xD6\"/>",
         "<?xml version='1.0' encoding='GB2312'?><a n=\"钢\"/>"},
        {"nothing declared, not UTF-8", "<a n=\"\xB8\xD6\"/>", "<a n=\"钢\"/>"},
        {"UTF-16 little-endian", std::string("\xFF\xFE<\0a\0/\0>\0", 10), "<a/>"},
        {"UTF-16 big-endian", std::string("\xFE\xFF\0<\0a\0/\0>", 10), "<a/>"},
        {"ISO-8859-1", "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><a n=\"\xE9\"/>",
         "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><a n=\"é\"/>"},
    };
    for (const Case& c : cases) {
        std::string bytes = c.bytes;
        std::string error;
        EXPECT_TRUE(pv::codepage::DecodeXmlText(bytes, error)) << c.what << ": " << error;
        EXPECT_EQ(bytes, c.text) << c.what;
    }
}

TEST(XmlText, RefusesUnknownEncodingsAndFalseDeclarations) {
    // The second text declares UTF-8, but B8 cannot start a UTF-8 character. A declaration that
    // fails is an error, whereas the same bytes with nothing declared are read as GBK above.
    for (std::string bytes : {std::string("<?xml version=\"1.0\" encoding=\"Shift_JIS\"?><a/>"),
                              std::string("<?xml version=\"1.0\" encoding=\"utf-8\"?><a n=\"\xB8\xD6\"/>")}) {
        std::string error;
        EXPECT_FALSE(pv::codepage::DecodeXmlText(bytes, error)) << bytes;
        EXPECT_FALSE(error.empty());
    }
}

TEST(XmlText, ErrorsQuoteAShortPrintableExcerpt) {
    struct Case {
        std::string bytes;
        std::string excerpt;
    };
    // The limit is 40 characters, not bytes: 39 x and one three-byte character make 42 bytes and
    // stay whole.
    const Case cases[] = {
        {"", ""},
        {"<a n=\"钢\\\">", "<a n=\\\"钢\\\\\\\">"},
        {"a\tb\n\xB8\xD6\x7F", "a\\x09b\\x0A\\xB8\\xD6\\x7F"},
        {std::string(41, 'x'), std::string(40, 'x') + "..."},
        {std::string(39, 'x') + "钢", std::string(39, 'x') + "钢"},  // never half a character
        {std::string(39, 'x') + "钢x", std::string(39, 'x') + "钢..."},
    };
    for (const Case& c : cases) EXPECT_EQ(pv::codepage::ErrorExcerpt(c.bytes), c.excerpt) << c.bytes;

    EXPECT_EQ(pv::codepage::DescribeParseError("<a><b></a>", 8, "mismatch"), "mismatch at offset 8, near \"a>\"");
    // An offset past the end is brought back to the text's length, here 3.
    EXPECT_EQ(pv::codepage::DescribeParseError("<a>", 99, "end"), "end at offset 3, near \"\"");

    std::string bytes = "<?xml version=\"1.0\" encoding=\"" + std::string(500, 'x') + "\"?><a/>";
    std::string error;
    EXPECT_FALSE(pv::codepage::DecodeXmlText(bytes, error));
    EXPECT_EQ(error, "unsupported encoding \"" + std::string(40, 'x') + "...\"");
}

}  // namespace

/*
 * Checks the report template's text format by parsing whole templates from memory and from files.
 * Good text is compared field by field, then formatted and parsed again. Bad text must give the
 * line and the reason while leaving the caller's template as it was.
 */
#include <gtest/gtest.h>

#include "GridReport/grf_template.h"
#include "temp_dir.h"

namespace gridreport {
namespace {

// Mixes what the parser has to put up with: a comment ahead of the first statement, one line
// ending in CR LF, an empty line, a fractional width and blanks around a caption.
constexpr const char* kSteelTemplate =
    "# the steel summary\n"
    "gridreport 1\r\n"
    "title 钢材分类汇总表\n"
    "paper A3 landscape\n"
    "parameter PrjName\n"
    "\n"
    "field Name 14 text 名称\n"
    "field Quantity 12.5 number 3  数量 (kg) \n";

TEST(GridReportTemplate, ReadsEveryStatementAndWritesWhatItReads) {
    GrfTemplate grf;
    GrfError error;
    ASSERT_TRUE(ParseGrfTemplate(kSteelTemplate, grf, error)) << error.Text();
    EXPECT_EQ(grf.title, "钢材分类汇总表");
    EXPECT_EQ(grf.paper, Paper::A3);
    EXPECT_EQ(grf.orientation, Orientation::Landscape);
    EXPECT_EQ(grf.parameters, std::vector<std::string>{"PrjName"});
    ASSERT_EQ(grf.fields.size(), 2u);
    EXPECT_EQ(grf.fields[0], (GrfField{"Name", "名称", 14, false, 0}));
    // The caption loses its outer blanks but keeps the one before "(kg)". In the text the order is
    // name, width, kind, decimals, caption, which differs from the order of the struct.
    EXPECT_EQ(grf.fields[1], (GrfField{"Quantity", "数量 (kg)", 12.5, true, 3}));
    EXPECT_EQ(grf.FieldIndex("Quantity"), 1);
    EXPECT_EQ(grf.FieldIndex("quantity"), -1);

    GrfTemplate again;
    // Compares the parsed templates and not the texts, so comments and spacing need not come back.
    ASSERT_TRUE(ParseGrfTemplate(FormatGrfTemplate(grf), again, error)) << error.Text();
    EXPECT_EQ(again, grf);
}

TEST(GridReportTemplate, RefusesBadValuesWithTheLineAndTheReason) {
    const std::string head = "gridreport 1\ntitle T\n";
    const struct {
        std::string text;
        int line;
        // Only a part of the expected message, searched for within the full reason.
        const char* reason;
    } cases[] = {
        {"", 1, "first statement must be"},
        {"title T\n", 1, "first statement must be"},
        {"gridreport 2\n", 1, "unknown template version"},
        {"gridreport 1\nfield A 5 text a\n", 2, "no title"},
        {head, 2, "no field"},
        {head + "title U\n", 3, "a second title"},
        {head + "field 1A 5 text a\n", 3, "not a field name"},
        {head + "field A 5 text a\nfield A 6 text b\n", 4, "named twice"},
        {head + "field A 0 text a\n", 3, "not a number from 1 to 200"},
        {head + "field A 201 text a\n", 3, "not a number from 1 to 200"},
        {head + "field A nan text a\n", 3, "not a number from 1 to 200"},
        {head + "field A 5x text a\n", 3, "not a number from 1 to 200"},
        {head + "field A 5 number 7 a\n", 3, "from 0 to 6"},
        {head + "field A 5 number -1 a\n", 3, "from 0 to 6"},
        {head + "field A 5 date a\n", 3, "neither text nor number"},
        {head + "field A 5 text\n", 3, "an empty caption"},
        {head + "field A 5 text a\x01z\n", 3, "not printable UTF-8"},
        {head + "field A 5 text \xE9\x92\n", 3, "not printable UTF-8"},
        {head + "field A 5 text \xC0\xAF\n", 3, "not printable UTF-8"},
        {head + "paper A5 portrait\n", 3, "unknown paper"},
        {head + "paper A4 upright\n", 3, "unknown orientation"},
        {head + "paper A4 portrait\npaper A4 portrait\n", 4, "a second paper"},
        {head + "parameter PrjName\nparameter PrjName\n", 4, "named twice"},
        {head + "parameter Prj Name\n", 3, "more than a parameter name"},
        {head + "colour red\n", 3, "unknown statement \"colour\""},
        {head + "gridreport 1\n", 3, "a second \"gridreport\""},
    };
    // Three rows hold bad caption bytes: a control character, a three-byte UTF-8 sequence cut
    // after two bytes, and "\xC0\xAF", an overlong form of a slash. In the first, the "z" ends the
    // hex escape, which a letter from a to f would have extended. The widths 0 and 201 lie just
    // outside the allowed range.
    for (const auto& c : cases) {
        GrfTemplate grf;
        // A marker that shows whether a failed parse wrote to the output.
        grf.title = "kept";
        GrfError error;
        EXPECT_FALSE(ParseGrfTemplate(c.text, grf, error)) << c.text;
        EXPECT_EQ(error.line, c.line) << c.text << " -> " << error.Text();
        EXPECT_NE(error.reason.find(c.reason), std::string::npos) << c.text << " -> " << error.Text();
        EXPECT_EQ(grf.title, "kept") << "a refused template leaves the old one";
    }
}

TEST(GridReportTemplate, AFileThatCannotBeReadIsRefusedAsAWhole) {
    pv::test::TempDir folder;
    GrfTemplate grf;
    GrfError error;
    EXPECT_FALSE(ReadGrfTemplate(folder.File("missing.grf"), grf, error));
    EXPECT_EQ(error.line, 0);
    EXPECT_NE(error.Text().find("missing.grf"), std::string::npos);
    EXPECT_TRUE(ReadGrfTemplate(folder.Write("steel.grf", kSteelTemplate), grf, error)) << error.Text();
}

}  // namespace
}  // namespace gridreport

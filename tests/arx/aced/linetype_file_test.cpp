/*
 * Runs the line-type file reader on short texts and compares the patterns it takes and the
 * problems it reports. A definition is a name line starting with "*" followed by a pattern line
 * starting with "A". One bad definition does not stop the reader, so taken patterns and problems
 * can come from the same text. No drawing or command is needed, as the reader works on a string.
 */
#include <gtest/gtest.h>

#include "aced/linetype_file.h"

namespace {

// What the reader takes of each definition, and the reason it gives for what it skips.
TEST(LinetypeFileTest, TakesPlainDashPatternsAndNamesWhatItSkips) {
    struct Case {
        const char* text;
        std::vector<std::pair<std::string, std::vector<double>>> taken;
        // Lines count from 1. A bad pattern is reported at its own line, but a missing one at the
        // line of the name.
        std::vector<std::string> problems;
    };
    const Case cases[] = {
        {";; comment\r\n*PV_DASHLINE,Guide __ __\r\nA,300,-150\r\n", {{"PV_DASHLINE", {300, -150}}}, {}},
        {"*DOTS\n  a , 0 , -2.5 \n", {{"DOTS", {0, -2.5}}}, {}},
        {"*SHAPE,x\nA,1,[X,a.shx],-1\n",
         {},
         {"line 2: line type \"SHAPE\" skipped: shapes and texts in a pattern are not supported"}},
        {"*BAD\nA,1e999,-1\n", {}, {"line 2: line type \"BAD\" skipped: \"1e999\" is not a dash length"}},
        {"*NOALIGN\nB,1,-1\n",
         {},
         {"line 2: line type \"NOALIGN\" skipped: the pattern does not start with the alignment \"A\""}},
        {"*EMPTY\nA\n", {}, {"line 2: line type \"EMPTY\" skipped: a pattern holds 1 to 12 dashes"}},
        {"*LONG\nA,1,-1,1,-1,1,-1,1,-1,1,-1,1,-1,1\n",
         {},
         {"line 2: line type \"LONG\" skipped: a pattern holds 1 to 12 dashes"}},
        {"*LONE\n*NEXT\nA,1\n", {{"NEXT", {1}}}, {"line 1: line type \"LONE\" has no pattern"}},
        {"A,1,-1\n*LAST\n",
         {},
         {"line 1: a pattern without a line-type name", "line 2: line type \"LAST\" has no pattern"}},
        {"*A/B\nA,1\n", {}, {"line 1: \"A/B\" is not a line-type name", "line 2: a pattern without a line-type name"}},
        // The first definition of a name counts.
        {"*TWICE\nA,1\n*twice\nA,2\n", {{"TWICE", {1}}}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const aced::LinetypeFile file = aced::ParseLinetypeFile(c.text);
        // Reduced to names and dashes, since descriptions are not part of the table.
        std::vector<std::pair<std::string, std::vector<double>>> taken;
        for (const aced::LinetypeDefinition& d : file.definitions) taken.emplace_back(d.name, d.dashes);
        EXPECT_EQ(taken, c.taken);
        EXPECT_EQ(file.problems, c.problems);
    }
    const aced::LinetypeFile file = aced::ParseLinetypeFile("*PV_DASHLINE,Guide __ __\nA,300,-150\n");
    // Lookup ignores case, in line with "*twice" counting as a repeat of "*TWICE" above.
    ASSERT_NE(file.find("pv_dashline"), nullptr);
    EXPECT_EQ(file.find("pv_dashline")->description, "Guide __ __");
    EXPECT_EQ(file.find("PV_NOSUCH"), nullptr);
}

}  // namespace

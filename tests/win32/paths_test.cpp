/*
 * Checks the path helpers, which work on text alone and accept "/" and "\" mixed in one path. One
 * table splits paths into folder, name, stem and extension; the other tests cover joining,
 * comparing without case, and Win32 wildcards.
 */
#include "win32/paths.h"

#include <gtest/gtest.h>

#include "win32/files.h"

namespace {

TEST(Paths, SplitsAtTheLastSeparatorOfEitherKind) {
    struct Case {
        const char* path;
        const char* folder;
        const char* name;
        const char* stem;
        const char* extension;
    };
    // Only the last dot of the name counts, so "equipment.Zpf.bak" has the stem "equipment.Zpf". A
    // dot that starts the name begins no extension, a file in the root keeps "/" as its folder,
    // and a trailing separator leaves the name empty.
    const Case cases[] = {
        {"d:\\work\\p1\\p1.pvs", "d:\\work\\p1", "p1.pvs", "p1", ".pvs"},
        {"/opt/pv/sys16\\memberbrowser.dll", "/opt/pv/sys16", "memberbrowser.dll", "memberbrowser", ".dll"},
        {"sys/GjData\\matshowsetting.ini", "sys/GjData", "matshowsetting.ini", "matshowsetting", ".ini"},
        {"PvHub.arx", "", "PvHub.arx", "PvHub", ".arx"},
        {"/czsz.ini", "/", "czsz.ini", "czsz", ".ini"},
        {"a\\b.c\\README", "a\\b.c", "README", "README", ""},  // a dot in the folder is no extension
        {"x/equipment.Zpf.bak", "x", "equipment.Zpf.bak", "equipment.Zpf", ".bak"},
        {"x/.profile", "x", ".profile", ".profile", ""},
        {"x/计算日志.txt", "x", "计算日志.txt", "计算日志", ".txt"},
        {"folder\\", "folder", "", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(pv::path::Folder(c.path), c.folder);
        EXPECT_EQ(pv::path::FileName(c.path), c.name);
        EXPECT_EQ(pv::path::Stem(c.path), c.stem);
        EXPECT_EQ(pv::path::Extension(c.path), c.extension);
    }
}

TEST(Paths, JoinsAndConvertsToNativeForm) {
    EXPECT_EQ(pv::path::ToNative("d:\\work\\p1\\p1.pvs"), "d:/work/p1/p1.pvs");
    EXPECT_EQ(pv::path::Join("/opt/sys", "pvinfo.ini"), "/opt/sys/pvinfo.ini");
    // Separators on both sides of the joint collapse into one, and an empty folder adds none, so a
    // relative name does not turn into one at the root.
    EXPECT_EQ(pv::path::Join("/opt/sys/", "\\pvinfo.ini"), "/opt/sys/pvinfo.ini");
    EXPECT_EQ(pv::path::Join("/opt\\sys", "GjData\\ToolBar.xml"), "/opt/sys/GjData/ToolBar.xml");
    EXPECT_EQ(pv::path::Join("", "czsz.ini"), "czsz.ini");
}

TEST(Paths, ComparesWithoutCaseAndSeparatorKind) {
    EXPECT_TRUE(pv::path::EqualNoCase("D:\\Work\\P1.PVS", "d:/work/p1.pvs"));
    EXPECT_FALSE(pv::path::EqualNoCase("d:/work/p1.pvs", "d:/work/p1.pvs.bak"));
    EXPECT_LT(pv::path::CompareNoCase("a/B", "a/c"), 0);
    // When one path is the start of the other, the longer one sorts after it.
    EXPECT_GT(pv::path::CompareNoCase("a/b/c", "a/b"), 0);
}

TEST(Paths, MatchesWin32Wildcards) {
    struct Case {
        const char* name;
        const char* pattern;
        bool matches;
    };
    // "?" stands for one character, not one byte: "主梁" takes two although it is six bytes in
    // UTF-8. "*.*" also matches a name without a dot. For "abcabd" against "*abd" the first "ab"
    // leads nowhere, so the star has to take in more and try again.
    const Case cases[] = {
        {"main.BAK", "*.bak", true},
        {"main.bak.old", "*.bak", false},
        {"README", "*.*", true},
        {"a.tmp", "*.tmp", true},
        {"tmp", "*.tmp", false},
        {"p1.pvs", "p?.pvs", true},
        {"主梁.xml", "??.xml", true},
        {"主梁.xml", "?.xml", false},
        {"abcabd", "*abd", true},
        {"", "*", true},
        {"x", "", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(pv::path::MatchesWildcard(c.name, c.pattern), c.matches) << c.name << " ~ " << c.pattern;
}

}  // namespace

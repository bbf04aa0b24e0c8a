// Seeds for the export set's ".commit" list: the list a commit writes, one with
// Windows line ends and no last line end, and one naming what the set must never move
// (the list itself, a folder, a link, a path out of the folder, the folder's parent).
#include <string>

#include "fuzz_support.h"

int main(int argc, char** argv) {
    const std::string folder = pv::fuzz::SeedFolder(argc, argv);
    pv::fuzz::WriteBytes(folder + "/committed.commit", "a.xls\nb.xls\n");
    pv::fuzz::WriteBytes(folder + "/windows-lines.commit", "a.xls\r\nb.xls");
    pv::fuzz::WriteBytes(folder + "/never-moved.commit",
                         ".commit\nsheets\nlink.xls\nsheets/c.xls\n../elsewhere/a.xls\n..\n.\n\nb.xls\n");
    return 0;
}

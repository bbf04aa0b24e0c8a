// Seeds for the line-type file harness: plain patterns with CR LF line ends and
// comments, dots and leading blanks, and the lines the reader skips (shapes, a header
// without a pattern, a pattern without a header, too many dashes).
#include <string>

#include "fuzz_support.h"

int main(int argc, char** argv) {
    const std::string folder = pv::fuzz::SeedFolder(argc, argv);
    pv::fuzz::WriteBytes(folder + "/plain.lin",
                         ";; guide lines\r\n*PV_DASHLINE,Guide dash __  __\r\nA,300,-150\r\n"
                         "*PV_CENTERLINE,Centre ____ _ ____\r\nA,600,-100,100,-100\r\n");
    pv::fuzz::WriteBytes(folder + "/dots.lin", "*DOTS,. . .\n  a, 0, -2.5e1\n*GAPFIRST\nA,-50,100,100\n");
    pv::fuzz::WriteBytes(folder + "/skipped.lin",
                         "*SHAPE,x\nA,1,[X,a.shx],-1\n*LONE\nA,1,-1\n*LONG\nA,1,-1,1,-1,1,-1,1,-1,1,-1,1,-1,1\n"
                         "*A/B\nA,1\n*TWICE\nA,1\n*twice\nA,2\n");
    return 0;
}

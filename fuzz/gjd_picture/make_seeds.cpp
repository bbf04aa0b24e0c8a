// Seeds for the section picture harness: the pictures of an I section and of a pipe
// drawn as the section dialogs draw them, a picture without elements, one with comments,
// blank lines and line ends of both kinds, a brace picture with its named values, one
// refused for a value named twice, and one refused for an unknown element.
#include <string>

#include "fuzz_support.h"

int main(int argc, char** argv) {
    const std::string folder = pv::fuzz::SeedFolder(argc, argv);
    pv::fuzz::WriteBytes(folder + "/i-section.GJD",
                         "GJD 1\n"
                         "LINE 0 0 150 0\nLINE 150 0 150 10\nLINE 150 10 80 10\nLINE 80 10 80 290\n"
                         "LINE 80 290 150 290\nLINE 150 290 150 300\nLINE 150 300 0 300\nLINE 0 300 0 290\n"
                         "LINE 0 290 70 290\nLINE 70 290 70 10\nLINE 70 10 0 10\nLINE 0 10 0 0\n");
    pv::fuzz::WriteBytes(folder + "/pipe.GJD", "GJD 1\nARC 0 0 50 0 360\nARC 0 0 45.5 0 0\n");
    pv::fuzz::WriteBytes(folder + "/angle-with-fillet.GJD",
                         "; angle 100*10\r\n\r\nGJD 1\r\n  LINE 0 0 100 0\r\nLINE 100 0 100 10\r\n"
                         "\tARC 20 20 10 180 270\r\nLINE -1.5e1 2.25 0.125 3E2\n; end\n");
    pv::fuzz::WriteBytes(folder + "/empty-picture.GJD", "GJD 1\n");
    pv::fuzz::WriteBytes(folder + "/brace-with-values.GJD",
                         "GJD 1\nLINE 0 0 600 0\nLINE 0 0 600 300\nLINE 0 300 600 0\n"
                         "VALUE a1 -60 150\nVALUE a2 -60 20\nVALUE d1 30 -40\nVALUE d2 300 -40\nVALUE d3 570 -40\n");
    pv::fuzz::WriteBytes(folder + "/value-named-twice.GJD", "GJD 1\nVALUE d1 0 0\nVALUE d1 1 1\n");
    pv::fuzz::WriteBytes(folder + "/unknown-element.GJD", "GJD 1\nCIRCLE 0 0 5\n");
    return 0;
}

// Seeds for the bitmap harness, written by the bitmap writer: a toolbar strip of three
// 16 by 16 images at every depth it is written in, a small picture at 24 and 32 bits
// whose rows need padding, and a strip cut short.
#include <string>

#include "fuzz_support.h"
#include "mfc/bitmap_file.h"

namespace {

pv::bmp::Image Strip() {
    pv::bmp::Image strip(48, 16, RGB(192, 192, 192));
    for (int i = 0; i < 12; ++i) {
        strip.Set(2 + i, 2 + i, RGB(0, 0, 128));
        strip.Set(18 + i, 8, RGB(255, 0, 0));
        strip.Set(40, 2 + i, RGB(0, 128, 0));
    }
    return strip;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string folder = pv::fuzz::SeedFolder(argc, argv);
    const pv::bmp::Image strip = Strip();
    for (const int bits : {4, 8, 24, 32})
        pv::fuzz::WriteBytes(folder + "/strip-" + std::to_string(bits) + ".bmp", pv::bmp::EncodeBmp(strip, bits));
    pv::bmp::Image mono(17, 3, RGB(255, 255, 255));
    mono.Set(16, 2, RGB(0, 0, 0));
    pv::fuzz::WriteBytes(folder + "/mono.bmp", pv::bmp::EncodeBmp(mono, 1));
    pv::bmp::Image small(5, 3, RGB(10, 20, 30));
    small.Set(4, 0, RGB(200, 100, 50));
    pv::fuzz::WriteBytes(folder + "/small-24.bmp", pv::bmp::EncodeBmp(small, 24));
    pv::fuzz::WriteBytes(folder + "/small-32.bmp", pv::bmp::EncodeBmp(small, 32));
    const std::string whole = pv::bmp::EncodeBmp(strip, 24);
    pv::fuzz::WriteBytes(folder + "/strip-cut-short.bmp", whole.substr(0, whole.size() / 2));
    return 0;
}

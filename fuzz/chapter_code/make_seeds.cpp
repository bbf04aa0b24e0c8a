// Seeds for the chapter-code harness: the chapters of the sample rate book, a
// book whose codes grow deeper, escaped points, and codes that name no chapter.
#include <string>

#include "fuzz_support.h"

int main(int argc, char** argv) {
    const std::string folder = pv::fuzz::SeedFolder(argc, argv);
    pv::fuzz::WriteBytes(folder + "/sample-book.txt",
                         "1.0.0\t第1章 土石方工程\n1.1.0\t土方工程\n1.1.1\t挖土方\n1.1.2\t回填土\n1.2.0\t石方工程\n"
                         "1.2.1\t挖石方\n6.0.0\t第6章 金属结构工程\n6.1.0\t钢构件制作\n6.1.1\t钢梁\n6.1.2\t钢柱\n"
                         "6.2.0\t钢构件安装\n6.2.1\t钢梁安装\n6.2.2\t钢柱安装\n6.3.0\t螺栓\n10.0.0\t第10章 措施项目\n");
    pv::fuzz::WriteBytes(folder + "/deeper.txt", "1.0\t第1章\n1.1.1.1\t深\n2\\.5.1\t2.5-1_a\n");
    pv::fuzz::WriteBytes(folder + "/no-chapter.txt", "0.1.0\t坏\n\nx.y\t01\n..\t1\n");
    return 0;
}

// Seeds for the code list harness, written by the code list itself: both lists
// filled, one list empty, and the empty file.
#include <string>

#include "RateCodeList/CodeList.h"
#include "fuzz_support.h"

namespace {

void Write(const std::string& path) { pv::fuzz::Require(COut::WriteFile(path.c_str()), "cannot write " + path); }

}  // namespace

int main(int argc, char** argv) {
    const std::string folder = pv::fuzz::SeedFolder(argc, argv);
    COut::ReadFile(pv::fuzz::ScratchFile("none.alq").c_str());  // both lists empty

    COut::Add_one("DE2013", "钢结构工程定额", "/opt/pvsteel/sys/定额/DE2013.mdb");
    COut::Add_one("DE2008", "Rate book 2008", "C:\\pvsteel\\DE2008.mdb");
    Write(folder + "/rate-books.alq");
    COut::Add_one_Qd("QD2013", "工程量清单", "/opt/pvsteel/sys/清单/QD2013.mdb");
    Write(folder + "/both-lists.alq");
    pv::fuzz::WriteBytes(folder + "/empty.alq", "");
    return 0;
}

// Seeds for the profile file harness, written by the profile functions themselves:
// a GBK file with comments and a blank line, a UTF-8 file with byte-order mark, and
// a file with mixed line ends whose last line has none.
#include <string>

#include "fuzz_support.h"
#include "win32/profile.h"

namespace {

void Write(const std::string& path, const char* section, const char* key, const char* value) {
    pv::fuzz::Require(WritePrivateProfileStringA(section, key, value, path.c_str()), "cannot write " + path);
}

}  // namespace

int main(int argc, char** argv) {
    const std::string folder = pv::fuzz::SeedFolder(argc, argv);

    const std::string gbk = folder + "/gbk-crlf.ini";
    pv::fuzz::WriteBytes(gbk, "; project defaults\r\n\r\n");
    Write(gbk, "材质设置", "钢柱", "Q345");
    Write(gbk, "材质设置", "Purlin", "\"  Q235B  \"");
    Write(gbk, "等级设置", "等级", "10.9级");

    const std::string utf8 = folder + "/utf8-bom.ini";
    pv::fuzz::WriteBytes(utf8, "\xEF\xBB\xBF[setting]\n");
    Write(utf8, "setting", "acccomshow", "1");
    Write(utf8, "setting", "说明", "한");

    const std::string mixed = folder + "/mixed-line-ends.ini";
    pv::fuzz::WriteBytes(mixed, "[a]\nk=v\r\nj");
    Write(mixed, "a", "k", "2");
    return 0;
}

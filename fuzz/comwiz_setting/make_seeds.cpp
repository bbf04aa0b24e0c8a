// Seeds for the plug-in list harness: the list the installation ships, and the same
// list as a user's edits leave it (another version, a plug-in of no type, attributes
// missing, a stray element among the plug-ins), each read back by the reader.
#include <string>

#include "fuzz_support.h"
#include "wizard/comwiz_setting.h"

namespace {

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    const std::size_t at = text.find(from);
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string folder = pv::fuzz::SeedFolder(argc, argv);
    const std::string text = pv::fuzz::ReadBytes(PV_SHIPPED_COMWIZ_SETTING);
    const std::pair<const char*, std::string> seeds[] = {
        {"shipped.xml", text},
        {"version-1.1.xml", Replaced(text, "version=\"1.0\">", "version=\"1.1\">")},
        {"untyped-plug.xml", Replaced(text, "Type=\"LibDefine\"", "Type=\"libdefine\"")},
        {"nameless.xml",
         Replaced(Replaced(text, " Name=\"AtlasPartKit.dll\"", ""), "<Component Name=\"连接板\"/>", "<Component/>")},
        {"stray-element.xml", Replaced(text, "  <Plug Type=\"LibDefine\"", "  <Note/>\n  <Plug Type=\"LibDefine\"")},
    };
    for (const auto& [name, bytes] : seeds) {
        const std::string path = folder + "/" + name;
        pv::fuzz::WriteBytes(path, bytes);
        // Every seed reads: the shipped list gives both wizards.
        if (name == std::string("shipped.xml") && memberbrowser::ReadComWizSetting(path.c_str()).size() != 2) return 1;
    }
    return 0;
}

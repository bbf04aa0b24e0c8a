// An equipment's node description written to an XML file of the user's choice and
// read back from one.
#include <fstream>
#include <iterator>
#include <memory>

#include "PvDetailData/EquipmentData.h"
#include "PvDetailDesk/EquipMngDlg.h"
#include "PvJointSchema/NodeTypeDesc.h"
#include "XmlNodeStore/top_xml.h"
#include "aced/file_prompt.h"
#include "acrx/resbuf.h"
#include "mfc/app.h"
#include "win32/paths.h"

namespace {

// The file the user names through the host's file dialog; nothing when cancelled.
std::optional<CString> AskXmlFile(const char* prompt, int flags) {
    resbuf* result = acutNewRb(RTSTR);
    std::optional<CString> chosen;
    if (acedGetFileD(prompt, "", "xml", flags, result) == RTNORM && result->resval.rstring != nullptr)
        chosen = CString(result->resval.rstring);
    acutRelRb(result);
    return chosen;
}

// The "classtype" of the file's first element; empty when there is none.
std::string RootClassTypeOf(const CString& path) {
    std::ifstream in(pv::path::ToNative(path.view()), std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::size_t open = 0;
    while ((open = text.find('<', open)) != std::string::npos) {
        if (open + 1 < text.size() && text[open + 1] != '?' && text[open + 1] != '!') break;
        ++open;
    }
    if (open == std::string::npos) return "";
    const std::size_t close = text.find('>', open);
    const std::string tag = text.substr(open, close == std::string::npos ? std::string::npos : close - open);
    const std::string key = " classtype=\"";
    const std::size_t at = tag.find(key);
    if (at == std::string::npos) return "";
    const std::size_t start = at + key.size();
    return tag.substr(start, tag.find('"', start) - start);
}

}  // namespace

void CEquipMngDlg::ExportNodeDesc() {
    const CString equipment = SelectedEquipmentPath();
    if (equipment.IsEmpty()) return;
    const std::optional<CString> file = AskXmlFile("输出的xml文件", 0x21);
    if (!file) return;
    CNodeTypeDesc* description = CIEquipmentData::GetLibNodeTypeDesc(equipment, true);
    if (description == nullptr) return;
    // The document only borrows the description: the gallery keeps it.
    const auto document = std::make_unique<CTopXML>(description);
    if (!document->SaveXMLData(*file)) AfxMessageBox("保存临时xml失败");
}

void CEquipMngDlg::ImportNodeDesc() {
    const CString equipment = SelectedEquipmentPath();
    if (equipment.IsEmpty()) return;
    const std::optional<CString> file = AskXmlFile("输入的xml文件", 0);
    if (!file) return;
    auto description = std::make_unique<CNodeTypeDesc>();
    bool read = RootClassTypeOf(*file) == CNodeTypeDesc::GetClassType()->m_lpszClassIndex;
    if (read) {
        const auto document = std::make_unique<CTopXML>(description.get());
        read = document->InitXMLData(*file, false);
    }
    // A file of other classes is no node description: the old one stays.
    if (!read) {
        AfxMessageBox("编辑节点文件出错");
        return;
    }
    if (!CIEquipmentData::ChangeNodeTypeDesc(description.get(), equipment, true)) return;
    description.release();  // the gallery owns it now
    CIEquipmentData::Save();
    MarkChanged();
}

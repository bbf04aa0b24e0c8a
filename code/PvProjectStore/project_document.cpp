/*
 * Builds the process's one project document on first use and derives folder and file paths from
 * its currentPath at each call, so they follow any change to it.
 */
#include "project_document.h"

#include "win32/paths.h"

namespace pv::project {

ProjectDocument& ProjectDocument::Get() {
    static ProjectDocument document;
    return document;
}

// top_ keeps to root_, which is declared first and so is already constructed here.
ProjectDocument::ProjectDocument() : top_(&root_) { root_.SetNodeName("工程数据"); }

CSysCodeNode* ProjectDocument::FindCodeNode(const char* name) {
    return pv::xmlstore::FirstChildOf<CSysCodeNode>(root_, [name](const CSysCodeNode& node) {
        // The exact class test leaves out nodes of derived classes.
        return node.GetRuntimeClass() == CSysCodeNode::GetThisClass() && node.GetNodeName() == name;
    });
}

COptionsRoot& ProjectDocument::OptionsRoot() {
    if (COptionsRoot* found = FindChild<COptionsRoot>()) return *found;
    auto* created = new COptionsRoot;
    created->SetNodeName("选项");
    root_.Add(created);
    return *created;
}

CString ProjectFolder() {
    const CString& path = ProjectDocument::Get().currentPath;
    const std::size_t separator = pv::path::LastSeparator(path.view());
    // "D:\a\b.pvs" gives "D:\a"; a bare "b.pvs" gives empty, as with no project open.
    if (separator == std::string_view::npos) return CString();
    return CString(path.view().substr(0, separator));
}

CString ProjectFile(const char* name) {
    const CString folder = ProjectFolder();
    if (folder.IsEmpty()) return CString();
    return CString(pv::path::Join(folder.view(), name));
}

}  // namespace pv::project

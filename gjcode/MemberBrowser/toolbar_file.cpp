#include "toolbar_file.h"

#include <algorithm>
#include <memory>

#include "XmlTreeReader/XMLTree.h"
#include "mfc/app.h"
#include "win32/files.h"

namespace memberbrowser {

namespace {

// The file's document, with the cursor at its root; null when it cannot be read.
std::unique_ptr<IXMLTree> OpenAtRoot(const CString& path) {
    IXMLTree* raw = nullptr;
    if (!CXMLTreeCreator::Allocate(raw) || raw == nullptr) return nullptr;
    std::unique_ptr<IXMLTree> tree(raw);
    if (!tree->Load(path) || !tree->EnterRoot("TOOLBAR")) return nullptr;
    return tree;
}

CString Attr(IXMLTree& tree, const char* name) {
    CString value;
    tree.GetAttr(name, value);
    return value;
}

ToolBarEntry ReadEntry(IXMLTree& tree, const CCmdMng& commands) {
    ToolBarEntry entry;
    entry.name = Attr(tree, "NAME");
    entry.normalImage = Attr(tree, "NORMALIMG");
    entry.hotImage = Attr(tree, "HOTIMG");
    entry.disabledImage = Attr(tree, "DISIMG");
    entry.shown = Attr(tree, "SHOW") == "1";
    int count = 0;
    tree.GetChildCount("ITEM", count);
    for (int j = 0; j < count && tree.EnterChild("ITEM", j); ++j) {
        ToolBarButton button;
        button.commandName = Attr(tree, "CMDNAME");
        button.commandId = commands.Find(button.commandName);
        button.dropDown = Attr(tree, "TBStyle") == "TBSTYLE_DROPDOWN";
        entry.buttons.push_back(button);
        tree.GoUp();
    }
    return entry;
}

}  // namespace

std::vector<ToolBarEntry> ReadToolBarFile(const CString& path, const CCmdMng& commands) {
    std::vector<ToolBarEntry> toolbars;
    const std::unique_ptr<IXMLTree> tree = OpenAtRoot(path);
    if (tree == nullptr) return toolbars;
    int count = 0;
    tree->GetChildCount("ITEM", count);
    for (int i = 0; i < count && tree->EnterChild("ITEM", i); ++i) {
        toolbars.push_back(ReadEntry(*tree, commands));
        tree->GoUp();
    }
    return toolbars;
}

CString ShownFlag(const std::vector<ToolBarEntry>& toolbars, const CString& name) {
    const bool shown = std::any_of(toolbars.begin(), toolbars.end(),
                                   [&](const ToolBarEntry& toolbar) { return toolbar.shown && toolbar.name == name; });
    return shown ? "1" : "0";
}

bool WriteToolBarShowFlags(const CString& path, const std::vector<ToolBarEntry>& toolbars) {
    const std::unique_ptr<IXMLTree> tree = OpenAtRoot(path);
    if (tree == nullptr) {
        AfxMessageBox("工具条状态不能保存!");
        return false;
    }
    int count = 0;
    tree->GetChildCount("ITEM", count);
    for (int i = 0; i < count && tree->EnterChild("ITEM", i); ++i) {
        tree->SetAttr("SHOW", ShownFlag(toolbars, Attr(*tree, "NAME")));
        tree->GoUp();
    }
    if (!SetFileAttributes(path, FILE_ATTRIBUTE_NORMAL)) AfxMessageBox("工具条配置文件属性错误!");
    if (!tree->Save(path)) {
        AfxMessageBox("工具条状态不能保存!");
        return false;
    }
    return true;
}

std::vector<int> CheckBoxTops(int dialogHeight, int toolbarCount) {
    std::vector<int> tops;
    if (toolbarCount <= 0) return tops;
    const int step = (dialogHeight - 80) / toolbarCount;
    for (int i = 0; i < toolbarCount; ++i) tops.push_back(20 + i * step);
    return tops;
}

}  // namespace memberbrowser

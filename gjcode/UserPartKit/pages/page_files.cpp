#include "page_files.h"

#include <cstdlib>
#include <memory>

#include "XmlTreeReader/XMLTree.h"

namespace {

constexpr const char* kVersion = "1.0";

std::unique_ptr<IXMLTree> LoadTree(const CString& path, const char* root) {
    IXMLTree* raw = nullptr;
    if (!CXMLTreeCreator::Allocate(raw) || !raw) return nullptr;
    std::unique_ptr<IXMLTree> tree(raw);
    CString version;
    if (!tree->Load(path.GetString()) || !tree->EnterRoot(root) || !tree->GetAttr("version", version) ||
        version != kVersion)
        return nullptr;
    return tree;
}

CString AttrOrEmpty(IXMLTree& tree, const char* name) {
    CString value;
    tree.GetAttr(name, value);
    return value;
}

int AttrNumber(IXMLTree& tree, const char* name) {
    return std::atoi(AttrOrEmpty(tree, name).GetString());
}

PartElement ReadElement(IXMLTree& tree) {
    PartElement element;
    element.id = AttrNumber(tree, "ID");
    element.x = AttrNumber(tree, "XPOS");
    element.y = AttrNumber(tree, "YPOS");
    element.text = AttrOrEmpty(tree, "TEXT");
    element.action = AttrOrEmpty(tree, "ACT");
    element.paraName = AttrOrEmpty(tree, "PARANAME");
    element.paraValue = AttrOrEmpty(tree, "PARAVAL");
    CString enable;
    element.enabled = !tree.GetAttr("ENABLE", enable) || enable == "1";
    return element;
}

}  // namespace

std::vector<PageEntry> ReadPageList(const CString& path, const CString& section) {
    std::vector<PageEntry> pages;
    const std::unique_ptr<IXMLTree> tree = LoadTree(path, "PLUG");
    if (!tree || !tree->EnterChild(section, 0)) return pages;
    int count = 0;
    tree->GetChildCount(count);
    for (int i = 0; i < count; ++i) {
        if (!tree->EnterChild("PAGE", i)) break;
        PageEntry entry;
        CString flag;
        const bool complete =
            tree->GetAttr("NAME", entry.title) && tree->GetAttr("FILE", entry.file) && tree->GetAttr("RECVLIBDATA", flag);
        tree->GoUp();
        if (!complete) break;
        entry.receivesAtlasData = flag == "1";
        pages.push_back(entry);
    }
    return pages;
}

PageFileSpec ReadPageFile(const CString& path) {
    PageFileSpec page;
    const std::unique_ptr<IXMLTree> tree = LoadTree(path, "PAGE");
    if (!tree) return page;
    page.read = true;
    if (tree->EnterChild("UICONFIG", 0)) {
        int count = 0;
        tree->GetChildCount(count);
        for (int i = 0; i < count; ++i) {
            if (!tree->EnterChild("ELEMENT", i)) break;
            PageElementSpec spec;
            const bool typed = tree->GetAttr("TYPE", spec.type);
            if (typed) spec.element = ReadElement(*tree);
            tree->GoUp();
            // An untyped element ends the page: the rule below it is not read.
            if (!typed) return page;
            page.elements.push_back(spec);
        }
        tree->GoUp();
    }
    if (tree->EnterChild("CALRULE", 0)) {
        CString isCal;
        if (tree->GetAttr("ISCAL", isCal) && isCal != "1") page.calculates = false;
        CString rule;
        if (tree->GetAttr("PATH", rule)) page.rule = rule;
        tree->GoUp();
    }
    return page;
}

namespace {

void ReadAtlasInput(const CString& dataFolder, const CString& mainNo, const CString& input, const CString& mainRule,
                    std::vector<AtlasEntry>& entries) {
    const std::unique_ptr<IXMLTree> tree = LoadTree(dataFolder + input, "Input");
    if (!tree) return;
    int count = 0;
    tree->GetChildCount(count);
    for (int i = 0; i < count && tree->EnterChild("SubType", i); ++i) {
        AtlasEntry entry;
        CString subNo, picture;
        if (tree->GetAttr("NAME", subNo) && tree->GetAttr("GJD", picture)) {
            entry.code = mainNo + "-" + subNo;
            if (!tree->GetAttr("CALRULE", entry.rule)) entry.rule = mainRule;
            int parameters = 0;
            tree->GetChildCount("PARA", parameters);
            for (int j = 0; j < parameters && tree->EnterChild("PARA", j); ++j) {
                entry.parameters.Add(AttrOrEmpty(*tree, "NAME"));
                entry.parameters.Add(AttrOrEmpty(*tree, "VAL"));
                tree->GoUp();
            }
            entries.push_back(entry);
        }
        tree->GoUp();
    }
}

}  // namespace

std::vector<AtlasEntry> ReadAtlasEntries(const CString& dataFolder) {
    std::vector<AtlasEntry> entries;
    const std::unique_ptr<IXMLTree> tree = LoadTree(dataFolder + "LibQuery.xml", "LIBDEFINE");
    if (!tree) return entries;
    int count = 0;
    tree->GetChildCount(count);
    for (int i = 0; i < count && tree->EnterChild("ITEM", i); ++i) {
        CString mainNo, input, rule;
        if (tree->GetAttr("NAME", mainNo) && tree->GetAttr("INPUT", input) && tree->GetAttr("CALRULE", rule))
            ReadAtlasInput(dataFolder, mainNo, input, rule, entries);
        tree->GoUp();
    }
    return entries;
}

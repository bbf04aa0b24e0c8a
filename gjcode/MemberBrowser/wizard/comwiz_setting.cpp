/*
 * Reads the wizard plug-in list from XML into plain records. The reader moves one cursor through
 * the tree: it enters each plug-in, reads its attributes and components, and steps back up before
 * the next. A file that cannot be loaded, or has another root or version, gives an empty list.
 */
#include "comwiz_setting.h"

#include <memory>

#include "XmlTreeReader/XMLTree.h"

namespace memberbrowser {

namespace {

constexpr const char* kVersion = "1.0";

CString Attr(IXMLTree& tree, const char* name) {
    CString value;
    tree.GetAttr(name, value);
    return value;
}

ComPlugListing ReadPlug(IXMLTree& tree) {
    ComPlugListing plug;
    plug.type = WizardTypeOf(Attr(tree, "Type"));
    plug.name = Attr(tree, "Name");
    int count = 0;
    tree.GetChildCount("Component", count);
    // GoUp must follow each successful EnterChild, or the next index would be looked up inside the
    // component just read.
    for (int i = 0; i < count && tree.EnterChild("Component", i); ++i) {
        plug.components.push_back(Attr(tree, "Name"));
        tree.GoUp();
    }
    return plug;
}

}  // namespace

int WizardTypeOf(const CString& text) {
    if (text == "Custom") return kCustomWizard;
    if (text == "LibDefine") return kAtlasWizard;
    return kNoWizardType;
}

std::vector<ComPlugListing> ReadComWizSetting(const CString& path) {
    std::vector<ComPlugListing> plugs;
    IXMLTree* raw = nullptr;
    if (!CXMLTreeCreator::Allocate(raw) || raw == nullptr) return plugs;
    // Takes ownership at once, so the early returns below also free the tree.
    const std::unique_ptr<IXMLTree> tree(raw);
    if (!tree->Load(path) || !tree->EnterRoot("ComWizSetting")) return plugs;
    CString version;
    // Compared as text: "1" or "1.00" is refused.
    if (!tree->GetAttr("version", version) || version != kVersion) return plugs;
    // The root is meant to hold only plug-ins: every child counts, and the first
    // child that is not one ends the list.
    int count = 0;
    tree->GetChildCount(count);
    for (int i = 0; i < count && tree->EnterChild("Plug", i); ++i) {
        plugs.push_back(ReadPlug(*tree));
        tree->GoUp();
    }
    return plugs;
}

}  // namespace memberbrowser

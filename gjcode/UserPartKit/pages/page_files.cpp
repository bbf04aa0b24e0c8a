/*
 * Turns the wizard's XML files into plain structs, in two ways. The page list and the page files
 * are checked whole: each finding goes through a local problem function into the result's list,
 * reading goes on so that one run names as much as it can, and at the end any problem empties the
 * result. The atlas files are read through a tree with a cursor instead, and there an entry or
 * input file that cannot be used is skipped without a word. The atlas loops depend on each
 * successful EnterChild being matched by one GoUp.
 */
#include "page_files.h"

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

#include "CalcRuleReader/DataFiles.h"
#include "XmlTreeReader/XMLTree.h"
#include "parts_factory.h"

namespace {

namespace xml = pv::rules::xml;
using ElementPtr = MSXML2::IXMLDOMElementPtr;

// Gives a tree only when the file loads, has the wanted root and carries the expected version;
// null covers every other case. The cursor of a returned tree already stands in the root, so
// callers go straight to its children.
std::unique_ptr<IXMLTree> LoadTree(const CString& path, const char* root) {
    IXMLTree* raw = nullptr;
    if (!CXMLTreeCreator::Allocate(raw) || !raw) return nullptr;
    // Ownership is taken before the checks, so the early return below also frees the tree.
    std::unique_ptr<IXMLTree> tree(raw);
    CString version;
    if (!tree->Load(path.GetString()) || !tree->EnterRoot(root) || !tree->GetAttr("version", version) ||
        version != xml::kVersion)
        return nullptr;
    return tree;
}

CString AttrOrEmpty(IXMLTree& tree, const char* name) {
    CString value;
    tree.GetAttr(name, value);
    return value;
}

constexpr const char* kPageList = "页面表";
constexpr const char* kPageFile = "页面文件";

// The root's children of the names given, each taken once; anything else, or a second
// of one, is a problem.
std::vector<ElementPtr> OneOfEach(const ElementPtr& root, const std::vector<const char*>& names,
                                  const std::function<void(const CString&)>& problem) {
    // The slots run parallel to the names, so a caller picks an element by the position of its
    // name; a name the root lacks leaves its slot null.
    std::vector<ElementPtr> found(names.size());
    for (const ElementPtr& element : xml::Elements(root)) {
        const std::string name = element->nodeName();
        const auto known = std::find_if(names.begin(), names.end(), [&](const char* wanted) { return name == wanted; });
        if (known == names.end()) {
            problem(CString("中有不认识的元素<") + name.c_str() + ">");
        } else if (ElementPtr& slot = found[static_cast<std::size_t>(known - names.begin())]; slot) {
            // The first element keeps the slot, and the later one is only reported.
            problem(CString("有不止一个<") + name.c_str() + ">");
        } else {
            slot = element;
        }
    }
    return found;
}

// "<place>中有不认识的元素<…>" when the element holds one.
void NoInnerElement(const ElementPtr& element, const CString& place,
                    const std::function<void(const CString&)>& problem) {
    if (const auto inner = xml::Elements(element); !inner.empty())
        problem(place + "中有不认识的元素<" + inner.front()->nodeName().c_str() + ">");
}

// "<place>有不认识的属性“…”" for each attribute the element's kind does not have.
void OnlyAttributes(const ElementPtr& element, std::initializer_list<const char*> known, const CString& place,
                    const std::function<void(const CString&)>& problem) {
    for (const CString& why : xml::UnknownAttributes(element, known)) problem(place + why);
}

// A flag is "0" or "1": any other text would be taken for one of them without a word.
// Whether it is "1"; `absent` when the element has none.
bool ReadFlag(const ElementPtr& element, const char* name, bool absent, const CString& place,
              const std::function<void(const CString&)>& problem) {
    CString flag;
    if (!xml::ReadAttribute(element, name, flag)) return absent;
    // A wrong text such as "yes" is reported and then counts as false; the value does not matter,
    // because a file with a problem gives nothing.
    if (flag != "0" && flag != "1") problem(place + "的" + name + "“" + flag + "”应为0或1");
    return flag == "1";
}

// A missing attribute or a text without leading digits gives 0, as atoi does, and is not reported.
int AttrNumber(const ElementPtr& element, const char* name) {
    return std::atoi(xml::AttributeOrEmpty(element, name).GetString());
}

constexpr std::initializer_list<const char*> kElementAttributes = {"TYPE", "ID",       "XPOS",    "YPOS",  "TEXT",
                                                                   "ACT",  "PARANAME", "PARAVAL", "ENABLE"};

PartElement ReadElement(const ElementPtr& from) {
    PartElement element;
    element.id = AttrNumber(from, "ID");
    element.x = AttrNumber(from, "XPOS");
    element.y = AttrNumber(from, "YPOS");
    element.text = xml::AttributeOrEmpty(from, "TEXT");
    element.action = xml::AttributeOrEmpty(from, "ACT");
    element.paraName = xml::AttributeOrEmpty(from, "PARANAME");
    element.paraValue = xml::AttributeOrEmpty(from, "PARAVAL");
    CString enable;
    // No ENABLE means enabled; when it is present, only "1" enables the control.
    element.enabled = !xml::ReadAttribute(from, "ENABLE", enable) || enable == "1";
    return element;
}

// The section's pages; into pages when given (the section asked for).
void ReadSection(const ElementPtr& section, std::vector<PageEntry>* pages,
                 const std::function<void(const CString&)>& problem) {
    // With null pages the section is checked all the same, so damage in the section not asked for
    // also makes the list damaged.
    const CString name(section->nodeName().c_str());
    OnlyAttributes(section, {}, "的" + name, problem);
    int number = 0;
    for (const ElementPtr& element : xml::Elements(section)) {
        CString place;
        // The number starts at 1 and counts entries that are not a PAGE too, so it gives the
        // element's true position in the section.
        place.Format("的%s中第%d项", name.GetString(), ++number);
        if (element->nodeName() != "PAGE") {
            problem(place + "<" + element->nodeName().c_str() + ">不是页面(PAGE)");
            continue;
        }
        PageEntry entry;
        // The missing names are gathered into one message: a PAGE lacking its title and file is
        // reported once, with "NAME、FILE".
        CString missing;
        if (!xml::ReadAttribute(element, "NAME", entry.title)) missing += "NAME";
        if (!xml::ReadAttribute(element, "FILE", entry.file)) missing += missing.IsEmpty() ? "FILE" : "、FILE";
        // Absence has to be tested here, because ReadFlag returns its default for a missing flag
        // without reporting it.
        if (!element->getAttribute("RECVLIBDATA")) missing += missing.IsEmpty() ? "RECVLIBDATA" : "、RECVLIBDATA";
        if (!missing.IsEmpty()) problem(place + "(PAGE)没有" + missing);
        NoInnerElement(element, place + "(PAGE)", problem);
        OnlyAttributes(element, {"NAME", "FILE", "RECVLIBDATA"}, place + "(PAGE)", problem);
        entry.receivesAtlasData = ReadFlag(element, "RECVLIBDATA", false, place + "(PAGE)", problem);
        // An incomplete entry is added as well; ReadPageList clears the pages once a problem has
        // been noted.
        if (pages) pages->push_back(entry);
    }
}

}  // namespace

PageList ReadPageList(const CString& path, const CString& section) {
    PageList list;
    const auto problem = [&](const CString& why) { xml::AddFileProblem(list.problems, kPageList, path, why); };
    std::string unreadable;
    const ElementPtr root = xml::LoadRoot(path, "PLUG", &unreadable);
    if (xml::RootProblem(list.problems, kPageList, path, root, unreadable)) return list;
    OnlyAttributes(root, {"version"}, "的根元素<PLUG>", problem);
    // A section the root lacks is a null slot and is passed over. Only the section whose name
    // equals the one asked for gets the list to fill.
    for (const ElementPtr& found : OneOfEach(root, {"CUSTOM", "LIBDEFINE"}, problem))
        if (found) ReadSection(found, found->nodeName() == section.view() ? &list.pages : nullptr, problem);
    // Clearing waits until both sections are checked, so the problems of both are in the list.
    if (!list.problems.IsEmpty()) list.pages.clear();
    return list;
}

PageFileSpec ReadPageFile(const CString& path) {
    PageFileSpec page;
    const auto problem = [&](const CString& why) { xml::AddFileProblem(page.problems, kPageFile, path, why); };
    std::string unreadable;
    const ElementPtr root = xml::LoadRoot(path, "PAGE", &unreadable);
    if (xml::RootProblem(page.problems, kPageFile, path, root, unreadable)) return page;
    OnlyAttributes(root, {"version"}, "的根元素<PAGE>", problem);
    // The order of the names fixes the indices used below: parts[0] is the UICONFIG, parts[1] the
    // CALRULE.
    const std::vector<ElementPtr> parts = OneOfEach(root, {"UICONFIG", "CALRULE"}, problem);
    OnlyAttributes(parts[0], {}, "的控件表(UICONFIG)", problem);
    int number = 0;
    for (const ElementPtr& element : xml::Elements(parts[0])) {
        CString place;
        place.Format("的控件表(UICONFIG)中第%d项", ++number);
        if (element->nodeName() != "ELEMENT") {
            problem(place + "<" + element->nodeName().c_str() + ">不是控件(ELEMENT)");
            continue;
        }
        // An element with a missing or unknown TYPE is still read to its end, so its other
        // problems are named in the same run.
        PageElementSpec spec;
        if (!xml::ReadAttribute(element, "TYPE", spec.type))
            problem(place + "(ELEMENT)没有类型(TYPE)");
        else if (!CPartsFactory::Knows(spec.type))
            problem(place + "(ELEMENT)的类型“" + spec.type + "”不是控件的类型");
        NoInnerElement(element, place + "(ELEMENT)", problem);
        OnlyAttributes(element, kElementAttributes, place + "(ELEMENT)", problem);
        spec.element = ReadElement(element);
        page.elements.push_back(spec);
    }
    // A page that calculates makes its rows by its rule: without one it would make none,
    // and the component would be billed without them.
    const ElementPtr& rule = parts[1];
    const CString place = "的计算规则(CALRULE)";
    // Calculation is on unless ISCAL says otherwise, so a file with no CALRULE at all counts as
    // calculating and is reported below for having no rule.
    page.calculates = !rule || ReadFlag(rule, "ISCAL", true, place, problem);
    if (rule) {
        CString name;
        // An empty PATH leaves the rule unset, which makes it equal to a missing one.
        if (xml::ReadAttribute(rule, "PATH", name) && !name.IsEmpty()) page.rule = name;
        NoInnerElement(rule, place, problem);
        OnlyAttributes(rule, {"ISCAL", "PATH"}, place, problem);
    }
    // A CALRULE with ISCAL "0" and no PATH passes; with ISCAL "1" or none it is reported.
    if (page.calculates && !page.rule) problem(rule ? place + "没有规则文件(PATH)" : CString("没有计算规则(CALRULE)"));
    // Nothing is made of a damaged page: a control left out would leave its value out.
    if (!page.problems.IsEmpty()) {
        page.elements.clear();
        page.rule.reset();
    }
    return page;
}

namespace {

// Appends the sub types of one input file to entries. A file that does not load adds nothing, and
// the caller goes on with the next item.
void ReadAtlasInput(const CString& dataFolder, const CString& mainNo, const CString& input, const CString& mainRule,
                    std::vector<AtlasEntry>& entries) {
    const std::unique_ptr<IXMLTree> tree = LoadTree(dataFolder + input, "Input");
    if (!tree) return;
    int count = 0;
    tree->GetChildCount(count);
    // The loop ends at the first index at which no SubType can be entered, even when the count is
    // higher.
    for (int i = 0; i < count && tree->EnterChild("SubType", i); ++i) {
        AtlasEntry entry;
        CString subNo, picture;
        // GJD only has to be present: its text is not kept, but a sub type without it gives no
        // entry.
        if (tree->GetAttr("NAME", subNo) && tree->GetAttr("GJD", picture)) {
            // Main number "B1" and sub number "1" give the code "B1-1".
            entry.code = mainNo + "-" + subNo;
            if (!tree->GetAttr("CALRULE", entry.rule)) entry.rule = mainRule;
            int parameters = 0;
            tree->GetChildCount("PARA", parameters);
            for (int j = 0; j < parameters && tree->EnterChild("PARA", j); ++j) {
                // Name and value are added together, an empty text included, so the list keeps its
                // steps of two.
                entry.parameters.Add(AttrOrEmpty(*tree, "NAME"));
                entry.parameters.Add(AttrOrEmpty(*tree, "VAL"));
                tree->GoUp();
            }
            entries.push_back(entry);
        }
        // Runs for a skipped sub type too; otherwise the next EnterChild would search inside this
        // one.
        tree->GoUp();
    }
}

}  // namespace

// Walks the query list's items and lets each one's input file append its sub types, so the entries
// stand in the order of the list, then of the file.
std::vector<AtlasEntry> ReadAtlasEntries(const CString& dataFolder) {
    std::vector<AtlasEntry> entries;
    const std::unique_ptr<IXMLTree> tree = LoadTree(dataFolder + "LibQuery.xml", "LIBDEFINE");
    if (!tree) return entries;
    int count = 0;
    tree->GetChildCount(count);
    for (int i = 0; i < count && tree->EnterChild("ITEM", i); ++i) {
        CString mainNo, input, rule;
        // An item needs all three attributes, the rule too, even if every sub type in its input
        // names its own.
        if (tree->GetAttr("NAME", mainNo) && tree->GetAttr("INPUT", input) && tree->GetAttr("CALRULE", rule))
            ReadAtlasInput(dataFolder, mainNo, input, rule, entries);
        // The input file was read with a tree of its own, so this cursor still stands in the ITEM
        // and one step up returns to the root.
        tree->GoUp();
    }
    return entries;
}

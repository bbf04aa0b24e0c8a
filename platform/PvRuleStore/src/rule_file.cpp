/*
 * Turns the XML bytes of a rules file into a RuleFile and back. ParseRuleFile decodes the bytes,
 * checks the layout and reads items and kinds into a local RuleFile, so the caller's copy changes
 * only once everything was accepted. ReadItem checks an item and IsValidItemSet a kind's set; the
 * latter also serves code that edits a set, so that an edited set can be read back after saving.
 * WriteRuleFile checks nothing itself and relies on the rules held being valid.
 */
#include "PvRuleStore/RuleFile.h"

#include <pugixml.hpp>

#include <algorithm>
#include <set>
#include <string_view>
#include <sstream>

#include "win32/xml_text.h"

namespace pv::rules {

namespace {

// Reader and writer share these names. A changed element name makes files already written fail the
// layout check; kItem names both an item record and an entry of a kind's set.
constexpr const char* kRoot = "计算规则";
constexpr const char* kItems = "计算项目";
constexpr const char* kKinds = "构件类型";
constexpr const char* kItem = "项目";
constexpr const char* kKind = "类型";
constexpr const char* kName = "名称";
constexpr const char* kItemKind = "种类";
constexpr const char* kRule = "规则";
constexpr const char* kUnit = "单位";
constexpr const char* kPath = "路径";
constexpr const char* kSwitch = "计算";

// Control characters do not survive an XML attribute: a reader turns tabs and line
// breaks into blanks, and takes no other control character.
bool IsCleanText(const CString& text) {
    for (const char c : std::string(text.GetString()))
        if (static_cast<unsigned char>(c) < 0x20) return false;
    return true;
}

bool IsSwitch(const CString& text) { return text == "0" || text == "1"; }

// pugixml gives empty text for a missing attribute, so an item without a kind or a name is
// refused, while one without a rule or unit is accepted. On failure the item may be partly filled;
// the caller drops it.
bool ReadItem(const pugi::xml_node& node, RuleCodeStruct& item, std::string& error) {
    item.name = node.attribute(kName).value();
    item.rule = node.attribute(kRule).value();
    item.unit = node.attribute(kUnit).value();
    const std::string kind = node.attribute(kItemKind).value();
    // Compared as text, so "01" or " 2" is refused; for "2" the subtraction below gives 2.
    if (kind == "1" || kind == "2" || kind == "3")
        item.kind = kind[0] - '0';
    else {
        error = "计算项目\"" + std::string(item.name.GetString()) + "\"的种类\"" + kind + "\"不是1、2或3";
        return false;
    }
    if (item.name.IsEmpty() || !IsCleanText(item.name) || !IsCleanText(item.rule) || !IsCleanText(item.unit)) {
        error = "计算项目的名称为空或含控制字符";
        return false;
    }
    return true;
}

// Every element child of the node has one of the names: a file of another layout (an
// older one) is refused rather than read as empty and later written over.
bool OnlyChildrenNamed(const pugi::xml_node& node, std::initializer_list<std::string_view> names, std::string& error) {
    // Nodes other than elements are passed over. A missing section is a null node without
    // children, so it passes and that part of the rules stays empty.
    for (const pugi::xml_node child : node.children())
        if (child.type() == pugi::node_element && std::find(names.begin(), names.end(), child.name()) == names.end()) {
            error = std::string("不认识的元素") + child.name() + "（在" + node.name() + "下）";
            return false;
        }
    return true;
}

}  // namespace

// The address stays good while items are appended, since push_back on a deque does not move its
// elements; it ends when the items are replaced.
const RuleCodeStruct* RuleFile::FindItem(const CString& name) const {
    for (const RuleCodeStruct& item : items)
        if (item.name == name) return &item;
    return nullptr;
}

// The pointer leads into a vector, so adding a kind may invalidate it.
KindItemSet* RuleFile::FindKind(const CString& kindPath) {
    for (KindItemSet& kind : kinds)
        if (kind.kindPath == kindPath) return &kind;
    return nullptr;
}

// Judges the set by itself: whether the rules have an item of each name is not tested here.
bool IsValidItemSet(const CString& kindPath, const std::vector<CString>& pairs, std::string& error) {
    if (kindPath.IsEmpty() || !IsCleanText(kindPath)) {
        error = "构件类型的路径为空或含控制字符";
        return false;
    }
    // Has to come before the loop, which reads pairs[i + 1] without a further test.
    if (pairs.size() % 2 != 0) {
        error = "构件类型\"" + std::string(kindPath.GetString()) + "\"的计算项目不成对";
        return false;
    }
    std::set<CString> names;
    for (std::size_t i = 0; i < pairs.size(); i += 2) {
        if (pairs[i].IsEmpty() || !IsCleanText(pairs[i]) || !IsSwitch(pairs[i + 1])) {
            error = "构件类型\"" + std::string(kindPath.GetString()) + "\"的计算项目\"" + pairs[i].GetString() +
                    "\"名称为空或开关不是0或1";
            return false;
        }
        // insert reports false for a name already seen, so one kind cannot hold the same item both
        // on and off.
        if (!names.insert(pairs[i]).second) {
            error =
                "构件类型\"" + std::string(kindPath.GetString()) + "\"的计算项目\"" + pairs[i].GetString() + "\"重复";
            return false;
        }
    }
    return true;
}

bool ParseRuleFile(std::string bytes, RuleFile& file, std::string& error) {
    if (!pv::codepage::DecodeXmlText(bytes, error)) return false;
    pugi::xml_document document;
    // The parser is told UTF-8 outright, so the bytes must have gone through DecodeXmlText first.
    const pugi::xml_parse_result parsed =
        document.load_buffer(bytes.data(), bytes.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!parsed) {
        error = pv::codepage::DescribeParseError(bytes, parsed.offset, parsed.description());
        return false;
    }
    const pugi::xml_node root = document.document_element();
    if (std::string(root.name()) != kRoot) {
        error = std::string("根元素不是") + kRoot;
        return false;
    }
    if (!OnlyChildrenNamed(root, {kItems, kKinds}, error) || !OnlyChildrenNamed(root.child(kItems), {kItem}, error) ||
        !OnlyChildrenNamed(root.child(kKinds), {kKind}, error))
        return false;
    RuleFile read;
    for (const pugi::xml_node node : root.child(kItems).children(kItem)) {
        RuleCodeStruct item;
        if (!ReadItem(node, item, error)) return false;
        // FindItem stops at the first match, so a second record of the same name would never be
        // found; the file is refused instead.
        if (read.FindItem(item.name)) {
            error = "计算项目\"" + std::string(item.name.GetString()) + "\"重复";
            return false;
        }
        read.items.push_back(item);
    }
    for (const pugi::xml_node node : root.child(kKinds).children(kKind)) {
        if (!OnlyChildrenNamed(node, {kItem}, error)) return false;
        KindItemSet kind{node.attribute(kPath).value(), {}};
        for (const pugi::xml_node entry : node.children(kItem)) {
            // Two entries give four strings, names at 0 and 2, switches at 1 and 3. A missing
            // attribute adds an empty string, so the pairs stay aligned and IsValidItemSet refuses
            // the empty text.
            kind.pairs.emplace_back(entry.attribute(kName).value());
            kind.pairs.emplace_back(entry.attribute(kSwitch).value());
        }
        if (!IsValidItemSet(kind.kindPath, kind.pairs, error)) return false;
        if (read.FindKind(kind.kindPath)) {
            error = "构件类型\"" + std::string(kind.kindPath.GetString()) + "\"重复";
            return false;
        }
        read.kinds.push_back(std::move(kind));
    }
    file = std::move(read);
    return true;
}

std::string WriteRuleFile(const RuleFile& file) {
    pugi::xml_document document;
    // pugixml writes a default declaration only when the document has none; this one also names
    // the encoding that save uses below.
    pugi::xml_node declaration = document.append_child(pugi::node_declaration);
    declaration.append_attribute("version") = "1.0";
    declaration.append_attribute("encoding") = "UTF-8";
    pugi::xml_node root = document.append_child(kRoot);
    root.append_attribute("版本") = "1";
    pugi::xml_node items = root.append_child(kItems);
    for (const RuleCodeStruct& item : file.items) {
        pugi::xml_node node = items.append_child(kItem);
        node.append_attribute(kName) = item.name.GetString();
        // Written as digits, the form ReadItem compares with. A record left at the default kind 0
        // would be written, but refused at the next read.
        node.append_attribute(kItemKind) = item.kind;
        node.append_attribute(kRule) = item.rule.GetString();
        node.append_attribute(kUnit) = item.unit.GetString();
    }
    pugi::xml_node kinds = root.append_child(kKinds);
    for (const KindItemSet& kind : file.kinds) {
        pugi::xml_node node = kinds.append_child(kKind);
        node.append_attribute(kPath) = kind.kindPath.GetString();
        // The bound skips an unpaired last name instead of reading past the end; a set that passed
        // IsValidItemSet has none.
        for (std::size_t i = 0; i + 1 < kind.pairs.size(); i += 2) {
            pugi::xml_node entry = node.append_child(kItem);
            entry.append_attribute(kName) = kind.pairs[i].GetString();
            entry.append_attribute(kSwitch) = kind.pairs[i + 1].GetString();
        }
    }
    std::ostringstream out;
    document.save(out, "\t", pugi::format_default, pugi::encoding_utf8);
    return out.str();
}

}  // namespace pv::rules

#include "XmlTreeReader/XMLTree.h"

#include <pugixml.hpp>

#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <cctype>

#include "win32/codepage.h"
#include "win32/file_io.h"
#include "win32/paths.h"
#include "win32/installed_file_check.h"
#include "win32/xml_text.h"

namespace {

using pv::codepage::IsUtf8;

bool NamesCodePage936(std::string encoding) {
    for (char& c : encoding) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return encoding == "GBK" || encoding == "GB2312" || encoding == "CP936" || encoding == "GB_2312-80" ||
           encoding == "WINDOWS-936" || encoding == "MS936" || encoding == "X-GBK";
}

// Whether the file's bytes were code page 936: declared so, or undeclared bytes that
// are not UTF-8 (the decoder takes those as code page 936 too).
bool WrittenInCodePage936(const std::string& rawBytes, const pugi::xml_document& document) {
    const pugi::xml_node declaration = document.first_child();
    if (declaration.type() == pugi::node_declaration && declaration.attribute("encoding"))
        return NamesCodePage936(declaration.attribute("encoding").value());
    return !IsUtf8(rawBytes);
}

// Whether every name and text of the document passes the test.
bool AllTextsPass(pugi::xml_node root, bool (*passes)(const char* text)) {
    struct Walker : pugi::xml_tree_walker {
        bool (*passes)(const char*) = nullptr;
        bool ok = true;
        bool for_each(pugi::xml_node& node) override {
            if (!passes(node.name()) || !passes(node.value())) ok = false;
            for (const pugi::xml_attribute attribute : node.attributes())
                if (!passes(attribute.name()) || !passes(attribute.value())) ok = false;
            return ok;
        }
    } walker;
    walker.passes = passes;
    root.traverse(walker);
    return walker.ok;
}

// Every name and text must be a character string: a character reference to a surrogate
// gives bytes that no file could hold again.
bool IsUtf8Text(const char* text) { return IsUtf8(text); }

bool SurvivesCodePage936(const char* text) { return pv::codepage::GbkToUtf8(pv::codepage::Utf8ToGbk(text)) == text; }

// What may stand as an attribute name in the saved file (a name the parser reads back).
bool IsAttributeName(std::string_view name) {
    if (name.empty() || !IsUtf8(name)) return false;
    const auto first = static_cast<unsigned char>(name.front());
    if (first < 0x80 && !std::isalpha(first) && first != '_' && first != ':') return false;
    for (const char c : name) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80 && !std::isalnum(byte) && byte != '_' && byte != ':' && byte != '-' && byte != '.')
            return false;
    }
    return true;
}

class XmlTree final : public IXMLTree {
public:
    bool Load(const char* path) override {
        document_.reset();
        cursor_ = pugi::xml_node();
        lastChild_ = {};
        loaded_ = false;
        refused_.Empty();
        if (path == nullptr) return false;
        const std::string nativePath = pv::path::ToNative(path);
        pv::win32::FileContents file = pv::win32::ReadWholeFile(nativePath, pv::codepage::kMaxXmlFileBytes);
        if (!file.exists || file.error != 0) return false;
        if (std::string why = pv::win32::CheckInstalledFile(nativePath, file.bytes); !why.empty()) {
            refused_ = CString(std::move(why));
            return false;
        }
        const std::string raw = file.bytes;
        std::string error;
        if (!pv::codepage::DecodeXmlText(file.bytes, error)) return false;
        const pugi::xml_parse_result parsed = document_.load_buffer(
            file.bytes.data(), file.bytes.size(), pugi::parse_default | pugi::parse_declaration, pugi::encoding_utf8);
        if (!parsed || !document_.document_element() || !AllTextsPass(document_, IsUtf8Text)) {
            document_.reset();
            return false;
        }
        codePage936_ = WrittenInCodePage936(raw, document_);
        cursor_ = document_;
        loaded_ = true;
        return true;
    }

    CString RefusedBecause() const override { return refused_; }

    bool Save(const char* path) override {
        if (!loaded_ || path == nullptr) return false;
        const bool asCodePage936 = codePage936_ && AllTextsPass(document_, SurvivesCodePage936);
        lastChild_ = {};  // the declaration is replaced below
        // A declaration of our own: the one read may carry anything a lenient parser let
        // through, and its encoding is no longer the file's.
        for (pugi::xml_node node = document_.first_child(); node;) {
            const pugi::xml_node next = node.next_sibling();
            if (node.type() == pugi::node_declaration) document_.remove_child(node);
            node = next;
        }
        pugi::xml_node declaration = document_.prepend_child(pugi::node_declaration);
        declaration.append_attribute("version") = "1.0";
        declaration.append_attribute("encoding") = asCodePage936 ? "GBK" : "UTF-8";
        std::ostringstream out;
        document_.save(out, "\t", pugi::format_default | pugi::format_no_declaration, pugi::encoding_utf8);
        std::string bytes = out.str();
        if (asCodePage936) bytes = pv::codepage::Utf8ToGbk(bytes);
        return pv::win32::ReplaceFileAtomically(pv::path::ToNative(path), bytes) == 0;
    }

    // Readers walk the children of a name by rising index: the walk goes on from the
    // child entered last, so reading n children takes n steps, not n * n / 2.
    bool EnterChild(const CString& name, int index) override {
        if (!cursor_ || index < 0) return false;
        const char* tag = name.GetString();
        pugi::xml_node child = cursor_.child(tag);
        int at = 0;
        if (lastChild_.node && lastChild_.parent == cursor_ && lastChild_.name == tag && lastChild_.index <= index) {
            child = lastChild_.node;
            at = lastChild_.index;
        }
        for (; child && at < index; ++at) child = child.next_sibling(tag);
        if (!child) return false;
        lastChild_ = {cursor_, tag, index, child};
        cursor_ = child;
        return true;
    }

    bool EnterRoot(const CString& name) override {
        const pugi::xml_node root = document_.document_element();
        if (!root || name.view() != root.name()) return false;
        cursor_ = root;
        return true;
    }

    void GetChildCount(int& count) override {
        count = 0;
        for (pugi::xml_node child = cursor_.first_child(); child; child = child.next_sibling())
            if (child.type() == pugi::node_element) ++count;
    }

    void GetChildCount(const CString& name, int& count) override {
        count = 0;
        for (pugi::xml_node child = cursor_.child(name.GetString()); child;
             child = child.next_sibling(name.GetString()))
            ++count;
    }

    bool GetAttr(const CString& name, CString& value) override {
        if (cursor_.type() != pugi::node_element) return false;
        const pugi::xml_attribute attribute = cursor_.attribute(name.GetString());
        if (!attribute) return false;
        value = attribute.value();
        return true;
    }

    bool SetAttr(const CString& name, const CString& value) override {
        if (cursor_.type() != pugi::node_element || !IsAttributeName(name.view()) || !IsUtf8(value.view()))
            return false;
        pugi::xml_attribute attribute = cursor_.attribute(name.GetString());
        if (!attribute) attribute = cursor_.append_attribute(name.GetString());
        return attribute.set_value(value.GetString());
    }

    bool GoUp() override {
        const pugi::xml_node parent = cursor_.parent();
        if (parent.type() != pugi::node_element) return false;
        cursor_ = parent;
        return true;
    }

private:
    struct EnteredChild {
        pugi::xml_node parent;
        std::string name;
        int index = 0;
        pugi::xml_node node;
    };

    pugi::xml_document document_;
    pugi::xml_node cursor_;
    EnteredChild lastChild_;  // children are never added or removed while it is kept
    bool loaded_ = false;
    bool codePage936_ = false;
    CString refused_;  // why the last Load was refused by the platform's file check
};

}  // namespace

bool CXMLTreeCreator::Allocate(IXMLTree*& tree) {
    tree = new (std::nothrow) XmlTree;
    return tree != nullptr;
}

#include "PartTypeReg/CompTypeMng.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <pugixml.hpp>

#include "win32/paths.h"
#include "win32/xml_text.h"

namespace {

class XmlTypeRegistry final : public IComponetTypeManger {
public:
    bool Load(const std::string& path) {
        // Older installations' files are in code page 936 and say so: the texts are
        // decoded before parsing, or their names would match no attribute path. A flipped
        // bit in a class id still reads, and splits a kind or loses every object of it:
        // an installation's file holding other bytes than it was made with is not taken.
        std::string text;
        std::string error;
        if (pv::codepage::ReadXmlFileText(pv::path::ToNative(path), text, error) != pv::codepage::XmlFileRead::kRead)
            return false;
        pugi::xml_document document;
        if (!document.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8)) return false;
        const pugi::xml_node root = document.child("ComponentType");
        if (!root) return false;
        for (const pugi::xml_node node : root.children("Class")) {
            triples_.push_back(node.attribute("name").as_string());
            triples_.push_back(node.attribute("guid").as_string());
            triples_.push_back(node.attribute("large").as_string());
        }
        for (const pugi::xml_node node : root.children("Key")) {
            const std::string key = node.attribute("key").as_string();
            keyByPath_.emplace(node.attribute("path").as_string(), key);
            classByKey_.emplace(key, node.attribute("class").as_string());
        }
        return true;
    }

    void GetComTypeTriples(CStringArray& triples) const override {
        for (const std::string& text : triples_) triples.Add(CString(text.c_str()));
    }
    CString GetComTypeGUIDByKey(const CString& key) const override { return Find(classByKey_, key); }
    CString GetComKeyByAttPath(const CString& pathPrefix) const override { return Find(keyByPath_, pathPrefix); }

private:
    // Keyed by text, looked up by view: each component a run files asks for its type's
    // key, and a look-up copies no key.
    struct TextHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>()(text); }
    };
    using TextMap = std::unordered_map<std::string, std::string, TextHash, std::equal_to<>>;

    static CString Find(const TextMap& map, const CString& key) {
        const auto found = map.find(key.view());
        return found == map.end() ? CString() : CString(found->second);
    }

    std::vector<std::string> triples_;
    TextMap keyByPath_;
    TextMap classByKey_;
};

struct RegistryState {
    std::string path;
    bool read = false;
    std::unique_ptr<XmlTypeRegistry> registry;
};

RegistryState& State() {
    static RegistryState state;
    return state;
}

}  // namespace

void ICompTypeMngFactory::SetComTypeMangerXmlFile(const char* path) {
    RegistryState& state = State();
    const std::string text = path ? path : "";
    // A file that could not be read is read again when it is named again: it may have
    // been put back meanwhile.
    if (text == state.path && state.registry) return;
    state.path = text;
    state.read = false;
    state.registry.reset();
}

IComponetTypeManger* ICompTypeMngFactory::getPtrComTypeManger() {
    RegistryState& state = State();
    if (!state.read) {
        state.read = true;
        auto registry = std::make_unique<XmlTypeRegistry>();
        if (!state.path.empty() && registry->Load(state.path)) state.registry = std::move(registry);
    }
    return state.registry.get();
}

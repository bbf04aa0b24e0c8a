#pragma once
// For harnesses and seed writers of XML object store documents (header only: the
// harness links the store and the libraries whose node classes it reads).

#include <cstddef>
#include <cstdint>
#include <string>

#include "XmlNodeStore/XmlNodeStore.h"
#include "fuzz_support.h"

namespace pv::fuzz {

// A new node of class T with that name and index; the caller adds it to a tree.
template <class T>
T* NewXmlNode(const char* name, const char* index) {
    auto* node = new T;
    node->SetNodeName(name);
    node->SetNodeIndex(index);
    return node;
}

// The round trip of a document: a file that reads into the root `newRoot()` gives saves
// a file that reads back into a fresh root and saves the same bytes. newRoot returns a
// std::unique_ptr to a CXMLComposite (or a class derived from it).
template <class NewRoot>
void CheckXmlDocumentRoundTrip(const std::uint8_t* data, std::size_t size, NewRoot newRoot) {
    static const std::string input = ScratchFile("input.xml");
    static const std::string first = ScratchFile("first.xml");
    static const std::string second = ScratchFile("second.xml");
    // Reads `from` into a fresh tree and saves it to `to`; false with the reason when
    // the read fails.
    const auto readAndSave = [&newRoot](const std::string& from, const std::string& to, std::string& error) {
        const auto root = newRoot();
        CTopXML document(root.get());
        if (!document.InitXMLData(from.c_str())) {
            error = document.GetLastErrorText().GetString();
            return false;
        }
        const bool saved = document.SaveXMLData(to.c_str());
        Require(saved, "a document that reads saves: " + std::string(document.GetLastErrorText().GetString()));
        return true;
    };
    WriteBytes(input, AsText(data, size));
    std::string error;
    if (!readAndSave(input, first, error)) return;
    const bool reread = readAndSave(first, second, error);
    Require(reread, "a saved document reads back: " + error);
    RequireSame(ReadBytes(first), ReadBytes(second), "a saved document saves the same");
}

}  // namespace pv::fuzz

/*
 * Writes and reads the small XML file that carries one text and two lists between two modules.
 * Add_Data builds the document in memory and replaces the file with its bytes; Get_Data loads it
 * and fills the three outputs. Both sides must agree on the element names, as only a missing root
 * makes a read fail.
 */
#include "ScratchStore/SearchData.h"

#include <pugixml.hpp>

#include <sstream>

#include "win32/file_io.h"
#include "win32/paths.h"

// <SearchData><Text>…</Text><First><Item>…</Item>…</First><Second>…</Second></SearchData>,
// UTF-8 throughout.
namespace {

constexpr const char* kRoot = "SearchData";

void ReadList(const pugi::xml_node& list, CStringArray& items) {
    // An empty Item is added as an empty text, so the count and positions match the list that was
    // written.
    for (const pugi::xml_node& item : list.children("Item")) items.Add(CString(item.text().get()));
}

void WriteList(pugi::xml_node parent, const char* name, const CStringArray& items) {
    pugi::xml_node list = parent.append_child(name);
    for (int i = 0; i < items.GetSize(); ++i) list.append_child("Item").text().set(items[i].GetString());
}

}  // namespace

bool CGet_SearchData::Get_Data(const CString& path, CString& text, CStringArray& first, CStringArray& second) {
    text.Empty();
    first.RemoveAll();
    second.RemoveAll();
    pugi::xml_document document;
    if (!document.load_file(pv::path::ToNative(path.view()).c_str())) return false;
    const pugi::xml_node root = document.child(kRoot);
    if (!root) return false;
    // In pugixml a missing child is a null node that reads as empty, so a file without Text, First
    // or Second still gives true with that output empty.
    text = root.child("Text").text().get();
    ReadList(root.child("First"), first);
    ReadList(root.child("Second"), second);
    return true;
}

bool CAdd_SearchData::Add_Data(const CString& path, const CString& kind, const CStringArray& first,
                               const CStringArray& second) {
    pugi::xml_document document;
    // The declaration has to be the document's first node, ahead of the root.
    pugi::xml_node declaration = document.append_child(pugi::node_declaration);
    declaration.append_attribute("version") = "1.0";
    declaration.append_attribute("encoding") = "UTF-8";
    pugi::xml_node root = document.append_child(kRoot);
    root.append_child("Text").text().set(kind.GetString());
    WriteList(root, "First", first);
    WriteList(root, "Second", second);
    std::ostringstream bytes;
    document.save(bytes, "  ", pugi::format_default, pugi::encoding_utf8);
    return pv::win32::ReplaceFileAtomically(pv::path::ToNative(path.view()), bytes.str()) == 0;
}

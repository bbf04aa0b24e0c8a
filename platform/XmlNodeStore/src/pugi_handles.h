#pragma once
// The opaque handles of the public headers are pugixml's own node and document
// pointers; these two conversions are the only place that knows it.

#include <pugixml.hpp>

#include "XmlNodeStore/xml_handles.h"

namespace pv::xmlstore {

inline pugi::xml_node ToPugi(XMLElementHandle element) {
    return pugi::xml_node(reinterpret_cast<pugi::xml_node_struct*>(element));
}
inline XMLElementHandle ToHandle(pugi::xml_node element) {
    return reinterpret_cast<XMLElementHandle>(element.internal_object());
}
inline XMLDocumentHandle ToHandle(pugi::xml_document& document) {
    return reinterpret_cast<XMLDocumentHandle>(&document);
}

}  // namespace pv::xmlstore

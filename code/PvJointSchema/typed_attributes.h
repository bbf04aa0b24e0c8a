#pragma once
// Persistence of the named-geometry descriptors (points, lines, planes, vectors,
// distances). Each has an integer "type" and a set of text attributes. Reading
// takes "type" and every text attribute whatever the type, so a definition keeps
// what it stored; writing puts "type" and then only the attributes the type uses,
// in the type's order. A type no table row covers writes "type" alone.

#include <initializer_list>
#include <span>
#include <vector>

#include "attribute_codec.h"
#include "XmlNodeStore/XmlNodeStore.h"
#include "attribute_names.h"
#include "mfc/cstring.h"

namespace pv::jointschema {

// A text member and the attribute it is stored under.
template <class Desc>
struct TextAttribute {
    const char* name;
    CString Desc::*member;
};

// One attribute a type writes; `onlyWhenSet` leaves an empty text unwritten.
struct WrittenAttribute {
    const char* name;
    bool onlyWhenSet = false;
};

// The attributes each type writes, indexed by the type value.
using AttributesByType = std::vector<std::vector<WrittenAttribute>>;

template <class Desc, class Type>
void ReadTypedAttributes(Desc& desc, Type& type, std::span<const TextAttribute<Desc>> texts) {
    type = static_cast<Type>(ReadIntAttribute(desc, kTypeAttribute));
    // A missing attribute leaves the member as it was.
    for (const auto& text : texts) desc.GetAttText(text.name, desc.*text.member);
}

template <class Desc, class Type>
void WriteTypedAttributes(Desc& desc, Type type, std::span<const TextAttribute<Desc>> texts,
                          const AttributesByType& writtenByType) {
    WriteIntAttribute(desc, kTypeAttribute, static_cast<int>(type));
    const int row = static_cast<int>(type);
    if (row < 0 || row >= static_cast<int>(writtenByType.size())) return;
    for (const WrittenAttribute& written : writtenByType[static_cast<std::size_t>(row)]) {
        for (const auto& text : texts) {
            if (CString(text.name) != written.name) continue;
            const CString& value = desc.*text.member;
            if (!written.onlyWhenSet || !value.IsEmpty()) desc.SetAttText(text.name, value);
            break;
        }
    }
}

}  // namespace pv::jointschema

#pragma once
// A long read-only pass over the component tree (a bill of thousands of components)
// asks for nodes by id many times over; each answer would walk the tree. While a
// scope lives, those look-ups answer from an id map built once on first use.
// Any removal from the tree drops the map (it is built anew on the next look-up), and
// an id the map lacks is still looked up by the walk, so a node added meanwhile is
// found too. Scopes nest; the map goes with the outermost one.

#include "MemberModel_export.h"

class MEMBERMODEL_EXPORT CIdLookupScope {
public:
    CIdLookupScope();
    ~CIdLookupScope();
    CIdLookupScope(const CIdLookupScope&) = delete;
    CIdLookupScope& operator=(const CIdLookupScope&) = delete;
};

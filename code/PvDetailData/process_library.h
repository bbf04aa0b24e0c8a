#pragma once
// The equipment library of the process: one tree and the document over it.

#include "PvDetailData/EquipmentNodes.h"
#include "XmlNodeStore/XmlNodeStore.h"

namespace pv::detaildata {

struct ProcessLibrary {
    CEquipmentRoot root;
    CTopXML document{&root};  // declared after the root: made after it, gone before it
    CString openError;  // why the last Open failed
};

// The library, made on first use (and when the library is mapped); it goes when the
// library is unmapped.
ProcessLibrary& TheProcessLibrary();

}  // namespace pv::detaildata

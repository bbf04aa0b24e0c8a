#pragma once
// A cursor over one XML document: load a file, step from the root into named children
// and back up, read and set attributes, save the document back.
//
// Files may be in code page 936 or UTF-8 (whatever their declaration says); texts pass
// in and out as UTF-8. A document read from a code page 936 file is saved in code page
// 936 again, unless one of its texts cannot be written in that code page: then it is
// saved as UTF-8 (declared so), so no text is lost.
//
// A step that cannot be taken (a missing child, a root of another name, up from the
// root) leaves the cursor where it was and answers false.

#include "mfc/cstring.h"

class IXMLTree {
public:
    virtual ~IXMLTree() = default;

    // Reads the file; false when it cannot be read or is not a well-formed document
    // (the tree then holds no document). The cursor stands before the root.
    virtual bool Load(const char* path) = 0;
    // Why the last Load read nothing when the file's bytes are refused by the check set
    // on the installation's files (pv::win32::SetInstalledFileCheck); empty otherwise.
    virtual CString RefusedBecause() const = 0;
    // Writes the document (with changed attributes) whole, replacing the file at once;
    // false when there is no document or the file cannot be written.
    virtual bool Save(const char* path) = 0;
    // Moves to the index-th child element (from 0) of that name of the current element.
    virtual bool EnterChild(const CString& name, int index) = 0;
    // Moves to the document's root element when it has that name.
    virtual bool EnterRoot(const CString& name) = 0;
    // The number of child elements of the current element, of any name or of one name.
    virtual void GetChildCount(int& count) = 0;
    virtual void GetChildCount(const CString& name, int& count) = 0;
    // True and the value when the current element has the attribute.
    virtual bool GetAttr(const CString& name, CString& value) = 0;
    // Sets (or adds) the attribute of the current element; false before the root.
    virtual bool SetAttr(const CString& name, const CString& value) = 0;
    // Moves to the parent element; false at the root (or before it).
    virtual bool GoUp() = 0;
};

class CXMLTreeCreator {
public:
    // A new, empty tree for the caller to own (delete it when done).
    static bool Allocate(IXMLTree*& tree);
};

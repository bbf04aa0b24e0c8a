#pragma once
// CTopXML: a document over a root node that its owner keeps. It reads the root's
// tree from an XML file, writes it back, and edits the tree by path.
//
// Files: one element per node; UTF-8 with its declaration when written. Reading
// honours the declared encoding: GBK (GB2312, CP936) files are converted, UTF-8
// files are read as they are; a file without a declared encoding that is not
// valid UTF-8 is read as GBK.
//
// Paths are name paths unless said otherwise, resolved from the root, with or
// without the root's own name as their first component (see CXMLBase on paths).

#include "XmlNodeStore/xml_composite.h"

class CTopXML {
public:
    explicit CTopXML(CXMLComposite* root);
    virtual ~CTopXML();
    CTopXML(const CTopXML&) = delete;
    CTopXML& operator=(const CTopXML&) = delete;

    CXMLComposite* GetRoot() const { return root_; }

    // Reads the file into the root, replacing its tree. The path is remembered
    // (GetFileName) whatever the outcome. False when the file is missing,
    // unreadable or malformed (the root is then left empty: no children, no
    // attributes, its names kept), or when a node's Serialize reported a failure
    // (the tree is kept as far as it was read). bCreateIfMissing makes a missing
    // file an empty document and the result true.
    bool InitXMLData(const CString& path, bool bCreateIfMissing = false);
    // The path given to the last InitXMLData; empty before the first.
    CString GetFileName() const { return fileName_; }
    // Writes the tree to the file: into a temporary file beside it, then renamed
    // over it, so a failed write leaves the old file as it was. Does not change
    // GetFileName. False when the file cannot be written, and when it is the file
    // the last InitXMLData found but could not read whole: writing the partial tree
    // over it would destroy what this process could not read.
    bool SaveXMLData(const CString& path);
    // Why the last InitXMLData or SaveXMLData failed; empty after a success.
    CString GetLastErrorText() const { return lastError_; }

    // The node at the path (by names or by indexes); the empty path gives the root.
    CXMLBase* GetNodeItem(const CString& path, bool bByName = true) const;
    // Adds the node under the composite at the path (Add: it gets an index when it
    // has none). False, and the caller keeps the node, when there is no composite.
    bool AddItem(const CString& path, CXMLBase* node);
    // Removes and deletes the node at the path; the root cannot be deleted.
    bool Delete(const CString& path);
    // Renames the node at the path. False when it is missing, or the name is empty,
    // holds a "\" or is another sibling's name.
    bool ReSetName(const CString& path, const CString& newName);
    bool IsExistDir(const CString& path) const;
    // Adds a clone of the node at `sourcePath` under the composite at `destPath`,
    // named after `name` (the source's name when empty) made unique among its new
    // siblings, with an index no sibling uses. Returns the name it got; empty on
    // failure.
    CString Copy(const CString& sourcePath, const CString& destPath, const CString& name);

private:
    void ResetRoot();

    CXMLComposite* root_;
    CString fileName_;
    CString lastError_;
    CString unreadFile_;  // the file the last InitXMLData could not read whole
};

#pragma once
// Opaque handles on the XML being read or written. A node class receives them in
// Serialize and passes them on to its base class; only the store looks inside, so
// node classes never depend on the XML parser the store is built on.

struct XMLElementTag;  // never defined outside the store
struct XMLDocumentTag;  // never defined outside the store

// One element of a document: the element that holds a node.
using XMLElementHandle = XMLElementTag*;
// The document that element belongs to.
using XMLDocumentHandle = XMLDocumentTag*;

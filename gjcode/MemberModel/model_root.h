#pragma once
// The one component tree of the process: the root holder, the building below it,
// the identifier counter and the node the facade last worked on.

#include <vector>

#include "mfc/cstring.h"
#include "mfc/object.h"

class CArchive;
class CBuilding;
class CPvStlbarBase;

class CMyTop : public CObject {
    DECLARE_SERIAL(CMyTop)
public:
    CMyTop();
    ~CMyTop() override;

    // Creates the holder and an empty building when missing.
    static CMyTop* GetInstance();
    static CBuilding* GetBuilding();
    static long NewId();
    // Skips count identifiers (a deferred explosion's copies draw them later); the
    // counter as it was.
    static long ReserveIds(long count);
    // Sets the counter, so that the next NewId answers value + 1; the counter as it was.
    static long SetIdCounter(long value);
    static CPvStlbarBase* FindObject(long id, bool intoComponents);
    static CPvStlbarBase* FindObjectByKey(const CString& key, bool intoComponents);
    // Whether node hangs in the building, and is reached without entering a
    // component unless intoComponents.
    static bool IsInTree(const CPvStlbarBase* node, bool intoComponents);
    static bool DeleteObject(CPvStlbarBase* node);
    static void SetCurrent(CPvStlbarBase* node);
    static CPvStlbarBase* GetCurrent();
    // A node being destroyed stops being current.
    static void Forget(const CPvStlbarBase* node);
    static void Clear();
    // True when the working drawing has no live object with this hexadecimal handle.
    static bool IsHandleDead(const CString& handle);
    // The tree into or out of the archive; loading replaces the building.
    static void SerializeTree(CArchive& ar);
    // Column orders of the steel and bolt grid texts.
    static const std::vector<int>& SteelColumns();
    static const std::vector<int>& BoltColumns();

private:
    LONG version_ = 1;
};

#pragma once
// CInterItem: how every other module reads and changes one component item of the
// project's attribute store, addressed by its name path (the folder's name path,
// "\", the item's name; for example "钢结构\梁\主梁\GL-1").
//
// - Attributes: the item's attribute list (four texts per attribute: kind "1" or
//   "2", a second text, the value, the key), single values by key, the raw data
//   list, the section record and its parameters, the level attributes.
// - The kind code of an item's folder, name and index paths, section sizes in use.
// - Bill and rate items under the current settings of ComPar, read at every call:
//   QdDeMode 1 (rate mode) keeps rate items directly under the item (rate book
//   DeCode_De); any other value (bill mode) under its bill items (bill library
//   QdCode, rate book DeCode). Changes are mirrored into the history (CIAttHis),
//   new bill items get their features (CIAttMark).
// - Node variables of connection-node items.
//
// Failures give false, -1, an empty text, 0 or null and show nothing (except a
// missing variable default while rebuilding node variables). Lists empty the
// caller's array first unless said otherwise; their records belong to the array.

#include <span>

#include "ObjArrayPtr.h"
#include "PvAttribStore/ObjectKind.h"
#include "PvAttribStore/Records.h"
#include "PvAttribStore_export.h"
#include "PvSysStore/ItemAtt.h"
#include "acrx/ac_array.h"
#include "mfc/arrays.h"
#include "mfc/cstring.h"

class CAttDataItem;
class CNodeTypeDesc;
class CVarItemDesc;

class PVATTRIBSTORE_EXPORT CInterItem {
public:
    CInterItem() = delete;

    // --- The item and its attributes ---------------------------------------

    // The live item (owned by the store), or null.
    static CAttDataItem* GetDataItem(const CString& path);

    static bool GetAttList(const CString& path, CStringArray& list);
    // Stores the list into the item's attribute description, then refreshes the
    // feature values of the item's bill items from it.
    static bool SetAttList(const CString& path, const CStringArray& list);
    // Empties value, then the value of the first attribute with that key.
    static bool GetAttVal(const CString& path, const CString& key, CString& value);
    // Empties the values, then reads values[i] as GetAttVal reads keys[i], all in one
    // look-up of the item; false when the item has no attribute description.
    static bool GetAttVals(const CString& path, std::span<const CString> keys, std::span<CString> values);
    // Replaces the value of the first attribute with that key; a key the item
    // lacks is not added (false).
    static bool SetAttVal(const CString& path, const CString& key, const CString& value);
    static bool GetDataList(const CString& path, CStringArray& nameValues);
    static bool SetDataList(const CString& path, const CStringArray& nameValues);

    static bool GetSectInfo(const CString& path, SectInfoStruct& info);
    static bool SetSectInfo(const CString& path, const SectInfoStruct& info);
    // The number after the parameter of that name in the section record's value
    // text ("H,300,B,150,...": names and numbers alternating).
    static bool GetSectInfoParam(const CString& path, const CString& name, double& value);
    // Empties the array, then the four texts of every level attribute (an "Att" or
    // "Oth" entry whose key contains "LE_"); false when there is none.
    static bool GetObjLevelInfo(const CString& path, CStringArray& levels);

    // --- Kinds and paths -----------------------------------------------------

    // The entity kind of an item by its folder: the member folders ("钢结构\梁\主梁"
    // 301, ...) match exactly, anything below "钢结构\框架节点" or "钢结构\门刚节点"
    // is a connection node (315); anything else 0.
    static Object::Kind GetKindFromAttName(const CString& path);
    // The folder's index path in the system attribute tree, "\", the item's node
    // index; empty when the item is missing. A folder the system tree does not know
    // gives "\" and the item's index: the item exists, and callers test that by a
    // non-empty index path.
    static CString GetIndexPath(const CString& namePath);
    // The inverse; empty when it cannot be resolved.
    static CString GetNamePath(const CString& indexPath);
    // Whether an item below "钢结构" uses the section size (its "AM_SectSize", or
    // for a node item without one, a link-bar variable), the names compared as the
    // section library shows them; usedBy receives the first such item's path.
    static bool IsSecSizeUsed(const CString& sizeName, CString& usedBy);
    static bool IsVarItemUsingSecSize(const CString& path, const CString& sizeName);

    // --- Bill and rate items -------------------------------------------------

    static bool GetAllQdInfo(const CString& path, ObjArrayPtr<QdItemStruct>& items);
    static bool GetAllQtxmQdInfo(const CString& path, ObjArrayPtr<QtxmQdItemStruct>& items);
    // Rate mode: the item's own rate items (callers pass -1); bill mode: those of
    // the bill item of that number.
    static bool GetAllDeInfo(const CString& path, int qdId, ObjArrayPtr<DeItemStruct>& items);
    static bool GetAllQtxmDeInfo(const CString& path, int qdId, ObjArrayPtr<QtxmDeItemStruct>& items);

    static bool GetQdInfo(const CString& path, int qdId, QdInfoStruct& info);
    static bool GetQdInfo(const CString& path, const CString& qdIndex, QdInfoStruct& info);
    static bool SetQdInfo(const CString& path, int qdId, const QdInfoStruct& info);
    static bool SetQtxmQdInfo(const CString& path, int qdId, const QtxmQdInfoStruct& info);
    static bool SetDeItem(const CString& path, int qdId, int deId, const DeInfoStruct& info);
    static bool SetQtxmDeItem(const CString& path, int qdId, int deId, const QtxmDeInfoStruct& info);

    // Adds a bill item under the current library, taken from the history when
    // its index (or the source index) is remembered there; its number, or -1.
    static int AddQdItem(const CString& path, const QdInfoStruct& info, const CString& sourceIndex);
    static int AddQtxmQdItem(const CString& path, const QtxmQdInfoStruct& info, const CString& sourceIndex);
    static int AddDeItem(const CString& path, int qdId, const DeInfoStruct& info);
    static int AddQtxmDeItem(const CString& path, int qdId, const QtxmDeInfoStruct& info);

    // Deletes a bill item with its rate items (the history keeps it).
    static bool DelQdItem(const CString& path, const CString& qdIndex);
    static bool DelQdItem(const CString& path, int qdId);
    // Deletes a rate item (in bill mode from the history too).
    static bool DelDeItem(const CString& path, int qdId, int deId);

    // The bill code followed by the next free sequence number of the history
    // ("001", "002", ... "999", "1000").
    static CString GetNextQdNum(const CString& qdCode);
    // Replaces the destination item's bill items (rate mode: rate items) by copies
    // of the source's. Numbering 1 keeps the bill indexes, 0 gives each copy the
    // next free number of its bill code; any other value changes nothing.
    static void CopyAllQdToDest(const CString& sourcePath, const CString& destPath, int numbering);

    // --- Node variables --------------------------------------------------------

    // Appends the item's variable items (live, owned by the store) in child order.
    static bool GetVarItemDescArray(const CString& path, AcArray<CVarItemDesc*>& varItems);
    // num := "Num" of the first variable item of that name; true only when both
    // were found.
    static bool GetVarItemNumOfName(const CString& path, const CString& varItemName, int& num);
    // Replaces the item's variable items by ones made from the node definition,
    // completed from the kind's system defaults.
    static bool ChangeNodeTypeDesc(const CString& path, CNodeTypeDesc* nodeType, const CString& detailIndexPath);
};

#pragma once
// The section catalogue of the open project: a tree of a root and one level of
// child nodes, each node holding slots of section types. It is read from and written
// to the project folder's "SectionFile.sf", can be upgraded from the system folder's
// copy, and answers every section lookup. Static operations only; the tree lives as
// long as the library. Handed-out pointers are views into the catalogue, valid until
// it is cleared, reloaded or the entry removed.

#include <cstdint>
#include <memory>
#include <vector>

#include "PvProfiles/SectionId.h"
#include "PvProfiles/SectionKindCode.h"
#include "PvProfiles/SteelSecType.h"
#include "PvProfiles_export.h"
#include "acge/point2d.h"
#include "acge/vector3d.h"
#include "mfc/cstring.h"

class PVPROFILES_EXPORT PvSteelSecMgr {
public:
    // One node of the tree. The catalogue owns nodes, lists and types; empty slots
    // are null and keep their places.
    struct PVPROFILES_EXPORT _secTypeNode {
        _secTypeNode();
        ~_secTypeNode();
        _secTypeNode(const _secTypeNode&) = delete;
        _secTypeNode& operator=(const _secTypeNode&) = delete;

        std::uint8_t nodeId = kNodeUnplaced;  // 127 root of a loaded catalogue, else slot
        std::unique_ptr<std::vector<std::unique_ptr<_secTypeNode>>> pChildNodes;
        std::unique_ptr<std::vector<std::unique_ptr<PvSteelSecType>>> pSecTypes;
        CString strName;
    };

    // Taper form of a size, from its name.
    enum SecTypeKind { kNoSection = -1, kUniform = 0, kTaperMinus = 1, kTaperTilde = 2 };

    static constexpr std::uint8_t kRootLoaded = 127;
    static constexpr std::uint8_t kNodeUnplaced = 255;

    PvSteelSecMgr() = delete;

    // ---- File ----
    // Reads the project's file into a cleared catalogue; false (catalogue empty but
    // loaded) when the file is missing or empty. A missing file is never created. A damaged file also gives false:
    // the records read so far answer lookups, GetLoadError says why, and the
    // catalogue is not written until a whole file (or none) was loaded.
    static bool Load();
    // Reads the project's file into the given node, named "ROOT" with id 127.
    static bool Load2(_secTypeNode& node);
    // Builds the catalogue from the system copy and carries the project's own
    // welded types over.
    static bool Load1();
    // Replaces the project's file by the catalogue (through a temporary file); false
    // when it is not loaded, was read only in part, or the file cannot be written.
    static bool Save();
    // Why the last Save could not write the file (the system's reason); empty after one
    // that wrote, or that wrote nothing since nothing may be written.
    static CString GetSaveError();
    // Loaded, and read whole (or new): Save may write it.
    static bool IsWritable();
    // Why the last Load read only part of the file; empty after a good one.
    static CString GetLoadError();
    // Null: the whole catalogue (it is then not loaded); otherwise one type or one
    // node with everything in it.
    static bool Clear(const PvSecTypeID* id);
    static bool IsLoaded();
    // Loaded for that project folder (read from its file, or upgraded for it).
    static bool IsLoadedFrom(const CString& folder);

    // ---- Lookups by id ----
    static bool GetSection(const PvSectionID& id, const PvSteelSec*& size);
    static SecTypeKind GetSecTypeKind(const PvSectionID& id);
    static bool GetClosedArea(const PvSectionID& id, const PvPolylineArray*& outlines, bool whole);
    // Outlines stay owned and cached by their type: nothing to free.
    static void DeletePLineArray(const PvPolylineArray*& outlines);
    static bool GetInsertPtVec(const PvSectionID& id, short code, AcGeVector3d& vector);
    static bool GetSecTypeCenterPt(const PvSectionID& id, AcGePoint2d& centre);
    static bool IsAllowAddSecSize(const PvSectionID& id);
    static bool GetSecWeldPlateAry(const PvSectionID& id, std::vector<WeldPlate>& plates);

    // ---- Other lookups ----
    // The size of that name in a type of that name whose prefix matches the name's.
    static bool GetSectionIDFromName(const CString& typeName, const CString& sizeName, const PvSteelSec*& size);
    static bool GetSameParamValueSecID(const PvSteelSec& size, PvSectionID& id);
    // The first type of a kind.
    static bool GetSecTypeFromEnum(secTypeAttdId kind, PvSteelSecType*& type);
    // Appends every type of a kind, the first one first: a kind may be held by
    // several types (hot-rolled H of two standards), and all sizes of a kind are
    // the sizes of all of them. False when there is none.
    static bool GetSecTypesFromEnum(secTypeAttdId kind, std::vector<PvSteelSecType*>& types);

    // ---- Renaming a type ----
    // Gives the type a name and a size-name prefix. A new prefix goes into the names of
    // its sizes that the old one began (a leading blank and the rest of each name kept),
    // so that the lookup by name still finds every size by the name the library shows.
    // The names the type had are kept while the catalogue stays loaded. A name another
    // type of the catalogue has is refused ("已经存在<name>该截面类型了"), the type left
    // as it was: components name their sections by the type's name.
    static bool RenameSecType(PvSteelSecType& type, const CString& name, const CString& prefix);
    // The type other than `except` whose name is `name`, blanks around either aside; null
    // when there is none. RefuseTakenTypeName says so in a message box as well.
    static const PvSteelSecType* FindSecTypeNamed(const CString& name, const PvSteelSecType* except = nullptr);
    static bool RefuseTakenTypeName(const CString& name, const PvSteelSecType* except = nullptr);
    // Names of a section that a type's former names give (a component's attributes that
    // UNDO brought back) become the names it has now; false, names untouched, when they
    // still name a size or no rename since the catalogue was loaded explains them.
    static bool FollowRenames(CString& typeName, CString& sizeName);

    // ---- Tree ----
    static void GetRootNode(_secTypeNode*& root);
    static bool FindTypeNode(const PvSecTypeID& id, _secTypeNode*& node);
    static bool FindSecType(const PvSecTypeID& id, PvSteelSecType*& type);
    static bool AddSecType(const PvSecTypeID& nodeId, secTypeAttdId kind, PvSteelSecType*& type);
    static bool AddTypeNode(const PvSecTypeID& parentId, char& nodeIndex);
    static bool SetTypeNodeName(const PvSecTypeID& id, const CString& name);
    static bool GetTypeNodeName(const PvSecTypeID& id, CString& name);
};

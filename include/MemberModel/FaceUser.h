#pragma once
// The component tree's facade: every other module reaches the tree through these
// static operations, naming nodes by id and exchanging texts; no node pointer
// crosses the library boundary.

#include <cstdint>
#include <vector>

#include "MemberModel/PieceCount.h"
#include "MemberModel_export.h"
#include "mfc/arrays.h"
#include "mfc/cstring.h"

class CArchive;

// Node kinds of the component tree (3 is not used).
enum PVComType {
    PV_FLOOR = 0,
    PV_BUILDING = 1,
    PV_USERCOM = 2,
    PV_UNUSED = 3,
    PV_SMALLTYPE = 4,
    PV_PICCOM = 5,
    PV_LARGETYPE = 6,
    PV_FOLDER = 7,
    PV_ACCPICCOM = 8,
    PV_STEEL = 9,
    PV_BOLT = 10,
    PV_CALITEM = 11,
};

// Keys of the rows' and graphic components' key/value lists.
#define PV_KEY_MATNAME "MATNAME"
#define PV_KEY_BAK "BAK"
#define PV_KEY_SECTYPE "SECTYPE"
#define PV_KEY_SECSIZE "SECSIZE"

class MEMBERMODEL_EXPORT CFaceUser {
public:
    CFaceUser() {}
    CFaceUser(const CFaceUser&) {}
    CFaceUser& operator=(const CFaceUser&) { return *this; }
    virtual ~CFaceUser() {}

    // ---- Model and file ----
    static void Clear();
    static void CreateFirstData();
    static void UpdateFloorAry();
    static bool InitResultStru();
    static bool OpenResultFile(const CString& fullPath);
    static bool WriteResultFile();
    // The tree as it stands, with where it came from, kept for a calculation that may
    // be given up part-way (a break): PutBackKeptTree makes it the tree again, exactly,
    // and forgets it; ForgetKeptTree only forgets it. One is kept at a time.
    static void KeepTree();
    static bool PutBackKeptTree();
    static void ForgetKeptTree();
    // Why the last WriteResultFile wrote nothing (empty after one that wrote): the
    // system's reason, or that no project is open or the file could not be read.
    static CString GetWriteProblem();
    // Why the last load read no tree (empty after one that read): the system's reason,
    // that no project is open, or what the file held that no tree holds (a count no
    // count field takes, and where).
    static CString GetLoadProblem();

    // ---- Tree ----
    static void SetCurObj(long id);
    static void GetTreeStrAryByFloor1(CStringArray* out);
    static void GetChildTreeStrAry(long id, CStringArray* out);
    static void GetChildTreeStrAry1(long id, CStringArray* out);
    static bool IsHaveTreeChild(long id);
    static bool IsTypeObject(long id, PVComType kind);
    static bool IsHasTypeObject(long id, PVComType kind);
    static long TreeNew(long parentId, PVComType kind);
    static bool TreeReName(long id, const CString& name);
    static bool TreeDel(long id);
    static bool TreeCopy(long srcId, long dstId, CStringArray* rows);
    static bool TreeMove(long srcId, long dstId, CStringArray* rows);
    static bool MoveUp(int id);
    static bool MoveDown(int id);

    // ---- Components and grid rows ----
    // The node's pieces in its parent; -1 when there is no such node.
    static MEMBERMODEL::Pieces GetUserObjCount(long id);
    // A count outside 0..MEMBERMODEL::kMostCounted changes nothing.
    static void SetUserObjCount(long id, int count);
    static void GetGjStrAry(long id, PVComType kind, CStringArray* out);
    static long GridNew(long parentId, PVComType kind);
    static long GridNew1(long parentId, PVComType kind);
    static int GridCopy(long id);
    // True when a field of the row changed.
    static bool GridChange(long id, long column, CString& value);
    static void GetSteelIDAry(long id, CDWordArray& ids);
    static void GetBoltIDAry(long id, CDWordArray& ids);
    static double GetSingleWeight(long id);
    static double GetSingleArea(long id);
    static double GetSingleWeight1(long id);
    static double GetSingleArea1(long id);
    static CString GetWeightFormulal(long id);
    static CString GetAreaFormulal(long id);
    static CString GetAttName(long id);
    static CString GetFloorGUID(long id);
    static void ReCalUserGBObj();

    // ---- Wizard components ----
    static int CreateWizCom(CString& name, CStringArray* picTexts, CStringArray* steelTexts, CStringArray* boltTexts,
                            CStringArray* calcTexts, long parentId);
    static void AddGjToWizCom(int id, CStringArray* steelTexts, CStringArray* boltTexts, CStringArray* calcTexts,
                              int tag);
    static void ClearGjOfCom(int id, PVComType kind, int tag);
    static CStringArray* GetPtrPicAry(long id);
    static void SetPtrPicAry(long id, CStringArray* const texts);

    // ---- Graphic components of a calculation run ----
    static int CreatePicComponent(const CString& floorGUID, const CString& attPath, const CString& handle,
                                  const CString& position, const CString& mainHandle, CStringArray* keyTexts,
                                  CStringArray* spare1, CStringArray* spare2, CStringArray* steelTexts,
                                  CStringArray* boltTexts, CStringArray* calcTexts);
    static bool MovePicComponent(const CString& handle, const CString& mainHandle);
    // Moves the parts of handles, one after another, under the component of mainHandle.
    static void MovePicComponents(const CStringArray& handles, const CString& mainHandle);
    static bool DelPicComponentByInsGUID(const CString& handle, bool withAccessories);
    // Clears the entity's component before it is calculated again: its accessories
    // stand alone again (their handles are added to `released` so that the new result
    // can take them back) and its calculated rows go; the component goes too unless
    // rows the user added remain, which the new result then takes over.
    static bool DelPicComponentReleasingAccessories(const CString& handle, CStringArray& released);
    // A run calculates the entities of handles one after another and is at handles[at]:
    // the memory that finding and clearing the next ones' components reads is asked for
    // ahead. Changes nothing.
    static void PrefetchPicComponentsAhead(const CString* handles, int count, int at);
    // The handle of the component the entity's component is filed under as an
    // accessory (of its first instance when several merged); empty for a main
    // component or an entity without one.
    static CString GetMainHandle(const CString& handle);
    // True when every handle was deleted.
    static bool DelPicComponentByInsGUID(const CStringArray& handles, const std::vector<bool>* withAccessories);
    // Every instance of the components of kindPaths stands alone; those whose handles
    // keepHandles lacks lose their calculated rows (and go unless user rows keep them
    // while their entity lives). Parts released meanwhile (withAccessories false) are
    // judged in their own kinds by a second pass. True when every component that had
    // to go was deleted.
    static bool DelMainPicComponentsByAttPath(CStringArray* kindPaths, const CStringArray& keepHandles,
                                              bool withAccessories);
    // Every member carrying accessories stands alone; the accessories of the kinds of
    // kindPaths whose handles runHandles (the run's objects) lacks are deleted.
    static bool DelAccPicComponentByAttPath(const CStringArray& kindPaths, const CStringArray& runHandles);
    // The handles of every instance of a graphic component and of its parts, each once,
    // in the order of their numbers.
    static void GetAllPicHandles(CStringArray& out);
    // The same as numbers, ascending.
    static void GetAllPicHandleNumbers(std::vector<std::uint64_t>& out);
    // Deletes, with its rows, the component of an object the drawing no longer holds,
    // wherever it is filed (an instance of a merged component or a part under its
    // member); its own parts stand alone. False when the tree has none.
    static bool DelPicComponentOfGoneObject(const CString& handle);
    // Whether the tree holds a component of the object of handle.
    static bool HasPicComponent(const CString& handle);
    static void UnitSamePicCom();
    // The calculated components of each kind in the order of their handles, whatever the
    // runs that filed them (the bills list rows their keys cannot tell apart so).
    static void OrderPicComponents();
    static bool GetPicComponent(const CString& handle, CStringArray* steel, CStringArray* bolt, CStringArray* calc);
    static bool GetPicComponent(long id, CStringArray* steel, CStringArray* bolt, CStringArray* calc);
    static bool GetPicHandle(long id, CStringArray& out);
    static bool GetPicHandle1(long id, CStringArray& out);
    static bool GetPicPosition(long id, CStringArray& out);
    static bool GetPicPosition1(long id, CStringArray& out);
    static void GetPicAttName(long id, CStringArray* out);
    static void SetShowAllAccPic(bool showAll);
};

class MEMBERMODEL_EXPORT CFaceUser2 {
public:
    CFaceUser2& operator=(const CFaceUser2&) { return *this; }

    static void Clear();
    static void CreateFirstData();
    // Makes the tree of the project in folder the loaded one; false when its
    // "result.gr" cannot be read or created.
    static bool LoadFile(const CString& folder, bool refreshFloors);
    // Whether the project in folder has a "result.gr" that could not be read (damaged,
    // or not a tree), which nothing writes over.
    static bool IsResultFileUnreadable(const CString& folder);
    // Makes a new tree of first data the loaded one, allowed to replace that unreadable
    // file: for a calculation of the whole project, which leaves nothing of the lost
    // tree to keep. False (nothing changed) when the file is not one that could not be read.
    static bool StartOverUnreadableFile(const CString& folder);
    static bool Serialize(CArchive& ar, int unused, const CString& unused1, const CString& unused2);
    static void InitComponentTypeXml();
    static void SetSerializeType(int unused);
};

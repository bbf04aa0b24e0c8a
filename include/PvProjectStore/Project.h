#pragma once
// The open project: its file, its folder and the life cycle (new from the
// template, open, save, back-ups, packed equipment gallery). One project per
// process; every call comes on the main thread.
//
// Paths are native ("/"), though "\" is accepted wherever a path comes in.

#include "PvProjectStore_export.h"
#include "PvSysStore/ComPar.h"
#include "mfc/arrays.h"
#include "mfc/cstring.h"

// Three texts kept for outside modules; nothing here reads or writes them.
struct PvAzCurInfo {
    CString m_strText1;
    CString m_strText2;
    CString m_strText3;
};
extern PVPROJECTSTORE_EXPORT PvAzCurInfo g_PvAzCurInfo;

class PVPROJECTSTORE_EXPORT CIProject {
public:
    CIProject() = delete;

    // A new project at `path` (the ".pvs" file) from the system template, or from a
    // packed user template. False, with nothing left that looks like a project,
    // when the template or the project's own files cannot be read.
    static bool New(const CString& path, CString& text, const CString& userTemplate = CString());
    // Opens the project file; a project written by a newer version is refused
    // and the previous project stays loaded. loadAll also reads the user data and
    // unpacks the equipment gallery.
    static bool Open(const CString& path, bool loadAll = true);
    // Opens the project to read it only, for tools that list it: its files are read as
    // Open reads them (without the user data and the gallery), but nothing is written
    // into its folder or removed from it (no back-ups, no version note, no clean-up of
    // what a cut-short save left), and neither Save nor closing it writes anything.
    static bool OpenToRead(const CString& path);
    // Whether the open project was opened by OpenToRead.
    static bool IsOpenToRead();
    // Saves the open project, writes its closing back-ups and leaves no project
    // open; nothing happens when none is open.
    static void Close();
    static bool Save();
    // Writes the project file to another path; the current path stays.
    static bool SaveAs(const CString& path);
    // Re-packs the equipment gallery when it changed; true when nothing was to do.
    static bool SaveZip();
    static bool SaveCalResult();
    static bool SaveSecLib();

    // Back-ups. Each file of the project is copied to its opening back-up
    // ("main.dwg" → "main_back_op.dwgbak") once it has been read whole, and to its
    // closing one ("_back_cl") on closing when it was read or written whole in
    // between: a file that could not be read never replaces its back-ups.
    static CString GetBackupPath(const CString& filePath, bool closing);
    // The project's drawing (a file of its folder), opened by the host, was read
    // whole: its opening back-up is written now, its closing one on closing.
    static void NoteDrawingRead(const CString& drawingPath);
    // The project's drawing was written whole: it is backed up on closing.
    static void NoteDrawingWritten(const CString& drawingPath);
    // The file that refused the last Open because it could not be read (the project
    // file, its attribute store or its catalogue); empty when none did.
    static CString GetUnreadFile();

    static CString GetPrjPath();
    static CString GetPrjName();
    static CString GetPrjDir();
    static CString GetCurEquioDir();
    static CString GetPrjType();
    static CString GetPrjVersion();
    static int GetCurVersion();

    static int GetSolidMode();
    static void SetSolidMode(int mode);
    static int GetNameShowType();
    static void SetNameShowType(int type);
    static int GetNameStyle();
    static void SetNameStyle(int style);
    static int GetTipShowStyle();
    static void SetTipShowStyle(int style);
    static int GetTextHeight();
    static void SetTextHeight(int height);
    static int GetColorShowType();
    static void SetColorShowType(int type);

    static bool GetViewSet(bool& on, double& before, double& after);
    static bool SetViewSet(bool on, double before, double after);
    static bool GetPrjDesc(CStringArray& lines);
    static bool SetPrjDesc(const CStringArray& lines);
    static bool GetComPar(CComPar& record);
    static bool SetComPar(const CComPar& record);
    static double GetOutLevel();
    static void SetOutLevel(double level);
    static double GetNatualLevel();
    static void SetNatualLevel(double level);

    static bool SetCurFloor(const CString& floor);
    // The floor last set (or chosen when the project opened).
    static CString GetCurFloor();
    // The speciality stored in the project's "SysRegedit.ini", "钢结构" when none.
    static CString GetCurSpec();
    static bool SetCurSpec(const CString& spec);
    static CString GetCurDwgName();
    static CString GetDwgNameByFloor(const CString& floor);
    static CString GetFloorByDwgName(const CString& drawingPath);
    static bool GetSubNodeNames(const CString& path, CStringArray& names);
    static void SetFlagEquChange(bool changed);
    // Whether the gallery changed since the project last packed it.
    static bool GetFlagEquChange();
};

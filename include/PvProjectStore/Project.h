#pragma once
// The open project: its file, its folder and the life cycle (new from the
// template, open, save, back-ups, packed equipment gallery). One project per
// process; every call comes on the main thread.
//
// Paths are native ("/"), though "\" is accepted wherever a path comes in.

#include <optional>
#include <vector>

#include "PvProjectStore/FileDigests.h"
#include "PvProjectStore_export.h"
#include "PvSolids/SolidFactory.h"
#include "PvSysStore/ComPar.h"
#include "mfc/arrays.h"
#include "mfc/cstring.h"
#include "win32/types.h"

// Three texts kept for outside modules; nothing here reads or writes them.
struct PvAzCurInfo {
    CString m_strText1;
    CString m_strText2;
    CString m_strText3;
};
extern PVPROJECTSTORE_EXPORT PvAzCurInfo g_PvAzCurInfo;

// A project open in one program is locked against every other: New and Open take a
// lock file beside the project file, "<project file>.lock" ("frame.pvs.lock"), and
// Close (or the program's end) removes it. The file names the program that holds the
// project, in UTF-8 lines "key=value":
//
//     process=4242
//     user=alice
//     host=build-7
//     time=2025-01-02 13:45:07 +0100
//
// It is written beside and linked to its name in one step, which fails when the name
// is taken, so two programs never both take it, and a reader never sees half of it.
// A lock whose process has ended on this computer (killed, crashed) is stale: the next
// New or Open takes it over. OpenToRead neither takes nor minds the lock.
//
// What the last New or Open found of the project's lock.
struct PVPROJECTSTORE_EXPORT ProjectLockNote {
    enum Kind {
        kNone,  // taken (or held already by this program)
        kTakenOver,  // taken over from the ended process the holder fields name
        kNotMade,  // no lock could be written (a read-only folder): opened without one
        kHeld,  // refused: the program the holder fields name has the project open
        kUnreadable,  // refused: a lock file that does not say who holds the project
        kFolderHeld,  // refused: the holder fields' program has another project of the
        // same folder open (`file` is its lock), whose files it shares
    };
    Kind kind = kNone;
    CString file;  // the lock file
    // What the lock file says (kTakenOver, kHeld).
    DWORD process = 0;
    CString user;
    CString host;
    CString time;
    // Why the lock could not be read or written (kUnreadable, kNotMade).
    CString reason;

    // Whether the project was refused for its lock; nothing of it was then read or
    // written, and the project open before stays open.
    bool Refuses() const { return kind == kHeld || kind == kUnreadable || kind == kFolderHeld; }
};

class PVPROJECTSTORE_EXPORT CIProject {
public:
    CIProject() = delete;

    // A new project at `path` (the ".pvs" file) from the system template, or from a
    // packed user template. False, with every file it wrote removed again (the folder
    // as it found it), when the template or the project's own files cannot be read;
    // refused, with the previous project still open, when another program holds that
    // project's lock, when its folder holds another project's files
    // (GetOtherProjectFiles), which the new project's would replace, when a file
    // the system folder must give is missing or cannot be read (GetUnreadFile names it),
    // and when the system folder's digest list does not vouch for one
    // (GetUnvouchedStartingFiles names them).
    static bool New(const CString& path, CString& text, const CString& userTemplate = CString());
    // The files of the folder of `path` (a project file) that belong to a project
    // other than that file's: other project files ("*.pvs") and other projects'
    // creation records ("*.pvs.creating") first, then the files every project keeps
    // under the same names (drawing, attribute store, catalogue, rules, results, ...),
    // each by its name; empty when there are none. A file that a cut-short creation of
    // this project wrote and that still holds what it wrote is this project's. Whatever
    // else holds a name the project writes (its files', its creation record's, its
    // template's scratch folder's) is named too: a folder, a link to a folder or a file,
    // a link to nothing.
    static void GetOtherProjectFiles(const CString& path, CStringArray& names);
    // Opens the project file; a project written by a newer version, or one that
    // another program holds open, is refused and the previous project stays loaded.
    // loadAll also reads the user data and unpacks the equipment gallery.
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
    // The project's drawing could not be read (or is damaged): the host stands a new
    // drawing in for it until one is written under its name. While it does, a
    // calculation would replace the results with those of the stand-in.
    static void NoteDrawingUnread(const CString& drawingPath);
    // That drawing's path; empty when the project's drawing was read or written whole.
    static CString GetUnreadDrawing();
    // The host holds the project's drawing open (read, new, or standing in for one
    // that could not be read) as the current drawing, until it closes it (another
    // drawing opened, a new one started): only then is the drawing the host works on
    // the project's, and only then may a command write the project's results from it.
    static void NoteDrawingOpen(const CString& drawingPath);
    static void NoteDrawingClosed();
    // The path of the project's drawing while the host holds it open; empty otherwise.
    static CString GetOpenDrawing();
    // The copies kept of a file of the project that are there: its opening and closing
    // back-ups, then the copies set aside of it when a drawing that stood in for it was
    // written in its place ("main_replaced_op.dwgbak", "main_replaced_cl.dwgbak",
    // "main_replaced.dwgbak", then "main_replaced2_op.dwgbak" ...), set by set.
    static void GetKeptCopies(const CString& filePath, CStringArray& paths);
    // Whether the file name is one of a copy kept of the file (of any set), which no
    // save may write.
    static bool IsKeptCopyName(const CString& name, const CString& filePath);
    // Before a drawing that stands in for one that could not be read (or was missing) is
    // written in its place, the drawing file (withFile) and its opening and closing
    // back-ups, those that are there, are set aside under the next set of names no file
    // was ever written under, so neither the drawing they hold nor a set aside before is
    // replaced; the digest list accepts either back-up put back as the drawing. Without
    // the file: before a drawing changed outside the project is kept as the project's.
    // The plan names what would be renamed now (`from` → `to`, paths); SetDrawingAside
    // renames them so and gives what it renamed; false, with the reason, when one could
    // not be renamed or listed: then nothing may be written over the drawing.
    static void GetDrawingAsidePlan(const CString& drawingPath, bool withFile, CStringArray& from, CStringArray& to);
    static bool SetDrawingAside(const CString& drawingPath, bool withFile, CStringArray& from, CStringArray& to,
                                CString& reason);
    // Whether the open project once held the drawing that is not there now: the digest
    // list names it, a copy of it is kept, or the project holds calculation results.
    static bool IsDrawingLost(const CString& drawingPath);
    // Why what is under the drawing's name is no file to read (a folder, a link to
    // nothing, a device): the system's text; empty for a plain file or nothing at all.
    static CString GetDrawingNoFileReason(const CString& drawingPath);
    // The user keeps the drawing file as it is now (written by another program, or
    // changed outside the project) as the project's: the digest list takes its bytes.
    // False when it cannot be read or the list cannot be written.
    static bool TakeDrawingAsItIs(const CString& drawingPath);
    // The file that refused the last Open because it could not be read (the project
    // file, its attribute store or its catalogue), or the system file the last New could
    // not read or copy into the project; empty when none did.
    static CString GetUnreadFile();
    // A system file the last New would not start the project from, because the system
    // folder's digest list does not vouch for it: `check` is kDiffers (it no longer holds
    // the bytes the list names), kListDamaged (a damaged list cannot tell) or kNoList (the
    // folder holds no list that can be read). New names them all before anything is
    // written, and the project open before stays open.
    struct UnvouchedFile {
        CString path;
        FileDigestCheck check;
    };
    static std::vector<UnvouchedFile> GetUnvouchedStartingFiles();
    // The file of the new project's folder the last New could not write (its record, the
    // project file or a file it copies there: a full disk, a read-only folder), and the
    // system's reason, as its message box named them; empty when none was.
    static CString GetUnwrittenFile(CString& reason);
    // A creation of the project file that was cut short (the program ended between two
    // of its steps) left the record of what it may have written beside it
    // ("<file>.creating"): the project is not whole, and Open refuses it.
    static bool IsCreationCutShort(const CString& path);
    // Takes back what such a creation left: the files its record names that still hold
    // what it wrote (a file put there or changed since stays), then its record;
    // `removed` receives their names. False (nothing removed) when there is no record,
    // or another program holds the project's lock (its creation may be under way).
    // PRJNEW takes it back only in a folder that holds no other project's files
    // (GetOtherProjectFiles): a record of the same name there is no record of this
    // project's creation.
    static bool TakeBackCutShortCreation(const CString& path, CStringArray& removed);
    // What the last New or Open found of the project's lock (see ProjectLockNote).
    static ProjectLockNote GetLockNote();

    static CString GetPrjPath();
    static CString GetPrjName();
    static CString GetPrjDir();
    static CString GetCurEquioDir();
    static CString GetPrjType();
    static CString GetPrjVersion();
    static int GetCurVersion();

    // The project's solid mode; none when its file gives a number other than 0 to 2,
    // which stays as filed.
    static std::optional<SolidFactory::Mode> GetSolidMode();
    // Files the mode, as its number.
    static void SetSolidMode(SolidFactory::Mode mode);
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
    // What keeps the unpacked gallery from being packed (a message's words): no
    // readable library, or holder files its library names that the folder held when
    // it was last unpacked or packed and lacks now (PvProjectStore/GalleryHolders.h);
    // empty when it may be packed. Of another folder (a gallery unpacked elsewhere) only
    // the library is asked for.
    static CString GetGalleryFolderProblem();
    static CString GetGalleryFolderProblem(const CString& folder);
    // Notes the holder files the unpacked gallery holds now, after a command put a
    // gallery there whole (the import over a gallery that did not load, the refresh).
    static void NoteGalleryFolderWhole();
    // The same when the gallery put there replaces, by the user's choice, one that
    // could not be read at the open: the gallery is whole from now on, and the save
    // writes it, but no save rolls its back-up until the project is next opened (the
    // back-up may hold the project's own equipment, to be copied back); the digest list
    // notes the gallery so saved as the one that replaced its back-up's, so the next open
    // does not compare its holder files with that back-up's, and then backs it up.
    static void NoteGalleryReplacedWhole();
    // The open project's back-up of its packed gallery ("equipment_op.Zpfbak"); empty
    // when there is none.
    static CString GetGalleryBackup();
    // What a gallery that could not be read at the open left as it was, while no
    // gallery replaced it whole by the user's choice: the packed file and its back-up
    // that exist (a message's words, "<file>和<back-up>"), which may hold equipment of
    // the project's own. Empty when the gallery was read whole, or there is neither.
    // Only the user's choice to replace it whole (the import) may lead to a save that
    // rolls that back-up; a merge or a refresh asks here first.
    static CString GetUnreadGalleryKept();
    // A gallery read whole (at the open, or replaced by the user's import) whose unpacked
    // folder lost since what no save could do without (GetGalleryFolderProblem: its
    // library, or holder files its library names, taken by a cleaner of the temporary
    // folder) is read again from the project's gallery file, as the open reads it; a
    // message names the folder, what it lacked and the file, and says whether changes
    // since the last save are lost. A file that cannot be read whole now is named with
    // why, and the gallery counts as not read (GetUnreadGalleryKept). The back-up stays
    // as it is. True when it was read again; false when there was nothing to read again
    // or it could not be.
    static bool ReadLostGalleryAgain();
    // Forgets the holder files of that key, removed with the holder they belong to.
    static void ForgetGalleryHolderFiles(const CString& key);
};

#pragma once
// The digests of a project's files. Their formats have no check of their own, so a
// project keeps, in one list in its folder, the SHA-256 of each file it writes whole
// (the project file, the attribute store, the section catalogue, the drawing, the
// result file, the packed gallery, and their back-ups), taken of the bytes each write
// put there. A file that no longer holds those bytes is damaged; a file the list does
// not name (written by another program, or a project of an older version) cannot be
// told and is read as it always was, until the project's next save names it.
//
// The list is "PvProjectFiles.sha256", in the form sha256sum reads ("<digest>  <file>"
// per line, "#" lines aside), so `sha256sum -c` checks a project folder too. Its last
// line holds its own digest ("# list <digest>"): a list that no longer holds the bytes
// that digest was taken of is damaged itself, and a file it disagrees with cannot be
// called damaged on its word.

#include <string>
#include <string_view>
#include <vector>

#include "PvProjectStore_export.h"
#include "mfc/cstring.h"

inline constexpr const char* kFileDigestListName = "PvProjectFiles.sha256";

enum class FileDigestCheck {
    kUnlisted,  // no digest is kept for the file, or it cannot be read whole: cannot tell
    kAgrees,  // the file holds what was last written under its name, or in one of its back-ups
    kDiffers,  // the file is damaged
    // The list is damaged and does not accept the file: either may be the damaged one.
    // The file is read as one the list does not name, but not backed up.
    kListDamaged,
    // Of the system folder alone, which is installed with its list: the folder holds no
    // list that can be read, so nothing vouches for the file (CheckSystemFileDigest).
    kNoList,
};

// Checks a file against the digest list of its folder.
PVPROJECTSTORE_EXPORT FileDigestCheck CheckFileDigest(const CString& path);
// The same for the bytes a caller read whole from the file, which is not read again
// (they are hashed only when the list names the file).
PVPROJECTSTORE_EXPORT FileDigestCheck CheckFileDigest(const CString& path, std::string_view bytesRead);

// A file of the project was replaced by a plain copy, which no digest was taken of:
// its digest is dropped, so it is read unchecked until its next write names it again.
PVPROJECTSTORE_EXPORT void ForgetFileDigest(const CString& path);

// The system folder's list, written where the folder is made: the SHA-256 of each of
// its files whose bytes decide a quantity (kSystemFilesDigested), named by their path
// in the folder ("rule/SysDefRule.xml"). The program never writes into it; the tool
// that writes it ("pvsysdata digests <folder>") writes it again when an administrator
// changed one of those files on purpose. A system folder without its list (removed, or
// one that cannot be read) vouches for none of them: it is told as a damaged list that
// names no file is, but said as missing.
inline constexpr const char* kSystemDigestListName = "PvSysFiles.sha256";
// The component types, the system attribute tree, the system's calculation rules and
// default option lists, the project template's files and the section catalogue.
inline constexpr const char* kSystemFilesDigested[] = {"ComponentType.xml", "PvSteelSysAtt.xml", "rule/SysDefRule.xml",
                                                       "SysOptions.xml",    "DefPrjData.pvs",    "PvAttribStore.xml",
                                                       "SectionFile.sf"};

// The two of them that decide the component kinds: the component types (the kinds each
// floor holds, the kind each component is filed under) and the system attribute tree
// (the kinds' attributes and paths). A flipped bit in a class id still reads, and splits
// a kind in two or loses every object of it, and the project's tree keeps what the
// kinds made of it; so their readers take neither unless the list vouches for it, even
// when the list is damaged or missing (SystemFileUnfitForProject): the program works
// without them rather than file a project's components by kinds no one can vouch for.
inline constexpr const char* kSystemKindFiles[] = {"ComponentType.xml", "PvSteelSysAtt.xml"};

// The folder of the component manager's and the component wizards' data in the system
// folder. The list names as well the XML files there that decide a component's rows or
// where a typed value goes: those of each kind's data folder below it (one holding a
// page list "Main.xml" or an atlas query list "LibQuery.xml": page lists, page files,
// rule files, atlas inputs), the supplementary section table and the manager's grid
// columns (which column a typed count or length is taken as); the platform's XML
// readers check each one they read against the list
// (code/PvProjectStore/installed_data_check.cpp). The manager's toolbars and material
// colours there decide no figure.
inline constexpr const char* kSystemWizardData = "sys16/GjData";
inline constexpr const char* kSupplementTable = "SupplementPara.xml";
inline constexpr const char* kGridColumnsFile = "RecordType.xml";
// The folder of the bills' report templates ("*.grf"), which the list names too: a
// template decides which figure each column of a printed bill shows, and how rounded.
inline constexpr const char* kBillTemplates = "grf";
// The folder of the dialogs' pictures ("*.GJD", in it and the folders below it), which
// the list names too: a value's name in a picture decides which dimension a value typed
// at its place sets. The picture reader asks the same check as the XML readers.
inline constexpr const char* kDialogPictures = "sect";
// The names (paths in the system folder) of the files the system list names: those of
// kSystemFilesDigested, then the wizards' files, the bills' templates and the dialogs'
// pictures that the folder holds, in name order.
PVPROJECTSTORE_EXPORT std::vector<std::string> SystemFilesToDigest(const std::string& nativeSystemFolder);

// Checks a file of the system folder, named by its path there, against that list:
// kUnlisted without a line for it in a whole list (or when the file cannot be read),
// kNoList when the folder holds no list that can be read. A damaged or missing list is
// said so, once a folder for each project opened or made, naming the files it disputes
// (which are read as unlisted ones, but for kSystemKindFiles).
PVPROJECTSTORE_EXPORT FileDigestCheck CheckSystemFileDigest(const CString& systemFolder, const CString& name);
// The same for the bytes a reader read whole from that file.
PVPROJECTSTORE_EXPORT FileDigestCheck CheckSystemFileDigest(const CString& systemFolder, const CString& name,
                                                            std::string_view bytesRead);
// Writes the system folder's list anew, of kSystemFilesDigested as they are: true, or
// false with `problem` saying why, for the tool's user (a file that is missing or
// cannot be read: no list is written then, and the one there stays).
PVPROJECTSTORE_EXPORT bool WriteSystemDigestList(const CString& systemFolder, CString& problem);
// What the messages say of a system file that check finds damaged:
// "与PvSysFiles.sha256里安装时记下的SHA-256校验值不符".
inline CString SystemDigestMismatch() {
    return CString("与") + kSystemDigestListName + "里安装时记下的SHA-256校验值不符";
}
// The ways out the messages name for such a file: the system folder installed again,
// or, for a change made on purpose, the list written again by its tool.
PVPROJECTSTORE_EXPORT CString SystemDigestWayOut(const CString& systemFolder);
// What the messages say of a system file a damaged list cannot vouch for:
// "PvSysFiles.sha256已损坏，其中没有与之相符的校验值".
inline CString SystemListCannotVouch() { return CString(kSystemDigestListName) + "已损坏，其中没有与之相符的校验值"; }
// What they say of a system file in a folder without a list that can be read:
// "系统文件夹里没有可以读取的校验值清单PvSysFiles.sha256".
inline CString SystemListMissing() { return CString("系统文件夹里没有可以读取的校验值清单") + kSystemDigestListName; }
// Why a project may not take in a system file so checked: a copy of it, or what is read
// from it, becomes the project's own, and the project's list signs that as good. So a
// file the list does not vouch for is refused: "已损坏（…）" for one that no longer holds
// the bytes the list recorded, "无从核对（…）" for one a damaged list (cut short, or
// failing its own check) cannot tell, or that no list can (kNoList). Empty for a file the
// list vouches for, or whose line a whole list lacks.
PVPROJECTSTORE_EXPORT CString SystemFileUnfitForProject(FileDigestCheck check);
// Why a reader does not take a system file so checked, for its message: "已损坏，…；" or
// "无从核对，…；" and the ways out (SystemDigestWayOut); empty when SystemFileUnfitForProject is.
PVPROJECTSTORE_EXPORT CString SystemFileRefusedReason(FileDigestCheck check, const CString& systemFolder);

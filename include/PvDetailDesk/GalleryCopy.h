#pragma once
// Copying between galleries: one equipment's blocks between holder drawings, a holder
// with its equipment, blocks and slides from an unpacked source gallery, and the
// project gallery replaced by the system gallery.
//
// Equipment brought from a source gets new node indexes in the project library; its
// blocks and slides are renamed to them, and the holder's slide libraries are laid
// out again in the order of its equipment list, so slide i always belongs to
// equipment i and every block to its equipment.

#include "PvDetailDesk_export.h"
#include "mfc/cstring.h"

class CReadEqu;

namespace gallery {

// Copies the blocks "<source>@0" and "<source>@1" of one holder drawing into another
// as "<target>@0" and "<target>@1" (a missing one is skipped) and saves the target.
// A drawing that cannot be read is reported and nothing changes.
PVDETAILDESK_EXPORT void CopyRecordBlocks(const CString& sourceName, const CString& targetName,
                                          const CString& sourceDrawing, const CString& targetDrawing);

// A project holder that lists equipment but lost its drawing (a type of an older
// project's gallery) gets its files back from the source holder: the blocks and slides
// of the equipment both list by name, and of an equipment renamed since those of the
// source's equipment at its place in the list, under the project's node indexes, so
// its equipment can be drawn and added to again. False, nothing written, when the
// holder has its drawing, the source has none, or no equipment pairs up.
PVDETAILDESK_EXPORT bool RestoreHolderFiles(const CString& targetFolderSlash, const CString& sourceFolder,
                                            const CString& holderPath, const CString& sourcePath, CReadEqu& source);

// Gives the project record a copy of the source record's node description (the
// connection it places); nothing when the source record has none.
PVDETAILDESK_EXPORT void CopyNodeDescription(CReadEqu& source, const CString& sourceRecord,
                                             const CString& targetRecord);

// Brings the equipment of holder P of the source gallery (its unpacked folder and
// library) into the project holder of the same name path. False, nothing copied, when
// either library does not know P.
PVDETAILDESK_EXPORT bool CopyTypeFromGallery(const CString& sourceFolder, const CString& holderPath, CReadEqu& source);
// Adds holder P of the source as a new type of the project gallery, under P's parent,
// named after P's last part made unique there. The name the type got; empty when it
// could not be added.
PVDETAILDESK_EXPORT CString AddTypeFromGallery(const CString& sourceFolder, const CString& typePath, CReadEqu& source);
// The same into a gallery folder given by its path (ending with a separator).
PVDETAILDESK_EXPORT bool CopyTypeInto(const CString& targetFolderSlash, const CString& sourceFolder,
                                      const CString& holderPath, CReadEqu& source);
PVDETAILDESK_EXPORT CString AddTypeInto(const CString& targetFolderSlash, const CString& sourceFolder,
                                        const CString& typePath, CReadEqu& source);

// Replaces the project's unpacked gallery by the system gallery: the project's gallery
// as it stands (its unpacked folder packed anew) is kept as "temp.Zpf" (for the merge
// that follows), the system's is unpacked into the emptied equipment folder, and the
// project's gallery is marked changed. The project's gallery file stays as it was last
// saved until the project's save packs the folder. False, nothing replaced, when the
// current gallery could not be kept or the system's does not unpack (said, and the
// folder holds its gallery again).
PVDETAILDESK_EXPORT bool RefreshFromSystemGallery();
struct GalleryPlaces {
    CString systemFolder;
    CString projectFolder;
    CString equipmentFolder;
};
// The refresh on the places given (RefreshFromSystemGallery without its checks).
PVDETAILDESK_EXPORT bool RefreshGallery(const GalleryPlaces& places);

}  // namespace gallery

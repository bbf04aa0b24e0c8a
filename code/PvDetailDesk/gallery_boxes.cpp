#include "gallery_boxes.h"

#include "PvDetailDesk/GalleryCopy.h"

#include "mfc/wnd.h"
#include "win32/message_box.h"
#include "win32/window.h"

namespace gallery {

int ShowGalleryBox(const CString& text, GalleryBox kind, CWnd* owner, bool withMark) {
    UINT style = MB_TASKMODAL | MB_SETFOREGROUND;
    const char* mark = "";
    switch (kind) {
        case GalleryBox::Warning:
            style |= MB_OK | MB_ICONEXCLAMATION;
            mark = "!";
            break;
        case GalleryBox::Question:
            style |= MB_YESNO | MB_ICONEXCLAMATION;
            mark = "?";
            break;
        case GalleryBox::Success:
            style |= MB_OK | MB_ICONINFORMATION;
            mark = ".";
            break;
    }
    const HWND window = owner != nullptr ? owner->GetSafeHwnd() : GetActiveWindow();
    return MessageBoxA(window, withMark ? text + mark : text, "Parvexsoft", style);
}

bool AskBox(const CString& text) { return ShowGalleryBox(text, GalleryBox::Question) == IDYES; }

bool ProjectGalleryOrSay(const GalleryPlaces& places) {
    if (!places.projectFolder.IsEmpty() && !places.equipmentFolder.IsEmpty()) return true;
    WarnBox(kNoProjectGallery);
    return false;
}

void SayEquipmentWithoutDrawing(const CString& holderPath, const CString& sourceKey,
                                const std::vector<CString>& names) {
    CString listed;
    for (const CString& name : names) listed += (listed.IsEmpty() ? "“" : "、“") + name + "”";
    WarnBox("合并的图库里类型“" + holderPath + "”缺少图形文件" + sourceKey + ".dwg,构件" + listed + "合并后没有图形");
}

}  // namespace gallery

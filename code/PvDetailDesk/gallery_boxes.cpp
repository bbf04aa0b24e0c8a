/*
 * Builds the wording of the gallery's messages and shows it through ShowGalleryBox, the one place
 * here that calls MessageBoxA. The functions that guard a command return true silently when it may
 * go on, and otherwise warn and return false. What is said of an unread gallery depends on what
 * CIProject reports at the moment of the call, since no state is kept here. KeptUnreadGallery
 * supplies the wording shared by the refusal and the manager's advice.
 */
#include "gallery_boxes.h"

#include "PvDetailDesk/GalleryCopy.h"
#include "PvProjectStore/Project.h"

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
    // Without an owner the calling thread's active window is used; if that is null too, the box
    // has no owner.
    const HWND window = owner != nullptr ? owner->GetSafeHwnd() : GetActiveWindow();
    return MessageBoxA(window, withMark ? text + mark : text, "Parvexsoft", style);
}

bool AskBox(const CString& text) { return ShowGalleryBox(text, GalleryBox::Question) == IDYES; }

bool ProjectGalleryOrSay(const GalleryPlaces& places) {
    if (!places.projectFolder.IsEmpty() && !places.equipmentFolder.IsEmpty()) return true;
    WarnBox(kNoProjectGallery);
    return false;
}

namespace {

// What a gallery that was not read left as it was, and the ways out that keep it.
CString KeptUnreadGallery(const CString& kept, const CString& refusal) {
    // The refusal lands mid-sentence, before a full stop, so it is passed without closing
    // punctuation.
    return "工程的设备库没有读入，" + kept + "保持原样（可能存有本工程自己的设备），" + refusal +
           "。要用另一个图库整个替换它，请用图库导入；要找回备份里的设备库，请关闭工程，把备份复制为equipment.Zpf，"
           "再打开工程";
}

}  // namespace

bool UnreadGalleryKeptOrSay(const CString& refusal) {
    const CString kept = CIProject::GetUnreadGalleryKept();
    if (kept.IsEmpty()) return true;
    WarnBox(KeptUnreadGallery(kept, refusal));
    return false;
}

CString UnloadedGalleryAdvice() {
    const CString kept = CIProject::GetUnreadGalleryKept();
    // Only where nothing saved would be lost does a new import stand in for the gallery.
    if (kept.IsEmpty()) return "图库文件已破坏！\n请重新导入图库";
    return "图库文件已破坏！\n" + KeptUnreadGallery(kept, "图库合并不能进行");
}

CString ImportQuestion(bool galleryLoaded) {
    // Without an open project the import is refused after the question.
    if (galleryLoaded || CIProject::GetPrjDir().IsEmpty()) return "确定要导入图库吗";
    CString text = "工程的设备库没有读入，导入的图库将整个替换工程的设备库，保存工程时写入equipment.Zpf";
    // The back-up clause is added only when a back-up exists, so the question never names an empty
    // one.
    if (const CString backup = CIProject::GetGalleryBackup(); !backup.IsEmpty())
        text += "；备份" + backup +
                "保持原样，直到下次打开工程：在那之前关闭工程，把备份复制为equipment.Zpf，可以找回原来的设备库";
    return text + "。确定要导入图库吗";
}

void SayEquipmentWithoutDrawing(const CString& holderPath, const CString& sourceKey,
                                const std::vector<CString>& names) {
    CString listed;
    // The separator goes before each name but the first: A and B give “A”、“B”.
    for (const CString& name : names) listed += (listed.IsEmpty() ? "“" : "、“") + name + "”";
    WarnBox("合并的图库里类型“" + holderPath + "”缺少图形文件" + sourceKey + ".dwg,构件" + listed + "合并后没有图形");
}

}  // namespace gallery

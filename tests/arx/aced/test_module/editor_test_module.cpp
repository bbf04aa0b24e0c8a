// A module of test commands: each asks for one kind of input after another and
// prints what it got, so a script's transcript shows how the editor answered.
#include <string>

#include "acdb/block_table.h"
#include "acdb/database.h"
#include "acdb/host_services.h"
#include "acdb/open_object.h"
#include "aced/command_runner.h"
#include "aced/command_stack.h"
#include "aced/editor_input.h"
#include "aced/jig.h"
#include "aced/main_frame.h"
#include "aced/selection.h"
#include "aced/system_variables.h"
#include "acrx/acut.h"
#include "acrx/dynamic_linker.h"
#include "acrx/rx_class.h"
#include "control_test_dialog.h"
#include "editor_test_entities.h"
#include "mfc/control_bar.h"
#include "win32/message_box.h"

namespace {

// Registration and unloading both use this name, so that removing the group takes away every
// command added under it.
constexpr const char* kGroup = "EDTEST";

std::string pointText(const AcGePoint3d& p) {
    char buffer[96];
    std::snprintf(buffer, sizeof buffer, "%g,%g,%g", p.x, p.y, p.z);
    return buffer;
}

std::string handleOf(AcDbObjectId id) { return id.handle().asciiText(); }

// Takes ownership of entity in every case. If the space cannot be opened or the append fails, id
// stays null and the entity is deleted; otherwise the database owns it and it only needs closing.
AcDbObjectId append(AcDbEntity* entity) {
    AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
    AcDbBlockTableRecord* space = nullptr;
    AcDbObjectId id;
    if (acdbOpenObject(space, db->modelSpaceId(), AcDb::kForWrite) == Acad::eOk) {
        space->appendAcDbEntity(id, entity);
        space->close();
    }
    if (id.isNull())
        delete entity;
    else
        entity->close();
    return id;
}

// Prints a selection's result and frees the set.
void printSet(const char* what, int status, ads_name ss) {
    // No set exists after a failure, so ss is neither read nor freed.
    if (status != RTNORM) {
        acutPrintf("%s: nothing (%d)\n", what, status);
        return;
    }
    Adesk::Int32 length = 0;
    acedSSLength(ss, &length);
    std::string handles;
    for (Adesk::Int32 i = 0; i < length; ++i) {
        ads_name entity;
        AcDbObjectId id;
        acedSSName(ss, i, entity);
        acdbGetObjectId(id, entity);
        handles += " " + handleOf(id);
    }
    acutPrintf("%s: %d found:%s\n", what, static_cast<int>(length), handles.c_str());
    acedSSFree(ss);
}

// Drags a new post to where the user clicks.
class PostJig : public AcEdJig {
public:
    // The jig only borrows the post. The command that made it decides after the drag whether to
    // keep or delete it.
    explicit PostJig(EdTestPost* post) : post_(post) {}
    // Stores the point in the member so that update can move the post to it and the command can
    // print it after the drag.
    DragStatus sampler() override {
        setUserInputControls(kNullResponseAccepted | kAccept3dCoordinates);
        setSpecialCursorType(kEntitySelect);
        const DragStatus status = acquirePoint(position_);
        return status;
    }
    Adesk::Boolean update() override {
        // The post is in no database yet during the drag. The fixed tag 7 lets a later EDSHOW tell
        // a dragged post from one made with the default tag 1.
        post_->set(position_, 7);
        return true;
    }
    AcDbEntity* entity() const override { return post_; }
    const AcGePoint3d& position() const { return position_; }

private:
    EdTestPost* post_;
    AcGePoint3d position_;
};

// Asks in a fixed order that a script must follow. Any failed or cancelled answer ends the command
// at once, except an empty one for the spacing.
void promptsCommand() {
    ads_point p;
    if (acedGetPoint(nullptr, "\nPoint: ", p) != RTNORM) return;
    acutPrintf("point %s\n", pointText(AcGePoint3d(p[0], p[1], p[2])).c_str());

    // Holds the default beforehand, because on RTNONE the value is printed as it stands, marked
    // "(default)".
    ads_real spacing = 100.0;
    const int realStatus = acedGetReal("\nSpacing <100>: ", &spacing);
    if (realStatus != RTNORM && realStatus != RTNONE) return;
    acutPrintf("spacing %g%s\n", spacing, realStatus == RTNONE ? " (default)" : "");

    // Applies to the next input call only, so it must stand directly before acedGetKword.
    // RSG_NONULL refuses an empty answer.
    acedInitGet(RSG_NONULL, "Left Right");
    ACHAR side[133];
    if (acedGetKword("\nSide [Left/Right]: ", side) != RTNORM) return;
    acutPrintf("side %s\n", side);

    ads_name picked;
    ads_point pickPoint;
    if (acedEntSel("\nPick a post: ", picked, pickPoint) != RTNORM) return;
    AcDbObjectId pickedId;
    acdbGetObjectId(pickedId, picked);
    acutPrintf("picked %s\n", handleOf(pickedId).c_str());

    ads_point a, b;
    if (acedGetPoint(nullptr, "\nFirst corner: ", a) != RTNORM || acedGetCorner(a, "\nOther corner: ", b) != RTNORM)
        return;
    resbuf* filter = acutBuildList(8, "AXIS", 0);
    ads_name ss;
    // ss is an array and is passed as a pointer, so printSet sees the name acedSSGet wrote
    // whichever argument is evaluated first.
    printSet("window on AXIS", acedSSGet("W", a, b, filter, ss), ss);
    printSet("crossing on AXIS", acedSSGet("C", a, b, filter, ss), ss);
    acutRelRb(filter);
    // printSet has freed the earlier sets by now, so this shows whether the editor remembers a
    // selection beyond the life of its set.
    printSet("previous", acedSSGet("P", nullptr, nullptr, nullptr, ss), ss);

    auto* post = new EdTestPost;
    PostJig jig(post);
    jig.setDispPrompt("\nPlace the post [Undo]: ");
    jig.setKeywordList("Undo");
    const AcEdJig::DragStatus status = jig.drag();
    acutPrintf("drag status %d after %d updates at %s\n", static_cast<int>(status), jig.updateCount(),
               pointText(jig.position()).c_str());
    // Only a normal end hands the post to append, which then owns it. After a cancel, a keyword or
    // an empty answer it is still ours to delete.
    if (status == AcEdJig::kNormal)
        append(post);
    else
        delete post;
}

void postCommand() {
    ads_point p;
    if (acedGetPoint(nullptr, "\nPost position: ", p) != RTNORM) return;
    int tag = 1;
    // An empty answer counts as acceptance and keeps the tag 1 set above; other failures end the
    // command before a post is created.
    const int status = acedGetInt("\nTag <1>: ", &tag);
    if (status != RTNORM && status != RTNONE) return;
    auto* post = new EdTestPost;
    post->set(AcGePoint3d(p[0], p[1], p[2]), tag);
    append(post);
}

// Returns a null id when the pick fails, which callers must test before opening anything.
AcDbObjectId pickPost(const char* prompt) {
    ads_name picked;
    ads_point point;
    AcDbObjectId id;
    if (acedEntSel(prompt, picked, point) == RTNORM) acdbGetObjectId(id, picked);
    return id;
}

void watchCommand() {
    const AcDbObjectId watched = pickPost("\nPick the post to watch: ");
    // Asked even if the first pick failed, so a script must answer both prompts; the ids are
    // tested together below.
    const AcDbObjectId watcher = pickPost("\nPick the watching post: ");
    EdTestPost* post = nullptr;
    if (watched.isNull() || watcher.isNull() || acdbOpenObject(post, watched, AcDb::kForWrite) != Acad::eOk) return;
    // The watcher is stored on the watched post, which is why the latter is open for write. From
    // then on the watcher's copied, modifyUndone and erased print what happens to the watched
    // post.
    post->addPersistentReactor(watcher);
    post->close();
}

void tagCommand() {
    const AcDbObjectId id = pickPost("\nPick a post: ");
    int tag = 0;
    EdTestPost* post = nullptr;
    // A failed pick ends the command before the tag is asked for, so a script must not supply a
    // tag in that case.
    if (id.isNull() || acedGetInt("\nNew tag: ", &tag) != RTNORM) return;
    if (acdbOpenObject(post, id, AcDb::kForWrite) != Acad::eOk) return;
    post->setTag(tag);
    post->close();
}

void showCommand() {
    AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
    AcDbBlockTableRecord* space = nullptr;
    if (acdbOpenObject(space, db->modelSpaceId(), AcDb::kForRead) != Acad::eOk) return;
    // A copy of the ids, so the space can be closed before the entities are opened one by one.
    const std::vector<AcDbObjectId> ids = space->entityIds();
    space->close();
    for (const AcDbObjectId& id : ids) {
        AcDbEntity* entity = nullptr;
        if (acdbOpenAcDbEntity(entity, id, AcDb::kForRead) != Acad::eOk) continue;
        if (const EdTestPost* post = EdTestPost::cast(entity)) {
            AcDbExtents box;
            post->getGeomExtents(box);
            // The post offers no accessor for its position, so it is recovered as the middle of
            // its box: 2.5 and 3.5 give 3.
            const AcGePoint3d center = box.minPoint() + (box.maxPoint() - box.minPoint()) / 2.0;
            acutPrintf("post %s tag %d at %s drawn %d times\n", handleOf(id).c_str(), static_cast<int>(post->tag()),
                       pointText(center).c_str(), post->drawCount());
        } else {
            acutPrintf("%s %s%s\n", entity->isA()->dxfName(), handleOf(id).c_str(), id.isErased() ? " (erased)" : "");
        }
        entity->close();
    }
}

// Prints the view's centre and height, and the commands running.
void viewCommand() {
    resbuf center, size, names;
    if (acedGetVar("VIEWCTR", &center) != RTNORM || acedGetVar("VIEWSIZE", &size) != RTNORM ||
        acedGetVar("CMDNAMES", &names) != RTNORM)
        return;
    acutPrintf(
        "VIEWCTR %s VIEWSIZE %g CMDNAMES %s\n",
        pointText(AcGePoint3d(center.resval.rpoint[0], center.resval.rpoint[1], center.resval.rpoint[2])).c_str(),
        size.resval.rreal, names.resval.rstring);
    // acedGetVar allocates the string of a text variable and the caller must free it. The point
    // and the real need no such step.
    acutDelString(names.resval.rstring);
}

void zoomLaterCommand() {
    // Only queues the text, so the zoom runs after this command has ended. The trailing blank acts
    // as Enter and completes the answer "e".
    acedPostCommandString("zoom e ");
    acutPrintf("posted \"zoom e \"\n");
}

// The same through the main window, as a module in another window sends it.
void zoomByMessageCommand() {
    char text[] = "zoom e ";
    COPYDATASTRUCT data;
    data.dwData = 1;
    // Counts the terminating null too: seven characters and the null make 8 bytes.
    data.cbData = sizeof text;
    data.lpData = text;
    // SendMessage returns only when the message has been handled, so text and data may live on the
    // stack.
    const LRESULT taken = acedGetAcadFrame()->SendMessage(WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&data));
    acutPrintf("sent \"zoom e \": %s\n", taken ? "taken" : "refused");
}

void messageCommand() {
    // The printed number is the Win32 button code: 6 for Yes, 7 for No.
    const int answer = MessageBoxA(nullptr, "Keep the posts?", "Parvexsoft", MB_YESNO | MB_ICONQUESTION);
    acutPrintf("answer %d\n", answer);
}

// Shows the dialog with every control kind and prints what it handed back.
void dialogCommand() {
    pv::test::CControlTestDlg dialog;
    const INT_PTR result = dialog.DoModal();
    // The dialog object outlives its window, so the summary can still be read after DoModal
    // returns.
    acutPrintf("result=%d %s\n", static_cast<int>(result), dialog.Summary().c_str());
}

void registerCommands() {
    struct Entry {
        const char* name;
        AcRxFunctionPtr handler;
    };
    const Entry entries[] = {{"EDPROMPTS", promptsCommand}, {"EDPOST", postCommand},
                             {"EDWATCH", watchCommand},     {"EDTAG", tagCommand},
                             {"EDSHOW", showCommand},       {"EDZOOMLATER", zoomLaterCommand},
                             {"EDMSG", messageCommand},     {"EDVIEW", viewCommand},
                             {"EDDIALOG", dialogCommand},   {"EDZOOMMSG", zoomByMessageCommand}};
    for (const Entry& entry : entries) {
        // Each command gets a global name with an underscore beside its local one, such as _EDTAG
        // and EDTAG.
        const std::string global = std::string("_") + entry.name;
        acedRegCmds->addCommand(kGroup, global.c_str(), entry.name, ACRX_CMD_MODAL, entry.handler);
    }
}

}  // namespace

extern "C" AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode msg, void* appId) {
    switch (msg) {
        case AcRx::kInitAppMsg:
            // An application is locked in memory by default; unlocking it lets the module be
            // unloaded again.
            acrxDynamicLinker->unlockApplication(appId);
            acrxDynamicLinker->registerAppMDIAware(appId);
            // The class must be registered before any command can create a post or cast to one.
            EdTestPost::rxInit();
            registerCommands();
            break;
        case AcRx::kUnloadAppMsg:
            // The commands go first, so none can be started once the class they use is gone.
            acedRegCmds->removeGroup(kGroup);
            deleteAcRxClass(EdTestPost::desc());
            break;
        default: break;
    }
    return AcRx::kRetOK;
}

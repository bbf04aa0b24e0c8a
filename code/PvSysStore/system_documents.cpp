#include "system_documents.h"

#include <cstdio>
#include <memory>

#include "att_disp_set_root.h"
#include "rename_classes.h"
#include "sys_att_classes.h"
#include "sys_options_classes.h"
#include "system_files.h"
#include "tool_menu_classes.h"
#include "win32/files.h"
#include "win32/lasting_global.h"

namespace pv::sysstore {
namespace {

// One document over a root of its own class, read from its file on first use.
class SystemDocumentSlot {
public:
    using RootFactory = CXMLComposite* (*)();

    SystemDocumentSlot(const char* fileName, const char* rootName, RootFactory makeRoot)
        : fileName_(fileName), rootName_(rootName), makeRoot_(makeRoot) {}

    CTopXML& Get() {
        if (!loaded_) Load();
        return loaded_->document;
    }
    bool Save() {
        CTopXML& document = Get();
        if (!loaded_->read) return false;
        return document.SaveXMLData(document.GetFileName());
    }
    void Release() { loaded_.reset(); }
    bool IsRead() {
        Get();
        return loaded_->read;
    }

private:
    struct Loaded {
        explicit Loaded(CXMLComposite* newRoot) : root(newRoot), document(newRoot) {}
        std::unique_ptr<CXMLComposite> root;
        CTopXML document;  // declared after the root, so it goes first
        bool read = false;
    };

    void Load() {
        loaded_ = std::make_unique<Loaded>(makeRoot_());
        // Callers cut the root's name off the front of name paths: it must not be
        // empty, also when no file gives it one.
        loaded_->root->SetNodeName(rootName_);
        const CString path = SystemFilePath(fileName_);
        if (path.IsEmpty()) return;
        loaded_->read = loaded_->document.InitXMLData(path, false);
        if (!loaded_->read && GetFileAttributesA(path) != INVALID_FILE_ATTRIBUTES)
            std::fprintf(stderr, "PvSysStore: cannot read %s: %s\n", path.GetString(),
                         loaded_->document.GetLastErrorText().GetString());
    }

    const char* fileName_;
    const char* rootName_;
    RootFactory makeRoot_;
    std::unique_ptr<Loaded> loaded_;
};

template <class Root>
CXMLComposite* MakeRoot() {
    return new Root;
}

struct SystemDocuments {
    SystemDocumentSlot sysAtt{kSysAttFile, "系统属性", MakeRoot<CSysAttRoot>};
    SystemDocumentSlot toolMenu{kToolMenuFile, "工具菜单", MakeRoot<CToolMenuRoot>};
    SystemDocumentSlot options{kOptionsFile, "系统选项", MakeRoot<COptionsRoot>};
    SystemDocumentSlot dispSet{kDispSetFile, "显示设置", MakeRoot<CAttDispSetRoot>};
    SystemDocumentSlot reName{kReNameFile, "重命名", MakeRoot<CReNameRoot>};
};

// Never destroyed: the library's unload empties it, and a call made after that
// (by a library unloading later) still finds it.
SystemDocuments& Documents() {
    static pv::LastingGlobal<SystemDocuments> documents;
    return *documents;
}

}  // namespace

CTopXML& SysAttDocument() { return Documents().sysAtt.Get(); }
CTopXML& DispSetDocument() { return Documents().dispSet.Get(); }
CTopXML& OptionsDocument() { return Documents().options.Get(); }
CTopXML& ToolMenuDocument() { return Documents().toolMenu.Get(); }
CTopXML& ReNameDocument() { return Documents().reName.Get(); }

bool SysAttDocumentRead() { return Documents().sysAtt.IsRead(); }

bool SaveDispSetDocument() { return Documents().dispSet.Save(); }
bool SaveToolMenuDocument() { return Documents().toolMenu.Save(); }

void CloseDispSetDocument() { Documents().dispSet.Release(); }

void ReleaseSystemDocuments() {
    SystemDocuments& documents = Documents();
    documents.sysAtt.Release();
    documents.toolMenu.Release();
    documents.options.Release();
    documents.dispSet.Release();
    documents.reName.Release();
}

}  // namespace pv::sysstore

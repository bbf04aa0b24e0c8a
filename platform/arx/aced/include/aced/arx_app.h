#pragma once
// Module conveniences: the application class whose message handlers a module
// overrides, per-document data, the registry key of object modules, and the start-up
// call of the dialog library.

#include <map>
#include <memory>

#include "acdb/document.h"
#include "acrx/dynamic_linker.h"

// A module's application object. The entry point macro passes each message to the
// matching handler; the defaults accept it.
class AcRxArxApp {
public:
    virtual ~AcRxArxApp() = default;
    virtual AcRx::AppRetCode On_kInitAppMsg(void* /*appId*/) { return AcRx::kRetOK; }
    virtual AcRx::AppRetCode On_kUnloadAppMsg(void* /*appId*/) { return AcRx::kRetOK; }
    virtual AcRx::AppRetCode On_kLoadDwgMsg(void* /*appId*/) { return AcRx::kRetOK; }
    virtual AcRx::AppRetCode On_kUnloadDwgMsg(void* /*appId*/) { return AcRx::kRetOK; }
    virtual void RegisterServerComponents() {}

    AcRx::AppRetCode dispatch(AcRx::AppMsgCode msg, void* appId);
};

// Defines acrxEntryPoint for a module whose application class is cls.
#define IMPLEMENT_ARX_ENTRYPOINT(cls)                                                                       \
    extern "C" __attribute__((visibility("default"))) AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode msg, \
                                                                                      void* appId) {        \
        static cls theApp;                                                                                  \
        return theApp.dispatch(msg, appId);                                                                 \
    }

// The application of a module that registers nothing (other modules call into it):
// it only lets the host unload it and work with several drawings.
class AcRxPlainArxApp : public AcRxArxApp {
public:
    AcRx::AppRetCode On_kInitAppMsg(void* appId) override {
        acrxDynamicLinker->unlockApplication(appId);
        acrxDynamicLinker->registerAppMDIAware(appId);
        return AcRx::kRetOK;
    }
};

// Data of type T kept for each open document, made on first use and dropped with the
// manager.
template <typename T>
class AcApDataManager {
public:
    T& docData() { return docData(acDocManager->curDocument()); }
    T& docData(AcApDocument* document) {
        std::unique_ptr<T>& data = data_[document];
        if (!data) data = std::make_unique<T>();
        return *data;
    }
    bool hasData(AcApDocument* document) const { return data_.count(document) != 0; }
    // Forgets the data of a document that closed.
    void removeDocData(AcApDocument* document) { data_.erase(document); }

private:
    std::map<AcApDocument*, std::unique_ptr<T>> data_;
};

// The registry key under which object modules register their classes.
const ACHAR* acrxObjectDBXRegistryKey();

// Initialises the dialog library for a module; nothing needs doing here.
void InitAcUiDLL();

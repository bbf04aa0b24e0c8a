#pragma once
// The command scope guard: while a placement command runs, the attribute bar offers
// only the member kinds that command places. A handler keeps one guard, named after
// the command, for its whole run; the guard's end remembers the kind the user placed
// last (offered first the next time) and gives the bar all kinds back.

#include <list>
#include <map>

#include <boost/shared_ptr.hpp>

#include "PvHub_export.h"
#include "mfc/cstring.h"

class PVHUB_EXPORT CSetEntType {
public:
    CSetEntType();
    explicit CSetEntType(const CString& command);
    CSetEntType(const CSetEntType& other);
    CSetEntType& operator=(const CSetEntType& other);
    virtual ~CSetEntType();

    // The guard of no command, made on first use.
    static boost::shared_ptr<CSetEntType> Instance();

    void SetCurrentCmd(const CString& command);
    // Offers the kind of the attribute name path (its folder's last segment) first
    // for the current command.
    void SetFinishedEntType(const CString& attName);

    // The command's big type and its small types in the order offered; empty for
    // a command without an entry.
    static CString BigType(const CString& command);
    static std::list<CString> SmallTypes(const CString& command);

private:
    void InitialEntType();
    void InsertBigEntType(const CString& command, const CString& bigType);
    void InsertSmallEntType(const CString& command, const CString& smallTypes);
    void UpdateUiOnCurrentCmd();
    void MoveToFirst(const CString& smallType);
    void Release();

    CString m_strCurrentCmd;

    static std::map<CString, CString> m_mapEntBigType;
    static std::map<CString, std::list<CString>> m_mapEntSmallType;
    static boost::shared_ptr<CSetEntType> m_pInstance;
};

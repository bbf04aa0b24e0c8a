#pragma once
// Makes a database the working database while the object lives; the one working before
// returns when it goes, on every way out of the scope. The host's database auto-setting,
// which the suite's modules use around a second drawing or a run.

class AcDbDatabase;

class CAutoSetDb {
public:
    explicit CAutoSetDb(AcDbDatabase* database);
    ~CAutoSetDb();
    CAutoSetDb(const CAutoSetDb&) = delete;
    CAutoSetDb& operator=(const CAutoSetDb&) = delete;

private:
    AcDbDatabase* previous_;
};

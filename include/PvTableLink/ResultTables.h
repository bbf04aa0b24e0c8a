#pragma once
// The seven tables of the result database, one record-set class each, with one
// public member per column. De_Result and PipeLink create their table when the
// database lacks it; the others need the template's. A new object holds empty
// texts and zeros.

#include "PvTableLink/RecordSet.h"

// Every table class overrides the same operations of the base.
#define PV_RECORDSET_OVERRIDES                                    \
public:                                                           \
    CString GetTableName() override;                              \
                                                                  \
private:                                                          \
    void Read_Record() override { ReadColumns(Columns()); }       \
    void Save_Record() override { WriteColumns(Columns()); }      \
    int Create_New() override;                                    \
    std::vector<pv::tablelink::ColumnBinding> Columns() override; \
                                                                  \
public:

class PVTABLELINK_EXPORT CAnnex_RecordSet : public CPvRecordSet {
    PV_RECORDSET_OVERRIDES
    LONG ID = 0;
    CString ByFloor, Handle, Unit, Spec, Name, Parameter, PipeHandle, AttrName;
};

class PVTABLELINK_EXPORT CDe_Result_RecordSet : public CPvRecordSet {
    PV_RECORDSET_OVERRIDES
    LONG ID = 0;
    CString ByFloor, DECode, index;
    LONG Origin = 0;
    CString Unit, AttrName, Handle, Position, RoomName, RoomPos, FormBak, DENumber, DEName, Formula;
    double Quantity = 0;
    LONG Flag = 0;
    CString SysCode, LevelPos, Parameter;
    LONG ReadAnnex = 0;
};

class PVTABLELINK_EXPORT CEdition_RecordSet : public CPvRecordSet {
    PV_RECORDSET_OVERRIDES
    LONG Edition = 0;
};

class PVTABLELINK_EXPORT CFloor_RecordSet : public CPvRecordSet {
    PV_RECORDSET_OVERRIDES
    CString ByFloor, RealityFloor;
};

class PVTABLELINK_EXPORT CPipeLink_RecordSet : public CPvRecordSet {
    PV_RECORDSET_OVERRIDES
    LONG ID = 0;
    CString ByFloor, Handle, Links, index, SysCode;
};

class PVTABLELINK_EXPORT CResult_RecordSet : public CPvRecordSet {
    PV_RECORDSET_OVERRIDES
    LONG ID = 0;
    CString ByFloor, DECode, QDCode, index;
    LONG Origin = 0;
    CString Unit, AttrName, Handle, Position, RoomName, RoomPos, FormBak, QDIndex, QDName, QDDanwei;
    LONG QDMain = 0;
    CString DENumber, DEName, Formula;
    double Quantity = 0;
    LONG Flag = 0;
    CString SysCode, LevelPos, Parameter;
    LONG ReadAnnex = 0;
};

class PVTABLELINK_EXPORT CS_Result_RecordSet : public CPvRecordSet {
    PV_RECORDSET_OVERRIDES
    LONG ID = 0;
    CString ByFloor, index;
    LONG Origin = 0;
    CString Unit, AttrName, Handle, Position, RoomName, RoomPos, FormBak, Formula;
    double Quantity = 0;
    LONG Flag = 0;
    CString SysCode, LevelPos, Parameter;
    LONG ReadAnnex = 0;
};

#undef PV_RECORDSET_OVERRIDES

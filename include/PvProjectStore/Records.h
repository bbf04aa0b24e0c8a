#pragma once
// The plain records the project facades hand out and take in. Lists of them are
// ObjArrayPtr arrays: the records put into a list are deleted with it.

#include <cstdint>

#include "ObjArrayPtr.h"
#include "mfc/cstring.h"

// One floor of the floor table.
struct FloorItemInfo {
    int m_nNum = 0;  // free for the caller; never copied or stored
    CString m_strName;  // may itself be a selection naming several floors
    double m_dFloorHeight = 0;  // storey height, mm
    CString m_strKind;  // "性质"
    double m_dLevel = 0;  // bottom level, mm
    CString m_strConcreteCode;  // "砼编号"
    CString m_strMortarCode;  // "砂浆编号"
    CString m_strFileName;  // drawing file relative to the project folder
    CString m_strRemark;  // "备注"
    CString m_strIndex;  // node index of the floor's item
    int m_nChecked = 0;  // 1 when checked
    CString m_strSpare;  // free for the caller; never copied or stored

    // Every field but the leading number and the spare text.
    void CopyFrom(const FloorItemInfo& other) {
        const int number = m_nNum;
        const CString spare = m_strSpare;
        *this = other;
        m_nNum = number;
        m_strSpare = spare;
    }
};

// One row of the derived floor table.
struct FloorInfoStruct {
    CString m_strRecordName;  // name of the floor record the floor came from
    CString m_strFloorName;
    double m_dLevel = 0;
    double m_dFloorHeight = 0;
};

// One system code of a speciality.
struct SysCodeInfo {
    CString m_strName;
    int m_nColor = 0;
    int m_nNumber = 0;  // the item's node index
    CString m_strRemark;
};

// One laying mode of a floor's group.
struct LayModeInfo {
    CString m_strGroup;  // the floor's name
    CString m_strName;
    CString m_strLevel;  // a number, or "取层高" for the storey height
    CString m_strPos;
    CString m_strMode;
};

using FloorInfoArray = ObjArrayPtr<FloorItemInfo>;
using SysCodeInfoArray = ObjArrayPtr<SysCodeInfo>;
using LayModeInfoArray = ObjArrayPtr<LayModeInfo>;

#pragma once
// A small wizard data folder: three custom pages (one that does not calculate), one
// page for atlas components, their rules and a second rule a type choice switches to.

#include <string>

#include "mfc/cstring.h"
#include "temp_dir.h"

namespace pv::test {

inline constexpr UINT kSheetTabs = 0x3020;

// Writes the files into the folder; returns the data folder as the host passes it
// (with a closing separator).
inline CString WriteWizardData(const TempDir& dir) {
    dir.Write("Main.xml", R"~(<?xml version="1.0" encoding="UTF-8"?>
<PLUG version="1.0">
  <CUSTOM>
    <PAGE NAME="梯梁" FILE="stringer.xml" RECVLIBDATA="0"/>
    <PAGE NAME="踏步" FILE="tread.xml" RECVLIBDATA="0"/>
    <PAGE NAME="说明" FILE="note.xml" RECVLIBDATA="0"/>
  </CUSTOM>
  <LIBDEFINE>
    <PAGE NAME="图集参数" FILE="atlas.xml" RECVLIBDATA="1"/>
    <PAGE NAME="说明" FILE="note.xml" RECVLIBDATA="0"/>
  </LIBDEFINE>
</PLUG>)~");
    dir.Write("stringer.xml", R"~(<?xml version="1.0" encoding="UTF-8"?>
<PAGE version="1.0">
  <UICONFIG>
    <ELEMENT TYPE="SS_EDIT" ID="3001" XPOS="10" YPOS="10" PARANAME="L" PARAVAL="3000"/>
    <ELEMENT TYPE="SS_CHKBOX" ID="3002" XPOS="10" YPOS="40" TEXT="计算" ACT="SETISCAL(3001)" PARANAME="CAL" PARAVAL="2"/>
    <ELEMENT TYPE="SS_BTN" ID="3003" XPOS="10" YPOS="70" TEXT="类型" ACT="SELTYPE(x,a.bmp,3004,b.GJD,rule2.xml)" PARANAME="T" PARAVAL="0"/>
    <ELEMENT TYPE="SS_EDIT" ID="3004" XPOS="100" YPOS="70" PARANAME="PIC" PARAVAL="a.GJD"/>
  </UICONFIG>
  <CALRULE ISCAL="1" PATH="stringer_rule.xml"/>
</PAGE>)~");
    dir.Write("tread.xml", R"~(<?xml version="1.0" encoding="UTF-8"?>
<PAGE version="1.0">
  <UICONFIG>
    <ELEMENT TYPE="SS_EDIT" ID="3101" XPOS="10" YPOS="10" PARANAME="N" PARAVAL="10"/>
  </UICONFIG>
  <CALRULE PATH="tread_rule.xml"/>
</PAGE>)~");
    dir.Write("note.xml", R"~(<?xml version="1.0" encoding="UTF-8"?>
<PAGE version="1.0">
  <UICONFIG>
    <ELEMENT TYPE="SS_EDIT" ID="3201" XPOS="10" YPOS="10" PARANAME="M" PARAVAL="1"/>
  </UICONFIG>
  <CALRULE ISCAL="0" PATH="note_rule.xml"/>
</PAGE>)~");
    dir.Write("atlas.xml", R"~(<?xml version="1.0" encoding="UTF-8"?>
<PAGE version="1.0">
  <UICONFIG>
    <ELEMENT TYPE="SS_EDIT" ID="3301" XPOS="10" YPOS="10" PARANAME="H" PARAVAL="200"/>
  </UICONFIG>
  <CALRULE ISCAL="1" PATH="atlas_rule.xml"/>
</PAGE>)~");
    // Each rule: a steel record and a bolt record of the six fields the component model
    // reads. The steel record's kind and length are the two items given; the bolt
    // record's diameter is M20 and its remark names the rule.
    auto rule = [&dir](const char* name, const std::string& kind, const std::string& length, const std::string& pool) {
        dir.Write(name, R"~(<?xml version="1.0" encoding="UTF-8"?>
<CALRULE version="1.0"><RECORD TYPE="STEEL">)~" +
                            kind + R"~(<ITEM VAL="-"/>)~" + length +
                            R"~(<ITEM VAL="Q235"/><ITEM VAL="1"/><ITEM VAL="-"/></RECORD>
<RECORD TYPE="BOLT"><ITEM VAL="普通C级六角头"/><ITEM VAL="4.6级"/><ITEM VAL="M20"/><ITEM VAL="40"/><ITEM VAL="1"/><ITEM VAL=")~" +
                            std::string(name) + R"~("/></RECORD>
<PARAPOOL>)~" + pool + "</PARAPOOL></CALRULE>");
    };
    rule("stringer_rule.xml", R"~(<ITEM VAL="梯梁"/>)~", R"~(<ITEM VAL="L" DEAL="PARAVAL"/>)~",
         R"~(<PARA NAME="L"/>)~");
    rule("tread_rule.xml", R"~(<ITEM VAL="踏步"/>)~", R"~(<ITEM VAL="N" DEAL="PARAVAL"/>)~", R"~(<PARA NAME="N"/>)~");
    rule("note_rule.xml", R"~(<ITEM VAL="说明"/>)~", R"~(<ITEM VAL="M" DEAL="PARAVAL"/>)~", R"~(<PARA NAME="M"/>)~");
    rule("atlas_rule.xml", R"~(<ITEM VAL="H" DEAL="PARAVAL"/>)~", R"~(<ITEM VAL="B" DEAL="PARAVAL"/>)~",
         R"~(<PARA NAME="H"/><PARA NAME="B"/>)~");
    rule("rule2.xml", R"~(<ITEM VAL="另一种"/>)~", R"~(<ITEM VAL="L*2" DEAL="CAL"/>)~", R"~(<PARA NAME="L"/>)~");
    return CString(dir.path().string() + "/");
}

}  // namespace pv::test

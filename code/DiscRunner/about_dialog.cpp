/*
 * Describes the about box as a table of controls and registers it during static initialisation, so
 * the constructor has only to pass kAboutDialog on.
 */
#include "about_dialog.h"

#include "resource.h"

namespace {

using pv::mfc::ControlKind;
using namespace pv::discrunner;

const pv::mfc::DialogTemplate kAboutTemplate{
    kAboutDialog,
    "关于 DiscRunner",
    0,
    0,
    235,
    55,
    {
        {kNoOwnId, ControlKind::Picture, "", 11, 17, 20, 20, 0x3u /* SS_ICON */},
        {kNoOwnId, ControlKind::Static, "DiscRunner 1.0 版", 40, 10, 119, 8},
        {kNoOwnId, ControlKind::Static, "版权所有 (C) Parvexsoft", 40, 25, 119, 8},
        {IDOK, ControlKind::DefPushButton, "确定", 178, 7, 50, 16},
    },
    WS_POPUP | WS_CAPTION | WS_SYSMENU};
// Must stay below kAboutTemplate: statics of one source file are initialised in order of
// definition.
const pv::mfc::DialogTemplateRegistration aboutDialogRegistration(kAboutTemplate);

}  // namespace

CAboutDlg::CAboutDlg() : CDialog(kAboutDialog) {}

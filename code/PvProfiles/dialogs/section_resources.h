#pragma once
// Ids of the catalogue's dialog templates and their controls.

// Dialogs
constexpr unsigned kSectionMgrDialog = 200;
constexpr unsigned kSecTypeEditDialog = 201;
constexpr unsigned kSetTypeNodeDialog = 202;
constexpr unsigned kSecTypeParamDialog = 203;
constexpr unsigned kSizeNameDialog = 207;

// Library dialog
constexpr int IDC_SECTION_TREE = 224;
constexpr int IDC_PICTURE_FRAME = 244;
constexpr int IDC_GRID_AREA = 201;
constexpr int IDC_ADD_SIZE = 202;
constexpr int IDC_DELETE_SIZE = 203;
constexpr int IDC_SIZE_GRID = 100;
constexpr int IDC_PICTURE_VIEW = 1001;

// Type edit dialog
constexpr int IDC_TYPE_TREE = 210;
constexpr int IDC_ADD_NODE = 221;
constexpr int IDC_DELETE_ENTRY = 234;
constexpr int IDC_TYPE_NAME = 211;
constexpr int IDC_TYPE_PREFIX = 240;
constexpr int IDC_TYPE_PICTURE = 216;
constexpr int IDC_ALLOW_ADD = 206;
constexpr int IDC_DISALLOW_ADD = 233;
constexpr int IDC_SHOW_HIDDEN = 237;
constexpr int IDC_HIDE_HIDDEN = 238;
constexpr int IDC_PARAM_LIST = 208;
constexpr int IDC_ADD_PARAM = 226;
constexpr int IDC_MODIFY_PARAM = 242;
constexpr int IDC_DELETE_PARAM = 225;
constexpr int IDC_ADD_TYPE = 218;
constexpr int IDC_APPLY = 214;
constexpr int IDC_SAVE = 215;
constexpr int IDC_CLOSE = 217;

// Node name dialog
constexpr int IDC_NODE_NAME = 223;
constexpr int IDC_NODE_KIND = 239;

// Parameter dialog (the name edit shares its id with the suffix edit)
constexpr int IDC_PARAM_NAME = 227;
constexpr int IDC_PARAM_DESC = 228;
constexpr int IDC_PARAM_VISIBLE = 236;

// Size name dialog
constexpr int IDC_NAME_SUFFIX = 227;
constexpr int IDC_NAME_RESULT = 232;

// The library dialog answers it with whether it is browsing.
constexpr unsigned WM_SECTION_BROWSING = 0x7101;

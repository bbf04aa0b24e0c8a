#pragma once
// Galleries the tests build in a temporary folder: the equipment library of the
// PvDetailData tests, whose holder 钢结构设备\吊车\单梁吊车 (key "1$1$1") lists the
// equipment LD5 (index 2) and LD10 (index 4), with a holder drawing and slide libraries
// made here.

#include <filesystem>
#include <string>
#include <vector>

#include "PvWidgets/SldFileData.h"
#include "acdb/database.h"
#include "mfc/cstring.h"
#include "temp_dir.h"

namespace gallerytest {

inline const CString kHolder = "钢结构设备\\吊车\\单梁吊车";
inline const CString kHolderKey = "1$1$1";

// A one-line slide whose line is `length` dots long, so tests can tell slides apart.
pv::slide::Slide LineSlide(int length);
// The length of a slide's first line; -1 for a blank slide.
int LineLength(const CSldFileData& slide);
// Writes a library of one-line slides, named and sized as given.
void WriteLibrary(const std::string& path, const std::vector<std::pair<std::string, int>>& slides);
// Names and line lengths of a library file.
std::vector<std::pair<std::string, int>> ReadLibrary(const std::string& path);

// Writes a drawing whose blocks each hold one line from the origin to (length, 0).
void WriteDrawing(const std::string& path, const std::vector<std::pair<std::string, int>>& blocks);
// The blocks of a drawing file (names in table order, without the layout blocks) with
// the x of their first line's end; empty when the file cannot be read.
std::vector<std::pair<std::string, int>> ReadDrawingBlocks(const std::string& path);

// A gallery folder: the library copied in; with `files`, the holder's drawing (blocks
// 2@0, 2@1, 4@0 of lengths 20, 21, 40) and libraries (slides "2", "4" of 2D lengths
// 20, 40 and 3D lengths 21, 41).
std::string MakeGallery(const pv::test::TempDir& dir, const std::string& name, bool files);

// The folder with a trailing separator, as gallery paths take it.
CString Slash(const std::string& folder);

}  // namespace gallerytest

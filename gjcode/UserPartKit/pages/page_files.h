#pragma once
// The wizard's files as data: the page list of "Main.xml" (one section of it) and a
// page file's controls and rule. Reading stops where a file stops making sense; what
// was read up to there stays.

#include <optional>
#include <vector>

#include "custom_parts_base.h"

// One PAGE of the page list.
struct PageEntry {
    CString title;
    CString file;
    bool receivesAtlasData = false;
};

// The pages of the section ("CUSTOM" or "LIBDEFINE") of the page list at path, in
// order, up to the first PAGE that lacks its title, file or atlas flag. None when the
// file cannot be read or is not of version "1.0".
std::vector<PageEntry> ReadPageList(const CString& path, const CString& section);

// One ELEMENT of a page file.
struct PageElementSpec {
    CString type;
    PartElement element;
};

struct PageFileSpec {
    bool read = false;  // the file was read and is of version "1.0"
    std::vector<PageElementSpec> elements;
    bool calculates = true;  // CALRULE's ISCAL: anything but "1" turns calculation off
    std::optional<CString> rule;
};

// The controls and the rule of the page file at path. An ELEMENT without TYPE ends the
// reading there: the rule is then not read either.
PageFileSpec ReadPageFile(const CString& path);

// One sub type of the atlas whose components the pages edit: its code (main number,
// "-", sub number), the rule file it is computed with (its own CALRULE, else its main
// number's) and its parameter pairs in file order.
struct AtlasEntry {
    CString code;
    CString rule;
    CStringArray parameters;
};

// Every sub type the query list of the data folder ("LibQuery.xml") and its input files
// list, as the atlas wizard reads them; none when the list cannot be read.
std::vector<AtlasEntry> ReadAtlasEntries(const CString& dataFolder);

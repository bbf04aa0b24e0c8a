#pragma once
// The wizard's files as data: the page list of "Main.xml" (one section of it) and a
// page file's controls and rule. A file that does not read whole is named, each problem
// with the file and the place, as a damaged rule file is, and gives nothing: a page or a
// control left out would make the component without its rows, or edit away its values.

#include <optional>
#include <vector>

#include "custom_parts_base.h"

// One PAGE of the page list.
struct PageEntry {
    CString title;
    CString file;
    bool receivesAtlasData = false;
};

struct PageList {
    std::vector<PageEntry> pages;
    CStringArray problems;  // when any, no page
};

// The pages of the section ("CUSTOM" or "LIBDEFINE") of the page list at path, in
// order. The list is damaged when it does not read or is not of version "1.0", when
// its root holds an element other than one CUSTOM and one LIBDEFINE, or a section an
// entry that is not a PAGE, a PAGE without its title, file or atlas flag, with a flag
// other than "0" or "1", or with an element inside, or when an element has an
// attribute its kind does not. A section the list lacks gives no pages.
PageList ReadPageList(const CString& path, const CString& section);

// One ELEMENT of a page file.
struct PageElementSpec {
    CString type;
    PartElement element;
};

struct PageFileSpec {
    std::vector<PageElementSpec> elements;
    bool calculates = true;  // CALRULE's ISCAL: "0" turns calculation off
    std::optional<CString> rule;
    CStringArray problems;  // when any, no control and no rule
};

// The controls and the rule of the page file at path. The file is damaged when it
// does not read or is not of version "1.0", when its root holds an element other than
// one UICONFIG and one CALRULE, the UICONFIG an entry that is not an ELEMENT, an
// ELEMENT without TYPE or of a TYPE that makes no control, an ELEMENT or the CALRULE
// an element inside, an element an attribute its kind does not have, or the CALRULE
// an ISCAL other than "0" or "1"; and when the page calculates (ISCAL absent or "1",
// or no CALRULE) without a rule file named (PATH): its component would lack its rows.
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

#pragma once
// The pages of one wizard run: read from the page list, handed the stored parameter
// text, and on OK collected back into a text and calculated into rows.

#include <memory>
#include <optional>
#include <vector>

#include "page_actions.h"
#include "prop_pg_custom.h"

class CPropPgMng {
public:
    // Drops the pages of the last run.
    void Reset(const CString& dataFolder, bool isNew);
    // Reads the pages of "Main.xml": those for custom components, or those that edit
    // an atlas component. A damaged page list gives no page.
    void ReadPages(bool atlasEdit);
    // When a file of the run is damaged (the page list, a page file and, with rules,
    // the rule file of a page that calculates, read anew): the message naming every one
    // at once, each problem with its page, file and place, and the first page at fault
    // (null for the page list).
    struct Damage {
        CPropPgCustom* page = nullptr;
        CString message;
    };
    std::optional<Damage> DamagedFiles(bool rules);
    // Hands the stored text to the pages. An atlas component's pairs go to every page
    // that takes atlas data; a custom component's pages find their values by title.
    // Pages whose stored values are damaged start from their file and are named in
    // damagedTitles.
    void Deliver(const CStringArray& text, bool atlasEdit, CStringArray& damagedTitles);
    // On OK: the text of every page's values, then the rows of every calculating page.
    void Collect(CStringArray& text);
    // The rows of every calculating page, in page order, replacing steel and bolts; or,
    // when a page's rows cannot be made, that page and the message naming its field
    // (the rows are then left empty). Damaged files are named all in one message
    // (DamagedFiles), the first page that has one given.
    struct PageFault {
        CPropPgCustom* page = nullptr;
        CPropPgCustom::CalcFault fault;
    };
    std::optional<PageFault> Calc(CStringArray& steel, CStringArray& bolts);

    const std::vector<std::unique_ptr<CPropPgCustom>>& Pages() const { return m_pages; }

private:
    std::vector<std::unique_ptr<CPropPgCustom>> m_pages;
    CString m_dataFolder;
    CStringArray m_listProblems;
    bool m_isNew = true;
    CPartsActMng m_actions;
};
